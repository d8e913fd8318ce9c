#pragma once

#include "platform/qt/drawing.h"

#include <QRect>
#include <QSizeF>

class QPaintDevice;

class QPainter;

namespace platform::qt {

// Draws the text of a rich-text label with its character formats: a character with a negative
// offset sits lower by that many twips at the same size, and one set in "Symbol" shows the sign
// of the symbol font in the label's own font; a character may have a size of its own. Lines break
// at blanks to fit the box.
void paintRichText(QPainter &painter, const QRect &area, const Drawing &drawing);
// What that text takes in the box: its widest line and the height of all its lines.
QSizeF richTextExtent(QPaintDevice *device, const QRect &area, const Drawing &drawing);

} // namespace platform::qt
