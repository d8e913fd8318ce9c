/*
 * Draws and measures a label's text in which single characters can have their own font, size and
 * vertical offset. Painting and measuring both start from the same layout step, which turns the
 * text into glyphs, measures them on the target device and breaks them into lines, so the two
 * agree on breaks and widths. Nothing is kept between calls: the layout is built anew each time.
 */
#include "platform/qt/rich_text_painter.h"

#include "platform/form.h"
#include "platform/qt/appearance.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

struct Glyph
{
    QString text;
    // An index stays right while the font list still grows, where a pointer into the vector would
    // not.
    int font = 0;    // index into the fonts
    double lift = 0; // pixels; negative draws lower
    double advance = 0;
    bool blank = false;
};

// The two vectors run in parallel: keys[i] is the request that produced fonts[i].
struct Fonts
{
    std::vector<QFont> fonts;
    std::vector<std::pair<std::string, float>> keys;

    // A character's own font name and size; empty and 0 stand for the label's.
    int indexOf(const std::string &name, float size, const QFont &base, const Drawing &d)
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].first == name && keys[i].second == size)
                return static_cast<int>(i);
        keys.emplace_back(name, size);
        fonts.push_back(name.empty() && size <= 0
                            ? base
                            : designFont(name.empty() ? d.fontName : name,
                                         size > 0 ? size : d.fontSize, d.fontBold));
        return static_cast<int>(fonts.size() - 1);
    }
};

using Line = std::vector<Glyph>;

// Blanks count too, including those at the end of a line, so they shift right-aligned and centred
// text.
double widthOf(const Line &line)
{
    double w = 0;
    for (const auto &g : line)
        w += g.advance;
    return w;
}

// Breaks at the last blank that lets the line fit; a word longer than the box stays whole.
std::vector<Line> wrap(const std::vector<std::vector<Glyph>> &paragraphs, double width)
{
    std::vector<Line> lines;
    for (const auto &paragraph : paragraphs) {
        Line line;
        double used = 0;
        for (const auto &g : paragraph) {
            // A blank never starts a break itself and may hang over the edge. With glyphs 10 wide
            // and a width of 50, "abc defg" overflows at the "e" (60): "abc" becomes a line, the
            // blank is dropped and "d" starts the next with 10 used.
            if (!line.empty() && !g.blank && used + g.advance > width) {
                auto blank = line.end();
                for (auto it = line.begin(); it != line.end(); ++it)
                    if (it->blank)
                        blank = it;
                if (blank != line.end()) {
                    Line rest(blank + 1, line.end());
                    line.erase(blank, line.end());
                    lines.push_back(std::move(line));
                    line = std::move(rest);
                    used = widthOf(line);
                }
            }
            line.push_back(g);
            used += g.advance;
        }
        // An empty paragraph still gives an empty line, which keeps its height on the page.
        lines.push_back(std::move(line));
    }
    return lines;
}

struct Layout
{
    Fonts fonts;
    std::vector<Line> lines;
    double lineHeight = 0;
    double ascent = 0;
    double accentRoom = 0;
};

Layout layOut(QPaintDevice *device, const QRect &area, const Drawing &d)
{
    Layout layout;
    QFont base = designFont(d.fontName, d.fontSize, d.fontBold);
    Fonts &fonts = layout.fonts;
    // The label's own font must be entered first: index 0 is used below for line height, ascent
    // and accent room.
    fonts.indexOf("", 0, base, d);

    std::vector<std::vector<Glyph>> paragraphs(1);
    const QString text = QString::fromStdString(d.text);
    const QList<uint> codes = text.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        char32_t code = codes[i];
        // Formats count whole code points, line ends included: in "a\r\nb" the "b" takes
        // formats[3]. Characters past the end of the list get the defaults.
        CharFormat format =
            i < static_cast<qsizetype>(d.formats.size()) ? d.formats[i] : CharFormat{};
        if (code == U'\r')
            continue;
        if (code == U'\n') {
            paragraphs.emplace_back();
            continue;
        }
        Glyph g;
        g.text = QString::fromUcs4(&code, 1);
        std::string fontName = format.fontName;
        if (sameName(fontName, "Symbol")) {
            g.text = QString(symbolCharacter(g.text.at(0)));
            // The character has been replaced by its counterpart, so it is drawn in the label's
            // font.
            fontName.clear();
        }
        g.font = fonts.indexOf(fontName, format.fontSize, base, d);
        g.lift = format.offset * d.pixelsPerTwip;
        g.blank = code == U' ';
        paragraphs.back().push_back(std::move(g));
    }
    // Measuring waits until the font list is complete, so that metrics[i] belongs to fonts[i].
    std::vector<QFontMetricsF> metrics;
    for (const auto &font : fonts.fonts)
        metrics.emplace_back(font, device);
    for (auto &paragraph : paragraphs)
        for (auto &g : paragraph)
            g.advance = metrics[g.font].horizontalAdvance(g.text);
    // The pitch comes from the label's font alone; larger characters or offsets do not spread the
    // lines.
    layout.lineHeight = metrics[0].lineSpacing();
    layout.lines = wrap(paragraphs, area.width());
    if (!layout.lines.empty()) {
        const double used = layout.lineHeight * static_cast<double>(layout.lines.size());
        // The height left over is negative when the lines need more than the box has.
        layout.accentRoom = accentRoom(fonts.fonts[0], static_cast<int>(area.height() - used));
    }
    layout.ascent = metrics[0].ascent() + layout.accentRoom;
    return layout;
}

} // namespace

void paintRichText(QPainter &painter, const QRect &area, const Drawing &d)
{
    const Layout layout = layOut(painter.device(), area, d);
    double baseline = area.top() + layout.ascent;
    painter.setPen(toQColor(d.foreColor));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // A line after the first that the box cannot hold whole stays unseen, as it does in the
        // designer's face, whose pitch puts it below the box; the narrower pitch of the face a
        // scaled screen shows would bring the top of its letters into the box.
        const double end = layout.accentRoom + layout.lineHeight * static_cast<double>(i + 1);
        // The first line is drawn even in a box too low for it. With a pitch of 13, no accent room
        // and a height of 30, the second line ends at 26 and shows; the third would end at 39 and
        // stops the loop.
        if (i > 0 && end > area.height() + 0.5)
            break;
        const Line &line = layout.lines[i];
        double x = area.left();
        double w = widthOf(line);
        // QRect::right() is the last pixel inside, hence the 1: with left 10, width 100 and a line
        // of 30, right alignment starts at 80 and centring at 45.
        if (d.alignment == 1)
            x = area.right() + 1 - w;
        else if (d.alignment == 2)
            x = area.left() + (area.width() - w) / 2;
        for (const auto &g : line) {
            painter.setFont(layout.fonts.fonts[g.font]);
            painter.drawText(QPointF(x, baseline - g.lift), g.text);
            x += g.advance;
        }
        baseline += layout.lineHeight;
    }
}

// Counts every line, also those painting would leave out, so the height can exceed the area's.
QSizeF richTextExtent(QPaintDevice *device, const QRect &area, const Drawing &d)
{
    const Layout layout = layOut(device, area, d);
    double widest = 0;
    for (const auto &line : layout.lines)
        widest = std::max(widest, widthOf(line));
    // The last line needs its descent, not the gap to a next line.
    return QSizeF(widest,
                  layout.accentRoom + layout.lineHeight * static_cast<double>(layout.lines.size()));
}

} // namespace platform::qt
