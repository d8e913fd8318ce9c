#pragma once

#include "platform/qt/drawing.h"

#include <QRect>

class QPainter;

namespace platform::qt {

// Draws the text of a rich-text label with its character formats: a character with a negative
// offset sits lower by that many twips at the same size, and one set in "Symbol" shows the sign
// of the symbol font in the label's own font. Lines break at blanks to fit the box.
void paintRichText(QPainter &painter, const QRect &area, const Drawing &drawing);

} // namespace platform::qt
