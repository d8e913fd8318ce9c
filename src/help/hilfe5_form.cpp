// The help window "Abkürzungen": a ruled table of the quantities with unit, name and meaning.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

#include <array>
#include <string>

namespace ruvo {

namespace {

// One table row as data; Hilfe5Design turns it into four labels side by side. The pointers refer
// to string literals, so nothing has to be freed.
struct Zeile
{
    // Compared with "Txt" by content; any other value takes the rich-text branch, which writes the
    // prefix "RTB" itself.
    const char *groesse; // a rich-text label, or "Txt" for a plain one
    // Unique only within its kind: Txt 10 is the duration D, while RTB10 is the inflow Qzu.
    int index;           // its number: RTB<n> or Txt(n)
    const char *text;
    const char *einheit;
    const char *benennung;
    // May be nullptr, which selects the rich-text explanation RTB18 instead of a plain label.
    const char *erklaerung;
};

// Top to bottom. The formula letters stand in a row; the formatter lowers the indexes.
constexpr std::array<Zeile, 18> Zeilen = {{
    {"RTB", 17, "Au", "m²", "\"undurchlässige\" Fläche",
     "Rechenwert für eine fiktive undurchl. Einzugsgebietsfläche"},
    {"RTB", 16, "AE", "m²", "Einzugsgebietsfläche",
     "erfasstes Einzugsgebiet für die Versickerungsanlage"},
    {"Txt", 10, "D", "min", "Dauerstufe", "für die Bemessung maßgebende Regendauer"},
    {"RTB", 15, "fZ", "-", "Zuschlagsfaktor", "Risikomaß nach A 117 Tabelle 2"},
    {"RTB", 14, "hN,T", "mm", "Niederschlagshöhe", "abhängig von der Wiederkehrzeit"},
    {"RTB", 13, "rT", "l/(s·ha)", "Regenspende", "abhängig von der Wiederkehrzeit"},
    {"RTB", 12, "rD,n", "l/(s·ha)", "Bemessungsregenspende",
     "abhängig von Regendauer und Überschreitungshäufigkeit"},
    {"Txt", 19, "n", "1/a", "Überschreitungshäufigkeit", "Kehrwert der Wiederkehrzeit"},
    {"RTB", 11, "T", "a", "Wiederkehrzeit", "Kehrwert der Überschreitungshäufigkeit"},
    {"RTB", 10, "Qzu", "l/s", "Zufluss", "für die Bemessung maßgebender Zufluss"},
    {"RTB", 9, "Qs", "l/s", "Versickerungsrate", "für die Bemessung maßgebende Versickerung"},
    {"RTB", 8, "qDr", "l/(s·ha)", "Drosselabflussspende",
     "nur bei Rigolen mit Ableitungsmöglichkeit"},
    {"RTB", 7, "sR", "-", "Speicherkoeffizient", "Anteil des Porenvolumens am Rigolenvolumen"},
    {"RTB", 6, "sRR", "-", "Gesamtspeicherkoeffizient", nullptr}, // explained by RTB18
    {"RTB", 5, "kf", "m/s", "Durchlässigkeitsbeiwert", "der gesättigten Zone des Untergrundes"},
    {"RTB", 4, "", "cm²/m", "Wasseraustrittsfläche Sickerrohr", "wird vom Hersteller angegeben"},
    {"RTB", 3, "uD, wD", "-", "Parameter der Verteilungsfunktion",
     "für die extremwertstatistische Beschreibung von Starkregen"},
    {"RTB", 2, "Au/As", "-", "Hydraulische Belastung",
     "Verhältnis undurchlässige Fläche / Sickerfläche"},
}};

// Links and Rechts bound the horizontal rules; Oben is the top of the frame.
constexpr int Links = 120, Rechts = 11145, Oben = 555;
// The rules must match the number of rows: (7560 - 1080) / 360 = 18 steps enclose the 18 entries
// of Zeilen. A further entry also needs a larger array size, a later LetzteLinie and new
// coordinates for the separate last row.
constexpr int ErsteLinie = 1080, Zeilenhoehe = 360, LetzteLinie = 7560;
// Left edges of the cell texts, chosen with the label widths so that each ends before the next
// vertical: 220 + 700 = 920 before 980, 1060 + 700 = 1760 before 1800, 1920 + 3300 = 5220 before
// 5280.
constexpr int XGroesse = 220, XEinheit = 1060, XBenennung = 1920, XErklaerung = 5415;

} // namespace

// Lays down frame, rules and headings first, then generates the cells from Zeilen, and finally
// places the row for Ym by hand because it does not fit the regular row height.
platform::FormDesign Hilfe5Design()
{
    platform::FormDesign f = HilfeFenster("Hilfe5", "Abkürzungen", 11415, 8700);
    auto &c = f.controls;

    c.push_back(platform::Shape("Rahmen", -1, Links, Oben, 11055, 7665).fore(platform::kBlack));
    int linie = 0;
    c.push_back(HilfeLinie(linie++, 980, Oben, 980, 8180));
    c.push_back(HilfeLinie(linie++, 1800, Oben, 1800, 8180));
    c.push_back(HilfeLinie(linie++, 5280, 560, 5280, 8180));
    // Yields 19 rules, Linie 3 to 21, with both ends included. From 6840 on, the last three run to
    // 11160 instead of 11145, still inside the frame's right edge at 120 + 11055 = 11175.
    for (int y = ErsteLinie; y <= LetzteLinie; y += Zeilenhoehe)
        c.push_back(HilfeLinie(linie++, Links, y, y >= 6840 ? 11160 : Rechts, y));

    c.push_back(HilfeSchliessen(9360, 120));
    c.push_back(HilfeText(0, 120, 225, 3720, 255, " Erklärungen wesentlicher Begriffe").bold());
    c.push_back(HilfeText(1, 195, 720, 735, 255, "Größe").bold());
    c.push_back(HilfeText(2, 1040, 720, 735, 255, "Einheit").bold());
    c.push_back(HilfeText(3, 2880, 720, 1335, 255, "Benennung").bold());
    c.push_back(HilfeText(4, 7320, 720, 1335, 255, "Erklärung").bold());

    // Starts above the fixed numbers, 0 to 4 for the headings and 10 and 19 in the table, so
    // generated labels cannot collide with them.
    int txt = 20;
    // Texts sit 60 below their rule: the first row is at 1140 and ends at 1395, before the rule at
    // 1440.
    int y = ErsteLinie + 60;
    for (const Zeile &z : Zeilen) {
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address. A rich label is 30 higher than a plain one and starts 15 earlier,
        // so both have the same middle.
        if (std::string(z.groesse) == "Txt")
            c.push_back(HilfeText(z.index, XGroesse, y, 700, 255, z.text));
        else
            c.push_back(
                HilfeFormel("RTB" + std::to_string(z.index), XGroesse, y - 15, 700, 285, z.text));
        c.push_back(HilfeText(txt++, XEinheit, y, 700, 255, z.einheit));
        c.push_back(HilfeText(txt++, XBenennung, y, 3300, 255, z.benennung));
        // The test must come first, as a std::string cannot be built from nullptr. The RTB18
        // branch uses up no txt number, so that row takes two numbers and the others three: 17 * 3
        // + 2 = 53, that is 20 to 72.
        if (z.erklaerung)
            c.push_back(HilfeText(txt++, XErklaerung, y, 5640, 255, z.erklaerung));
        else
            c.push_back(HilfeFormel("RTB18", XErklaerung, y - 15, 5640, 285,
                                    "sR unter Berücksichtigung der Sickerrohre"));
        y += Zeilenhoehe;
    }

    // The last row is twice as high; its explanation takes two lines.
    c.push_back(HilfeFormel("RTB1", XGroesse, 7760, 700, 285, "Ym"));
    // Continues the count with Txt 73 to 76; the coordinates are fixed and no longer depend on y.
    c.push_back(HilfeText(txt++, XEinheit, 7800, 700, 255, "-"));
    c.push_back(HilfeText(txt++, XBenennung, 7800, 3300, 255, "Mittlerer Abflussbeiwert"));
    c.push_back(
        HilfeText(txt++, XErklaerung, 7635, 5640, 255, "Mittleres Verhältnis Abflussvolumen /"));
    c.push_back(HilfeText(txt++, XErklaerung, 7920, 5640, 255,
                          "Niederschlagsvolumen einer Einzugsgebietsfläche"));
    return f;
}

} // namespace ruvo
