#include "platform/qt/drawing.h"

namespace platform::qt {

namespace {

bool sameOp(const DrawOp &a, const DrawOp &b)
{
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
           a.color == b.color && a.filled == b.filled && a.text == b.text &&
           a.fontSize == b.fontSize && a.bold == b.bold;
}

} // namespace

bool Drawing::operator==(const Drawing &o) const
{
    if (picture.size() != o.picture.size())
        return false;
    for (std::size_t i = 0; i < picture.size(); ++i)
        if (!sameOp(picture[i], o.picture[i]))
            return false;
    return kind == o.kind && foreColor == o.foreColor && backColor == o.backColor &&
           transparent == o.transparent && borderStyle == o.borderStyle && style == o.style &&
           alignment == o.alignment && enabled == o.enabled && falling == o.falling &&
           text == o.text && formats == o.formats && fontName == o.fontName &&
           fontSize == o.fontSize && fontBold == o.fontBold && pixelsPerTwip == o.pixelsPerTwip;
}

} // namespace platform::qt
