/*
 * Shows a label control through a QLabel. Each sync compares the control with the values last
 * applied and touches only the group that changed: text and layout, border, or colours.
 */
#include "platform/qt/label_view.h"

#include "platform/control.h"
#include "platform/qt/appearance.h"

#include <QLabel>

#include <algorithm>

namespace platform::qt {

LabelView::LabelView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , label_(new QLabel(parent))
{
    // A caption that contains markup is shown literally, not interpreted.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(horizontalAlignment(control.Alignment()) | Qt::AlignTop);
    label_->setAutoFillBackground(!control.BackTransparent());
    setWidget(label_);
}

void LabelView::syncContent()
{
    const Control &c = control();
    // The size counts as well as the caption, since the width decides the wrapping and the height
    // the spare room.
    if (first_ || c.Caption() != caption_ || label_->size() != laidOut_) {
        caption_ = c.Caption();
        laidOut_ = label_->size();
        const QString text = displayText(caption_, c.FontName());
        // The height the wrapped text inks: the last line needs its own descenders only.
        const QFontMetrics fm = label_->fontMetrics();
        // With two lines totalling 26 and a descent of 3, text without descenders needs 23; ink
        // reaching 3 pixels below the baseline brings it back to 26.
        const int needed =
            fm.boundingRect(QRect(0, 0, laidOut_.width(), 100000), Qt::TextWordWrap, text)
                .height() -
            fm.descent() + std::max(0, fm.tightBoundingRect(text).bottom() + 1);
        // Negative when the wrapped text is taller than the label.
        const int spare = text.isEmpty() ? 0 : laidOut_.height() - needed;
        label_->setContentsMargins(0, accentRoom(label_->font(), spare), 0, 0);
        label_->setText(text);
    }
    if (first_ || c.BorderStyle() != border_) {
        border_ = c.BorderStyle();
        label_->setFrameStyle(border_ != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setLineWidth(1);
    }
    // The stored colours start at 0, which is also a valid colour, so first_ forces the initial
    // setting.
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
    // Separate from the base class's private flag of the same name; it covers only the content
    // applied here.
    first_ = false;
}

} // namespace platform::qt
