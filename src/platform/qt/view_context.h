#pragma once

#include "platform/qt/twips.h"

#include <cstdint>
#include <functional>

namespace platform {
class Desktop;
}

namespace platform::qt {

// What the widgets of a form need from the view: the units, whether the view is busy bringing
// Qt up to the model, and one door through which all user input goes to the model.
class ViewContext
{
public:
    virtual ~ViewContext() = default;
    virtual const Twips &twips() const = 0;
    // While the view writes the model's state into the widgets, the signals Qt raises for those
    // writes are not the user's doing.
    virtual bool syncing() const = 0;
    // Whether the form with this id is still loaded; its controls may be touched only then.
    virtual bool isLive(uint64_t formId) const = 0;
    // Hands one piece of user input to the model, then brings the screen up to the model, also
    // when the model refused the input.
    virtual void forward(uint64_t formId, const std::function<void(Desktop &)> &input) = 0;
};

} // namespace platform::qt
