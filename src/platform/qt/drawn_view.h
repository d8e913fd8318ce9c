#pragma once

#include "platform/qt/control_view.h"

namespace platform::qt {

class DrawnWidget;

// Lines, shapes, pictures, rich-text labels and frames: controls the view paints itself. A frame
// is also the parent of the controls placed in it.
class DrawnView : public ControlView
{
public:
    DrawnView(ViewContext &context, Control &control, QWidget *parent);
    bool liesOnForm() const override;
    DrawnWidget *drawnWidget() const { return drawn_; }

protected:
    void syncContent() override;
    QRect placement() const override;

private:
    DrawnWidget *drawn_;
};

} // namespace platform::qt
