#include "platform/qt/button_view.h"

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/qt/appearance.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform::qt {

ButtonView::ButtonView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , option_(control.kind() == ControlKind::OptionButton)
{
    if (option_) {
        auto *radio = new QRadioButton(parent);
        // The model switches the other options of the group off.
        radio->setAutoExclusive(false);
        radio->setAutoFillBackground(!control.BackTransparent());
        button_ = radio;
    } else {
        auto *push = new QPushButton(parent);
        // Enter belongs to the focused control, not to a default button of the dialog.
        push->setAutoDefault(false);
        push->setDefault(false);
        button_ = push;
    }
    setWidget(button_);
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (syncing())
            return;
        forward([](Desktop &desktop, Control &c) { desktop.userClick(c); });
    });
}

void ButtonView::syncContent()
{
    const Control &c = control();
    if (first_ || c.Caption() != caption_) {
        caption_ = c.Caption();
        button_->setText(displayText(caption_));
    }
    if (!option_ && (first_ || c.BackColor() != back_)) {
        // The face of a command button is its back colour, as the designer set it.
        back_ = c.BackColor();
        QPalette palette = button_->palette();
        palette.setColor(QPalette::Button, toQColor(back_));
        button_->setPalette(palette);
    }
    if (option_) {
        QSignalBlocker blocker(button_);
        if (button_->isChecked() != c.Value())
            button_->setChecked(c.Value());
        if (first_ || c.BackColor() != back_ || c.ForeColor() != fore_) {
            back_ = c.BackColor();
            fore_ = c.ForeColor();
            QPalette palette = button_->palette();
            palette.setColor(QPalette::Window, toQColor(back_));
            palette.setColor(QPalette::Active, QPalette::WindowText, toQColor(fore_));
            palette.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(fore_));
            button_->setPalette(palette);
        }
    }
    first_ = false;
}

bool ButtonView::keyPress(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (option_)
            return true;
        forward([](Desktop &desktop, Control &c) { desktop.userClick(c); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Qt would move the focus along the group by itself.
        return true;
    default:
        return ControlView::keyPress(event);
    }
}

bool ButtonView::mousePress(QMouseEvent *)
{
    // The click comes when the button is released over it.
    return false;
}

} // namespace platform::qt
