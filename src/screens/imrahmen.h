#pragma once

#include "platform/design.h"

#include <algorithm>
#include <string>

namespace ruvo {

// Puts a control that `AnlagenformularBauer` has no builder for into the frame Frame1(rahmen)
// of a finished table: at its place on the form less the frame's, and first in the frame's tab
// order.
inline void ImRahmenEinfuegen(platform::FormDesign &f, int rahmen, platform::ControlDesign c)
{
    auto frame = std::find_if(f.controls.begin(), f.controls.end(), [&](const auto &d) {
        return d.kind == platform::ControlKind::Frame && d.name == "Frame1" && d.index == rahmen;
    });
    if (frame == f.controls.end())
        return;
    c.left -= frame->left;
    c.top -= frame->top;
    c.in("Frame1", rahmen);
    f.controls.insert(frame + 1, std::move(c));
}

} // namespace ruvo
