/*
 * Places the report's texts on the printer by absolute coordinates. All printing ends in text(),
 * which moves the print position and prints; the other methods only work out X, switch bold or
 * shorten the text first. Two notions of width are in use: right alignment estimates by character
 * count, while the room limits ask the printer for the real width.
 */
#include "reports/berichtsseite.h"

#include "frame/programm.h"
#include "platform/utf8.h"

namespace ruvo {

namespace {

// At a margin of 1150 twips one character counts as 97.75 twips.
constexpr double ZeichenBreite = 0.085; // of U, per character
constexpr double IndexTiefer = 70;

} // namespace

// The margin is copied here, so a later change of LinkerRand does not reach a page object that
// already exists.
Berichtsseite::Berichtsseite(Programm &p)
    : Berichtsseite(p.desktop.services().printing.printer(), p.bericht.LinkerRand)
{
}

Berichtsseite::Berichtsseite(platform::PrinterDevice &drucker, double linkerRand)
    : drucker_(drucker)
    , u_(linkerRand)
{
}

void Berichtsseite::text(double y, double x, const std::string &text)
{
    drucker_.setCurrentY(static_cast<float>(y));
    drucker_.setCurrentX(static_cast<float>(x));
    drucker_.print(text);
}

void Berichtsseite::fett(double y, double x, const std::string &text)
{
    drucker_.setFontBold(true);
    this->text(y, x, text);
    drucker_.setFontBold(false);
}

double Berichtsseite::rechtsX(double kante, const std::string &text, double rand) const
{
    // Counted in characters, not measured: a text of any length is placed, if need be left of
    // the page.
    const double n = static_cast<double>(platform::utf8::length(text));
    // Column 8.5 at margin 1150 is 9775; "12,5" with a rand of 1.7 counts 5.7 characters, or about
    // 557 twips, and starts near 9218.
    return spalte(kante) - ZeichenBreite * u_ * (n + rand);
}

void Berichtsseite::rechts(double y, double kante, const std::string &text, double rand)
{
    this->text(y, rechtsX(kante, text, rand), text);
}

void Berichtsseite::rechtsImRaum(double y, double kante, const std::string &text, double rand,
                                 double links, double grenze)
{
    // Both ends are tested anew for each shortened text, since dropping characters also moves the
    // start to the right. If nothing fits, "…" alone is printed.
    auto passt = [&](const std::string &t) {
        const double x = rechtsX(kante, t, rand);
        return x >= links && x + breite(t) <= grenze;
    };
    // A text that fits keeps the place every text had; a longer one is cut at its end.
    const std::string gedruckt = Gekuerzt(text, passt);
    this->text(y, rechtsX(kante, gedruckt, rand), gedruckt);
}

void Berichtsseite::textImRaum(double y, double x, const std::string &text, double grenze)
{
    this->text(y, x, Gekuerzt(text, [&](const std::string &t) { return x + breite(t) <= grenze; }));
}

double Berichtsseite::breite(const std::string &text) const
{
    return drucker_.textWidth(text);
}

void Berichtsseite::zeile(const Spalten &spalten, const Wertzeile &z)
{
    text(z.y, spalte(z.labelX), z.label);
    for (const auto &[x, zusatz] : z.zusaetze)
        text(z.y, spalte(x), zusatz);
    if (!z.index.empty())
        text(z.y + IndexTiefer, spalte(spalten.symbol) + z.indexVersatz, z.index);
    if (!z.symbol.empty())
        text(z.y, spalte(spalten.symbol), z.symbol);
    if (z.doppelpunkt)
        text(z.y, spalte(spalten.doppelpunkt), ":");
    // Unlike symbol, subscript and unit, the value is printed without a test for empty.
    rechts(z.y, spalten.kante, z.wert, RandWert);
    if (!z.einheit.empty())
        text(z.y, spalte(spalten.kante), z.einheit);
}

} // namespace ruvo
