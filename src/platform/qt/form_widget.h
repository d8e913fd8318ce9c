#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {
class Control;
class Form;
} // namespace platform

namespace platform::qt {

class ControlView;
class ViewContext;

// The inner area of any form, drawn from its control list. It lives in a child window of the main
// window or in a modal dialog.
class FormWidget : public QWidget
{
public:
    FormWidget(ViewContext &context, Form &form, QWidget *parent = nullptr);
    ~FormWidget() override;

    uint64_t formId() const { return formId_; }
    // Only while the form is loaded.
    Form &form() const { return *form_; }
    void sync();
    ControlView *viewOf(const Control &control) const;
    QWidget *widgetOf(const Control &control) const;
    QWidget *focusTargetOf(const Control &control) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    ViewContext &context_;
    Form *form_;
    uint64_t formId_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const Control *, ControlView *> byControl_;
    uint32_t back_ = 0;
    bool first_ = true;
};

} // namespace platform::qt
