#pragma once

#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace platform {
class Control;
class Desktop;
} // namespace platform

namespace platform::qt {

class ViewContext;

// The widget of one control: it shows the control's properties and hands the user's raw input to
// the model. One subclass per family of controls.
class ControlView : public QObject
{
public:
    ControlView(ViewContext &context, Control &control);
    ~ControlView() override;

    Control &control() const { return *control_; }
    uint64_t formId() const { return formId_; }
    // The widget placed on the form (or in its frame).
    QWidget *widget() const { return widget_; }
    // The widget that takes the keyboard when the model gives the control the focus.
    virtual QWidget *focusTarget() const { return widget_; }
    // Kinds that the old window system drew on the form's own surface lie under the others.
    virtual bool liesOnForm() const { return false; }

    // Brings the widget up to the control; called only while the form is loaded.
    void sync();

protected:
    void setWidget(QWidget *widget);
    void watch(QObject *object);
    virtual void syncContent() = 0;
    virtual QRect placement() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual bool keyPress(QKeyEvent *event);
    virtual bool mousePress(QMouseEvent *event);
    virtual bool doubleClick(QMouseEvent *event);
    virtual bool inputMethodCommit(const QString &text);

    // Text fields: the widget's caret and selection into the model before a key reaches it.
    virtual void pushSelection() {}
    virtual QString selectedText() const { return {}; }
    // Handles a key pressed in a text field; returns whether the widget must not see it.
    bool editingKey(QKeyEvent *event);
    void type(const QString &text, bool multiLine);

    // Hands input to the model; does nothing once the form has been unloaded.
    void forward(const std::function<void(Desktop &, Control &)> &input);
    bool live() const;
    bool syncing() const;
    ViewContext &context() const { return context_; }

private:
    ViewContext &context_;
    Control *control_;
    uint64_t formId_;
    QWidget *widget_ = nullptr;
    bool first_ = true;
    QRect rect_;
    bool visible_ = false;
    bool enabled_ = false;
    std::string toolTip_;
};

} // namespace platform::qt
