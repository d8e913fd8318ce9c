#pragma once

#include "platform/qt/control_view.h"

#include <QSize>

#include <cstdint>
#include <string>

class QLabel;

namespace platform::qt {

// A label: its caption word-wrapped in its box, as the form designer placed it.
class LabelView : public ControlView
{
public:
    LabelView(ViewContext &context, Control &control, QWidget *parent);
    bool liesOnForm() const override { return true; }
    QLabel *label() const { return label_; }

protected:
    void syncContent() override;

private:
    QLabel *label_;
    bool first_ = true;
    std::string caption_;
    QSize laidOut_;
    int border_ = -1;
    uint32_t back_ = 0, fore_ = 0;
};

} // namespace platform::qt
