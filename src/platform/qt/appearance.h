#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>

namespace platform::qt {

// How the values of a form's design look on screen and paper.

// 0x00BBGGRR; a value with the high bit set names a system colour.
QColor toQColor(uint32_t color);

// The designer's font names mapped to fonts this system has.
QFont designFont(const std::string &name, float points, bool bold);

// 0 left, 1 right, 2 centre.
Qt::Alignment horizontalAlignment(int alignment);

// A character set in the font "Symbol" stands for the sign at that place of the symbol font.
QChar symbolCharacter(QChar c);

// Program texts break lines with CR LF; Qt's widgets want LF.
QString displayText(const std::string &text);
// The same for a text set in the named font: in "Symbol" every character shows its symbol sign.
QString displayText(const std::string &text, const std::string &fontName);

} // namespace platform::qt
