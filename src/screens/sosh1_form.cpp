// The controls of the runoff-coefficient picker, as they stand on the form.
#include "screens/sosh1.h"

#include "common/typen.h"

#include <string>
#include <vector>

namespace ruvo {

using namespace platform;

// The position is the field index, so values and kinds must keep their order: the two mapping
// functions below rest on it. The blanks in front of some values belong to the text, since the
// change handler compares a field with its entry here exactly.
const std::array<const char *, 43> Abflussbeiwerttexte = {
    // values 0 to 23
    "0,9", "1,0", "0,8", "1,0", "0,9", "1,0", "0,9", "0,7", "0,5", "0,3", "0,9", " 0,75", "0,6",
    "0,5", "0,3", " 0,25", " 0,15", "0,5", "0,4", "0,3", "0,0", " 0,1", "0,1", " 0,3",
    // kinds of surface 24 to 42
    "Metall, Glas, Schiefer, Faserzement", "Ziegel, Dachpappe", "Metall, Glas, Faserzement",
    "Dachpappe", "Kies", "humisiert < 10 cm Aufbau", "humisiert >= 10 cm Aufbau",
    "Asphalt, fugenloser Beton", "Pflaster mit dichten Fugen", "fester Kiesbelag",
    "Pflaster mit offenen Fugen", "lockerer Kiesbelag, Schotterrasen",
    "Verbundsteine mit Fugen, Sickersteine", "Rasengittersteine", "toniger Boden",
    "lehmiger Sandboden", "Kies- und Sandboden", "flaches Gelände", "steiles Gelände"};

// Five kinds, 24, 25, 26, 41 and 42, have a range and so own two value fields each, which the
// cases list. Values 6 to 19 belong to one kind each and follow the offset: 6 gives 27 and 19
// gives 40. The argument is not checked, so it must lie within 0 to 23.
int BefestigungZumWert(int j)
{
    switch (j) {
    case 0:
    case 1:
        return 24;
    case 2:
    case 3:
        return 25;
    case 4:
    case 5:
        return 26;
    case 20:
    case 21:
        return 41;
    case 22:
    case 23:
        return 42;
    default:
        return j + 21;
    }
}

// Goes the other way, but for a range it gives only the lower end: value field 1 leads to kind 24,
// and kind 24 leads back to field 0. Kinds 27 to 40 give 6 to 19. The argument must lie within 24
// to 42.
int WertZurBefestigung(int k)
{
    switch (k) {
    case 24:
        return 0;
    case 25:
        return 2;
    case 26:
        return 4;
    case 41:
        return 20;
    case 42:
        return 22;
    default:
        return k - 21;
    }
}

namespace {

constexpr int Links = 120, Oben = 40, Rechts = 120 + 9375, Unten = 40 + 6540;
constexpr int ErsteZeileY = 890, Zeilenabstand = 300;
constexpr int Trenner1 = 3720, Trenner2 = 8160;

// A block of neighbouring rows that share one label in the left column. Both ends belong to the
// group.
struct Gruppe
{
    int ersteBefestigung, letzteBefestigung;
    const char *text;
};

// The groups must follow one another without a gap from 24 to 42, because the dividing lines are
// drawn from their ends. The list is built on the first call and shared afterwards.
const std::vector<Gruppe> &Gruppen()
{
    static const std::vector<Gruppe> gruppen = {
        {24, 25, "Schrägdach"},
        {26, 28, "Flachdach\r\n(Neigung bis 3° oder ca. 5%)"},
        {29, 30, "Gründach (Neigung bis 15°  oder\r\nca. 25 %)"},
        {31, 37, "Straßen, Wege und Plätze\r\n(flach)"},
        {38, 40,
         "Böschungen, Bankette und Gräben\r\nmit Regenabfluss in das\r\nEntwässerungssystem"},
        {41, 42, "Gärten, Wiesen und Kulturland mit Re-\r\ngenabfluss in das Entwässerungssystem"},
    };
    return gruppen;
}

// Kind 24 stands at 890 and kind 42 at 890 + 300 * 18 = 6290, so its text, 200 high, ends at 6490,
// inside the frame.
int zeileY(int befestigung)
{
    return ErsteZeileY + Zeilenabstand * (befestigung - 24);
}

// At load every field is grey and unframed: the area sheet prepares the half to choose from.
ControlDesign feld(int index, int x, int y, int width)
{
    return TextBox("Fld", index, x, y, width, 200)
        .caption(Abflussbeiwerttexte[index])
        .bold()
        .border(0)
        .back(FarbeGrau)
        .fore(kBlack);
}

} // namespace

// Draws the frame and the dividing lines first, then the labels, and last the rows of fields,
// whose positions all come from zeileY.
FormDesign Sosh1Design()
{
    FormDesign f;
    f.name = "SOSH1";
    f.caption = "Auswahl des Abflußbeiwertes";
    f.width = 10995;
    f.height = 7680;
    f.backColor = FarbeGrau;
    f.mdiChild = false;
    f.controlBox = false;
    f.startUpPosition = 1;

    auto &c = f.controls;
    int linie = 0;
    auto duenn = [&](int x1, int y1, int x2, int y2) {
        c.push_back(Line("Linie", linie++, x1, y1, x2, y2).fore(kBlack));
    };
    // Width 2: drawn twice, one screen pixel apart.
    auto fett = [&](int x1, int y1, int x2, int y2) {
        duenn(x1, y1, x2, y2);
        // A horizontal line is doubled downwards, a vertical one to the right.
        if (y1 == y2)
            duenn(x1, y1 + 15, x2, y2 + 15);
        else
            duenn(x1 + 15, y1, x2 + 15, y2);
    };
    c.push_back(Shape("Rahmen", 0, Links, Oben, Rechts - Links, Unten - Oben).fore(kBlack));
    // Set in by 15 on each side, so width and height shrink by 30.
    c.push_back(Shape("Rahmen", 1, Links + 15, Oben + 15, Rechts - Links - 30, Unten - Oben - 30)
                    .fore(kBlack));
    // Inside the frame: a line's last pixel would stand out of it.
    constexpr int innen = Rechts - 15, unten = Unten - 15;
    fett(Links, 570, innen, 570);
    fett(Links, 840, innen, 840);
    fett(Trenner1, 570, Trenner1, unten);
    fett(Trenner2, 570, Trenner2, unten);
    // Between the groups bold across the table, between the rows of a group thin beside the
    // group's label.
    for (const Gruppe &g : Gruppen()) {
        // Starts at the second row, as the line above the first one is the bold one of the group
        // before or of the table head. The 50 puts the line midway between two rows: the text
        // above ends 100 before the next row begins.
        for (int k = g.ersteBefestigung + 1; k <= g.letzteBefestigung; ++k)
            duenn(Trenner1, zeileY(k) - 50, innen, zeileY(k) - 50);
        // The last group needs no line below it, since the frame closes the table there.
        if (g.letzteBefestigung < 42)
            fett(Links, zeileY(g.letzteBefestigung + 1) - 50, innen,
                 zeileY(g.letzteBefestigung + 1) - 50);
    }

    // Counts on through all plain labels: the six groups take 0 to 5, the headings follow, and the
    // dashes of the ranges come last.
    int txt = 0;
    for (const Gruppe &g : Gruppen()) {
        const int y = zeileY(g.ersteBefestigung);
        // Ends level with the text of the group's last row. For kinds 24 and 25 that is 300 * 2 -
        // 100 = 500, from 890 to 1390.
        const int hoehe = Zeilenabstand * (g.letzteBefestigung - g.ersteBefestigung + 1) - 100;
        c.push_back(Label("Txt", txt++, 240, y, 3420, hoehe, g.text).bold());
    }
    c.push_back(RichLabel("RTB2", 360, 90, 7700, 255,
                          "Tabelle 2: Empfohlene mittlere Abflussbeiwerte Ym von "
                          "Einzugsgebietsflächen für")
                    .bold());
    c.push_back(
        Label("Txt", txt++, 1320, 300, 4500, 255, "Berechnungen im Rahmen dieses Merkblattes")
            .bold());
    c.push_back(CommandButton("Steuer", 0, 8160, 105, 1260, 350, "Abbrechen").bold());
    c.push_back(Label("Txt", txt++, 1320, 600, 1500, 255, "Flächentyp").bold());
    c.push_back(Label("Txt", txt++, 4755, 600, 2500, 255, "Art der Befestigung").bold());
    c.push_back(RichLabel("RTB1", 8640, 600, 580, 255, "Ym").bold());

    // The rows: the kind of surface, then its value or the two ends of its range.
    for (int k = 24; k <= 42; ++k) {
        const int y = zeileY(k);
        c.push_back(feld(k, 3840, y, 4095));
        const int j = WertZurBefestigung(k);
        // A kind has a range when the next value field belongs to it as well. For kind 24, j is 0
        // and field 1 also maps to 24, so two fields are drawn; for kind 27, j is 6 and field 7
        // maps to 28, so one is. The bound keeps j + 1 among the value fields.
        if (BefestigungZumWert(j + 1) == k && j + 1 <= 23) {
            c.push_back(feld(j, 8280, y, 435).centre());
            c.push_back(Label("Txt", txt++, 8805, y, 150, 200, "-").bold());
            c.push_back(feld(j + 1, 9000, y, 435).centre());
        } else {
            c.push_back(feld(j, 8550, y, 550).centre());
        }
    }
    return f;
}

} // namespace ruvo
