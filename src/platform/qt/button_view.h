#pragma once

#include "platform/qt/control_view.h"

#include <cstdint>
#include <string>

class QAbstractButton;

namespace platform::qt {

// A command button or an option button. A click goes to the model, which decides what is on.
class ButtonView : public ControlView
{
public:
    ButtonView(ViewContext &context, Control &control, QWidget *parent);
    QAbstractButton *button() const { return button_; }

protected:
    void syncContent() override;
    bool keyPress(QKeyEvent *event) override;
    bool mousePress(QMouseEvent *event) override;

private:
    QAbstractButton *button_;
    bool option_;
    bool first_ = true;
    std::string caption_;
    uint32_t back_ = 0, fore_ = 0;
};

} // namespace platform::qt
