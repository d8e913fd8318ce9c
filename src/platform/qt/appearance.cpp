#include "platform/qt/appearance.h"

#include "platform/form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace platform::qt {

QColor toQColor(uint32_t color)
{
    if (color & 0x80000000u) {
        QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
        case 5: // window background
            return palette.color(QPalette::Base);
        case 8:  // window text
        case 18: // button text
            return palette.color(QPalette::Text);
        case 15: // button face
            return palette.color(QPalette::Button);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

// Whether the bitmap "MS Sans Serif" with the Windows metrics was loaded; it has one strike only,
// the designer's 8 pt.
bool bitmapSansSerif = false;

bool isSansSerif(const QString &lower)
{
    return lower == "ms sans serif" || lower == "microsoft sans serif" || lower == "symbol";
}

QFont fontFor(const QStringList &families, QFont::StyleHint hint, float points, bool bold,
              bool black, bool underline)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points > 0 ? points : 8.25);
    // Every attribute set, so that a control in a bold frame does not inherit the frame's weight.
    font.setWeight(black ? QFont::Black : bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(underline);
    font.setStrikeOut(false);
    return font;
}

QFont mappedFont(const std::string &name, float points, bool bold, bool underline, bool screen,
                 double pixelRatio = 1)
{
    QString family = QString::fromStdString(name);
    QStringList families{family};
    QFont::StyleHint hint = QFont::SansSerif;
    QString lower = family.toLower();
    if (isSansSerif(lower)) {
        families = {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"};
        if (screen) {
            // The bitmap strike where it has the size asked for, Tahoma for the other sizes and for
            // bold (which a bitmap font cannot show); both are no wider than the designer's font.
            const QScreen *s = QGuiApplication::primaryScreen();
            const double size = points > 0 ? points : 8.25;
            const double pixels = size * (s ? s->logicalDotsPerInchY() : 96) / 72 * pixelRatio;
            const auto strike = [](double px) { return px > 10.5 && px < 11.6; };
            families.prepend("Tahoma");
            if (bitmapSansSerif && !bold && lower != "symbol" && strike(size * 96 / 72)) {
                if (strike(pixels)) {
                    families.prepend("MS Sans Serif");
                } else {
                    // The design asks for the strike, but the screen's pixels are not the ones it
                    // was made for: a scaled screen would draw it at its own pixels with the
                    // scaled advances, a screen of more dots per inch asks for a size it lacks.
                    // Tahoma takes its place, condensed: in the narrow small letters and signs
                    // that the captions are made of it runs about 5 % wider than the strike, and
                    // the captions must fit the boxes drawn for it.
                    QFont font = fontFor(families, hint, points, bold, false, underline);
                    font.setStretch(95);
                    return font;
                }
            }
        }
    } else if (lower.startsWith("arial")) {
        families << "Arial"
                 << "Liberation Sans"
                 << "DejaVu Sans";
    } else if (lower.startsWith("times")) {
        families << "Times New Roman"
                 << "Liberation Serif"
                 << "DejaVu Serif";
        hint = QFont::Serif;
    } else if (lower.startsWith("courier")) {
        families << "Courier New"
                 << "Liberation Mono"
                 << "DejaVu Sans Mono";
        hint = QFont::TypeWriter;
    } else {
        families << "Liberation Sans"
                 << "DejaVu Sans";
    }
    return fontFor(families, hint, points, bold, lower == "arial black", underline);
}

} // namespace

int accentRoom(const QFont &font, int spare)
{
    // Whole pixels, as the label widgets lay their text out.
    const QFontMetrics metrics(font);
    const int room = -metrics.tightBoundingRect(QStringLiteral("ÄÖÜ")).top() - metrics.ascent();
    return std::clamp(std::min(room, spare), 0, std::max(room, 0));
}

bool loadDesignFonts(const QString &folder)
{
    bool any = false;
    for (const char *file : {"ms_sans_serif.ttf", "tahoma.ttf", "symbol.ttf"}) {
        int id = QFontDatabase::addApplicationFont(folder + '/' + QLatin1String(file));
        if (id < 0)
            continue;
        any = true;
        if (QLatin1String(file) == QLatin1String("ms_sans_serif.ttf"))
            bitmapSansSerif = true;
    }
    return any;
}

QFont designFont(const std::string &name, float points, bool bold, bool underline,
                 double pixelRatio)
{
    if (pixelRatio <= 0) {
        const QScreen *s = QGuiApplication::primaryScreen();
        pixelRatio = s ? s->devicePixelRatio() : 1;
    }
    return mappedFont(name, points, bold, underline, true, pixelRatio);
}

QFont paperFont(const std::string &name, float points, bool bold)
{
    return mappedFont(name, points, bold, false, false);
}

Qt::Alignment horizontalAlignment(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

QChar symbolCharacter(QChar c)
{
    // The Greek letters of the symbol font, in the order of the Latin letters they sit on.
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return QChar(upper[u - 'A']);
    if (u >= 'a' && u <= 'z')
        return QChar(lower[u - 'a']);
    switch (u) {
    case 0x00B3:              // ³
        return QChar(0x2265); // ≥
    case 0x00A3:              // £
        return QChar(0x2264); // ≤
    case 0x00B4:              // ´
        return QChar(0x00D7); // ×
    case 0x00A5:              // ¥
        return QChar(0x221E); // ∞
    case 0x00BB:              // »
        return QChar(0x2248); // ≈
    case 0x00B9:              // ¹
        return QChar(0x2260); // ≠
    case 0x00D6:              // Ö
        return QChar(0x221A); // √
    default:
        return c;
    }
}

QString displayText(const std::string &text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString displayText(const std::string &text, const std::string &fontName)
{
    QString s = displayText(text);
    if (sameName(fontName, "Symbol"))
        for (auto &c : s)
            c = symbolCharacter(c);
    return s;
}

} // namespace platform::qt
