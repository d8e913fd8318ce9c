/*
 * Finds a widget's usable screen area and fits a window rectangle into it, shrinking before
 * moving.
 */
#include "platform/qt/screen_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform::qt {

QRect freeArea(const QWidget &widget)
{
    QScreen *screen = widget.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect fitIn(const QRect &outer, const QRect &free)
{
    if (free.isEmpty())
        return outer;
    QRect fitted(outer.topLeft(), outer.size().boundedTo(free.size()));
    // The size is bounded first, so clamp's upper limit can't fall below its lower one.
    // QRect::right() is left + width - 1, hence the + 1: free columns 0 to 99 and width 30 allow
    // left up to 70.
    fitted.moveLeft(std::clamp(fitted.left(), free.left(), free.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), free.top(), free.bottom() + 1 - fitted.height()));
    return fitted;
}

} // namespace platform::qt
