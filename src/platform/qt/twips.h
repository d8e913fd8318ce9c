#pragma once

#include <QRect>

namespace platform::qt {

// Forms are laid out in twips; the screen counts pixels at its logical resolution.
class Twips
{
public:
    explicit Twips(double dotsPerInch = 96.0)
        : dpi_(dotsPerInch)
    {
    }

    double dotsPerInch() const { return dpi_; }
    double pixelsPerTwip() const { return dpi_ / 1440.0; }
    int px(double twips) const;
    int twips(int pixels) const;
    // A rectangle from its edges, so that neighbouring controls do not drift apart by rounding.
    QRect rect(int left, int top, int width, int height) const;

private:
    double dpi_;
};

} // namespace platform::qt
