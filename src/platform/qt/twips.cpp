/*
 * Converts between twips, 1440 to the inch, and whole pixels, rounding to the nearest; at 96 dots
 * per inch 15 twips make one pixel.
 */
#include "platform/qt/twips.h"

#include <cmath>

namespace platform::qt {

int Twips::px(double twips) const
{
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

int Twips::twips(int pixels) const
{
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi_));
}

QRect Twips::rect(int left, int top, int width, int height) const
{
    int x0 = px(left);
    int y0 = px(top);
    return QRect(x0, y0, px(left + width) - x0, px(top + height) - y0);
}

} // namespace platform::qt
