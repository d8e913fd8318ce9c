#pragma once

#include "platform/services.h"
#include "platform/utf8.h"

#include <string>
#include <utility>
#include <vector>

namespace ruvo {

struct Programm;

// How far a right-aligned text reaches past its last character, in characters: a value, a part
// of a geographic coordinate, the station text.
constexpr double RandWert = 1.7;
constexpr double RandGeo = 1;
constexpr double RandStation = 0;

// How far right of its symbol a subscript starts, in twips: closer after the narrow letters
// t, l and f.
constexpr int IndexWeit = 150;
constexpr int IndexEng = 100;

// The columns of a section's value lines, in multiples of the left margin.
struct Spalten
{
    double symbol = 6.7;
    double doppelpunkt = 7.7;
    double kante = 8.5; // where the value ends and the unit begins
};

// One value line: label, formula symbol with its subscript, colon, value and unit, all at one Y
// (the subscript 70 twips lower). An empty symbol, subscript or unit is left out.
struct Wertzeile
{
    int y = 0;
    std::string label = {};
    std::string symbol = {};
    std::string index = {};
    int indexVersatz = IndexWeit;
    std::string wert = {};
    std::string einheit = {};
    bool doppelpunkt = true;
    double labelX = 1; // multiple of the left margin
    // Texts printed after the label, at multiples of the left margin.
    std::vector<std::pair<double, std::string>> zusaetze = {};
};

// The text as it fits, by `passt`: one that does not loses its end to "…", as few characters as
// need be.
template <class Passt> std::string Gekuerzt(const std::string &text, Passt passt)
{
    std::string gedruckt = text;
    for (std::size_t n = platform::utf8::length(text); n > 0 && !passt(gedruckt);)
        gedruckt = platform::utf8::substr(text, 0, --n) + "…";
    return gedruckt;
}

// The page of the design report: every text is placed absolutely in twips, columns are multiples
// of the left margin U, and a value is right-aligned by estimating 0.085·U per character.
class Berichtsseite
{
public:
    // The printer the report draws on, with the left margin of the report state.
    explicit Berichtsseite(Programm &p);
    Berichtsseite(platform::PrinterDevice &drucker, double linkerRand);

    double spalte(double vielfaches) const { return vielfaches * u_; }
    // The text at (x, y) in twips: Y is set first, then X.
    void text(double y, double x, const std::string &text);
    // The same in bold; bold is off afterwards.
    void fett(double y, double x, const std::string &text);
    // The text ends at the column `kante` (a multiple of U), `rand` characters before it.
    void rechts(double y, double kante, const std::string &text, double rand);
    // The same, kept in the room from `links` to `grenze` (twips): a text that would start left
    // of it or, as the printer measures it, end right of it loses its end to "…".
    void rechtsImRaum(double y, double kante, const std::string &text, double rand, double links,
                      double grenze);
    // The text at (x, y), ending left of `grenze` (twips) as the printer measures it: a longer
    // one loses its end to "…".
    void textImRaum(double y, double x, const std::string &text, double grenze);
    // How wide the text prints in the printer's current font, in twips.
    double breite(const std::string &text) const;
    void zeile(const Spalten &spalten, const Wertzeile &z);

private:
    double rechtsX(double kante, const std::string &text, double rand) const;

    platform::PrinterDevice &drucker_;
    double u_;
};

} // namespace ruvo
