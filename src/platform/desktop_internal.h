#pragma once

// Shared by the desktop's own files only.

#include "platform/control.h"

namespace platform::detail {

// Text boxes and the edit part of a combo box take typed and pasted text.
inline bool editsText(const Control &c)
{
    return c.kind() == ControlKind::TextBox ||
           (c.kind() == ControlKind::ComboBox && c.Style() != 2);
}

} // namespace platform::detail
