/*
 * Turns the model's control into a Drawing snapshot and a pixel rectangle for its DrawnWidget. The
 * base class drives the sync and calls placement and syncContent; painting then works from the
 * snapshot alone.
 */
#include "platform/qt/drawn_view.h"

#include "platform/control.h"
#include "platform/qt/drawn_widget.h"
#include "platform/qt/view_context.h"

#include <algorithm>
#include <cstdlib>

namespace platform::qt {

DrawnView::DrawnView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , drawn_(new DrawnWidget(parent))
{
    setWidget(drawn_);
    // Lines and shapes have no events of their own; a click goes to what lies beneath.
    if (control.kind() == ControlKind::Line || control.kind() == ControlKind::Shape)
        drawn_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool DrawnView::liesOnForm() const
{
    // A frame holds other controls, so it is not lowered beneath the form's other widgets as the
    // rest are.
    return control().kind() != ControlKind::Frame;
}

QRect DrawnView::placement() const
{
    const Control &c = control();
    if (c.kind() != ControlKind::Line)
        return ControlView::placement();
    // A line runs from (Left, Top) by (Width, Height), which may be negative.
    const Twips &t = context().twips();
    int x1 = t.px(c.Left()), y1 = t.px(c.Top());
    // The sum is converted, not each part, so the end is rounded once, as a position.
    int x2 = t.px(c.Left() + c.Width()), y2 = t.px(c.Top() + c.Height());
    // Both end pixels count: x from 10 to 4 gives left 4 and width 7, and a horizontal line still
    // gets height 1.
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void DrawnView::syncContent()
{
    const Control &c = control();
    Drawing d;
    d.kind = c.kind();
    d.foreColor = c.ForeColor();
    d.backColor = c.BackColor();
    d.transparent = c.BackTransparent();
    d.borderStyle = c.BorderStyle();
    d.style = c.Style();
    d.alignment = c.Alignment();
    d.enabled = c.Enabled();
    // Equal signs mean the line falls to the right: Width -300 with Height -300 is falling, Width
    // -300 with Height 300 is not. Zero counts as positive.
    d.falling = (c.Width() >= 0) == (c.Height() >= 0);
    d.text = c.Text();
    d.formats = c.charFormats();
    d.picture = c.picture();
    d.fontName = c.FontName();
    d.fontSize = c.FontSize();
    d.fontBold = c.FontBold();
    d.pixelsPerTwip = context().twips().pixelsPerTwip();
    drawn_->setDrawing(d);
}

} // namespace platform::qt
