#include "platform/qt/label_view.h"

#include "platform/control.h"
#include "platform/qt/appearance.h"

#include <QLabel>

namespace platform::qt {

LabelView::LabelView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , label_(new QLabel(parent))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(horizontalAlignment(control.Alignment()) | Qt::AlignTop);
    label_->setAutoFillBackground(!control.BackTransparent());
    setWidget(label_);
}

void LabelView::syncContent()
{
    const Control &c = control();
    if (first_ || c.Caption() != caption_) {
        caption_ = c.Caption();
        label_->setText(displayText(caption_, c.FontName()));
    }
    if (first_ || c.BorderStyle() != border_) {
        border_ = c.BorderStyle();
        label_->setFrameStyle(border_ != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setLineWidth(1);
    }
    if (first_ || c.BackColor() != back_ || c.ForeColor() != fore_) {
        back_ = c.BackColor();
        fore_ = c.ForeColor();
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, toQColor(back_));
        // A disabled label keeps the system's grey text.
        palette.setColor(QPalette::Active, QPalette::WindowText, toQColor(fore_));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(fore_));
        label_->setPalette(palette);
    }
    first_ = false;
}

} // namespace platform::qt
