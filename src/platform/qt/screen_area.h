#pragma once

#include <QRect>

class QWidget;

namespace platform::qt {

// The part of the screen a window may take: the screen the widget is on without the desktop's
// panels. Empty when there is no screen.
QRect freeArea(const QWidget &widget);

// The window's outer rectangle made to lie in the free area: no larger than it, and moved in
// from the edges it would reach past. A window that fits already stays where it is.
QRect fitIn(const QRect &outer, const QRect &free);

} // namespace platform::qt
