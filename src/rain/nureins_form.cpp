// The controls of the rain-entry form, as they stand on the form. Places inside the frame are
// relative to the frame.
#include "rain/nureins.h"

#include <array>
#include <string>
#include <utility>

namespace ruvo {

using namespace platform;

namespace {

// Shared by the text boxes and, less 30, by the labels, so one change keeps both in step.
constexpr int Hoehe = 285;
constexpr int Zeile = 420; // from one header line to the next

// Row labels of the value columns, one per standard duration.
constexpr std::array<const char *, 18> Dauern = {"  5'", "10 '", "15 '", "20 '", "30 '", "45 '",
                                                 "60 '", "90 '", " 2 h", " 3 h", " 4 h", " 6 h",
                                                 " 9 h", "12 h", "18 h", "24 h", "48 h", "72 h"};

// Starts 30 lower than a text box at the same y and is 30 shorter, so both end at y + 285.
ControlDesign txt(int index, std::string caption, int x, int y, int width)
{
    return Label("Txt", index, x, y + 30, width, Hoehe - 30, std::move(caption));
}

// A label that ends where the field after it begins.
ControlDesign vor(int index, std::string caption, int y)
{
    // 240 + 3600 = 3840, which leaves 60 before the fields at feldX = 3900. Moving feldX means
    // changing this width too.
    return txt(index, std::move(caption), 240, y, 3600).right();
}

// These fields share the name "Fld" and differ only by index, so an index must stay unique, also
// against 14 and 15, which are built directly inside the frame.
ControlDesign eingabe(int feld, int x, int y, int width, int maxLength)
{
    return TextBox("Fld", feld, x, y, width, Hoehe).maxLen(maxLength);
}

// Opened for input by the rain menu according to the kind.
ControlDesign zelle(const char *spalte, int zeile, int x, int width, int maxLength)
{
    // Row 0 lies at 600 and row 17 at 600 + 17 * 300 = 5700. The duration labels use the same
    // formula, so both have to change together.
    return TextBox(spalte, zeile, x, 600 + zeile * 300, width, Hoehe)
        .maxLen(maxLength)
        .right()
        .disabled()
        .border(0);
}

} // namespace

// The left half is laid out with a running y that is raised before each new line, so a line added
// there pushes down everything after it. The value columns on the right use fixed places and don't
// move with it.
FormDesign NurEinsDesign()
{
    FormDesign f;
    f.name = "NurEins";
    f.caption = "Regen erfassen";
    f.width = 10995;
    f.height = 7395;
    f.backColor = kWhite;
    f.mdiChild = true;
    f.controlBox = false;

    const int feldX = 3900;
    int y = 240;
    auto &c = f.controls;
    // This assignment replaces the whole list while the later blocks append, so it has to stay
    // first.
    c = {
        txt(0, "Station :", 240, y, 1320).bold(),
        // Station and remark as long as the rain file keeps them.
        eingabe(0, 1620, y, 4920, 20),
    };
    y += Zeile;
    c.insert(c.end(), {
                          txt(1, "Kennung :", 240, y, 1320).bold(),
                          eingabe(11, 1620, y, 1320, 10),
                          txt(3, "Datum :", 3480, y, 720).bold(),
                          eingabe(13, 4260, y, 1200, 10),
                      });
    y += Zeile;
    c.insert(c.end(), {
                          txt(2, "Bemerkung :", 240, y, 1320).bold(),
                          eingabe(12, 1620, y, 4920, 20),
                      });

    // The extra 180 sets a new group apart: y goes from 1080 to 1680 instead of 1500.
    y += Zeile + 180;
    c.insert(c.end(), {
                          vor(4, "Gauss-Krüger Koordinaten Rechtswert :", y),
                          eingabe(1, feldX, y, 900, 7).right(),
                          txt(5, "m", feldX + 960, y, 300),
                      });
    y += Zeile;
    c.insert(c.end(), {
                          vor(6, "Hochwert :", y),
                          eingabe(2, feldX, y, 900, 7).right(),
                          txt(7, "m", feldX + 960, y, 300),
                      });

    // Degrees, minutes and seconds, each followed by its unit.
    auto winkel = [&](int ersterFeld, std::array<int, 3> einheiten, int y) {
        const std::array<const char *, 3> zeichen = {"o", "'", "''"};
        for (int t = 0; t < 3; ++t) {
            // Boxes start at 3900, 4500 and 5100. The first ends at 4275, its unit runs from 4305
            // to 4485, and 15 remain before the next box. The parameter y hides the outer one, so
            // the running y is not moved here.
            const int x = feldX + t * 600;
            c.push_back(eingabe(ersterFeld + t, x, y, 375, 2).right());
            c.push_back(txt(einheiten[t], zeichen[t], x + 405, y, 180));
        }
    };
    y += Zeile + 180;
    c.push_back(vor(8, "Geografische Koordinaten nördl. Breite :", y));
    // Latitude takes fields 6 to 8 and longitude below it 3 to 5: index order is not screen order.
    winkel(6, {9, 10, 11}, y);
    y += Zeile;
    c.push_back(vor(12, "östl. Länge :", y));
    // The third unit has label 23 because 15 already belongs to the "Wiederkehrzeit" heading.
    winkel(3, {13, 14, 23}, y);

    y += Zeile + 180;
    c.insert(c.end(), {
                          txt(15, "Wiederkehrzeit", 240, y, 1380).bold(),
                          txt(16, "T1 :", 1680, y, 420).right(),
                          eingabe(9, 2160, y, 495, 3).right(),
                          txt(17, "a", 2715, y, 240),
                          txt(18, "T2 :", 3060, y, 420).right(),
                          eingabe(10, 3540, y, 495, 3).right(),
                          txt(19, "a", 4095, y, 240),
                      });

    y += Zeile + 180;
    // Inside the frame, x = feldX - 240 = 3660 plus the frame's own 240 gives 3900 again, so both
    // cell numbers line up with the coordinate fields above.
    c.insert(c.end(), {
                          Frame("Frame1", 0, 240, y, 6300, 1095, "KOSTRA-DWD-2010R").bold(),
                          txt(24, "Rasterfeldnr. KOSTRA-DWD-2010R  horizontal :", 120, 300, 3480)
                              .right()
                              .in("Frame1", 0),
                          TextBox("Fld", 14, feldX - 240, 300, 495, Hoehe)
                              .maxLen(3)
                              .right()
                              .border(0)
                              .in("Frame1", 0),
                          txt(25, "Rasterfeldnr. KOSTRA-DWD-2010R  vertikal :", 120, 660, 3480)
                              .right()
                              .in("Frame1", 0),
                          TextBox("Fld", 15, feldX - 240, 660, 495, Hoehe)
                              .maxLen(3)
                              .right()
                              .border(0)
                              .in("Frame1", 0),
                      });

    // The value columns, a row per standard duration; Enter goes through them row by row.
    const int xDauer = 7440, xLinks = 8280, xRechts = 9300;
    c.insert(c.end(), {
                          txt(20, "Dauer", xDauer, 240, 720).bold(),
                          txt(21, "hN(T1)", xLinks, 240, 900).bold().centre(),
                          txt(22, "hN(T2)", xRechts, 240, 1000).bold().centre(),
                      });
    // The count must match the size of Dauern, which is indexed by r.
    for (int r = 0; r < 18; ++r) {
        // Labels 26 to 43 are taken by the rows; the other labels use 0 to 25, so a further label
        // needs an index from 44 on.
        c.push_back(txt(26 + r, Dauern[r], xDauer, 600 + r * 300, 720));
        c.push_back(zelle("hn0", r, xLinks, 900, 5));
        c.push_back(zelle("rn0", r, xRechts, 1000, 6));
    }

    c.push_back(CommonDialog("Zusatz"));
    c.push_back(CommonDialog("zusatz1"));

    // The four file commands share the name "Tasten" and are told apart by index 0 to 3, whereas
    // the other two entries have names of their own.
    f.menus = {
        Menu("Datei", "Datei",
             {Menu("Tasten", 0, "Neu"), Menu("Tasten", 1, "Öffnen"), Menu("Tasten", 2, "Speichern"),
              Menu("Tasten", 3, "Drucken")}),
        Menu("Tasten2", "Standardstatistik"),
        Menu("Tasten3", "Zurück"),
    };
    return f;
}

} // namespace ruvo
