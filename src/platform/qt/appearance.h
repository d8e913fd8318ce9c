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

// Loads the metric-faithful replacements of the design fonts ("MS Sans Serif", "Tahoma",
// "Symbol") from the folder where Debian's fonts-wine puts them; returns whether they were there.
// Without them the screen falls back to the wider Liberation and DejaVu fonts.
bool loadDesignFonts(const QString &folder = QStringLiteral("/usr/share/wine/fonts"));

// The designer's font names mapped to fonts this system has, as the screen shows them at its
// device pixel ratio (`pixelRatio` 0), or at the ratio given.
QFont designFont(const std::string &name, float points, bool bold, bool underline = false,
                 double pixelRatio = 0);
// The same for paper: never a bitmap font, which a printer would show dot for dot.
QFont paperFont(const std::string &name, float points, bool bold);

// The pixels that accented capitals ("Ü") reach above the ascent Qt reports for the font. The
// designer's system counted them into the ascent, so its texts sat that much lower; some fonts
// (Tahoma from fonts-wine) do not, and a text set at the top of its box lost the dots. A text is
// moved down by this room as far as its box has height to spare (`spare`), so that texts of one
// font in boxes of one height stay on one line.
int accentRoom(const QFont &font, int spare);

// 0 left, 1 right, 2 centre.
Qt::Alignment horizontalAlignment(int alignment);

// A character set in the font "Symbol" stands for the sign at that place of the symbol font.
QChar symbolCharacter(QChar c);

// Program texts break lines with CR LF; Qt's widgets want LF.
QString displayText(const std::string &text);
// The same for a text set in the named font: in "Symbol" every character shows its symbol sign.
QString displayText(const std::string &text, const std::string &fontName);

} // namespace platform::qt
