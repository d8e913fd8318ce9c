/*
 * Builds the design of the statistics window: a frame, a header for the rain series and a grid of
 * 18 rows by eight pairs of cells. The cells start with empty captions, and
 * `StandardstatistikAnzeigen` later finds them and the header fields by control name and index.
 * Those names and indices are therefore a contract between the two places, while the positions are
 * free to change. Controls are appended in drawing order, with the frame ahead of the texts.
 */
#include "common/typen.h"
#include "rain/starkreg.h"

#include <array>
#include <string>

namespace ruvo {

namespace {

constexpr Farbe Hellgrau = RGB(224, 224, 224);

// The table's rows and the left edges of its cells, per column of return periods.
constexpr std::array<int, 18> ZeileY = {2100, 2340, 2580, 2805, 3045, 3285, 3510, 3750, 3990,
                                        4215, 4455, 4695, 4920, 5160, 5400, 5625, 5865, 6105};
// Each depth cell is 495 wide and, from the second pair on, ends exactly where its intensity cell
// begins: 1680 + 495 = 2175. Moving one of the two arrays means moving the other.
constexpr std::array<int, 8> HoeheX = {600, 1680, 2805, 3930, 5070, 6195, 7335, 8475};
constexpr std::array<int, 8> SpendeX = {1080, 2175, 3300, 4425, 5565, 6690, 7830, 8970};
// The order follows `StatistikHaeufigkeit`, whose entries are the reciprocals of these heads: n =
// 2 stands under 0,5 and n = 0.01 under 100. Reordering one without the other puts values under
// the wrong head.
constexpr std::array<const char *, 8> Spaltenkopf = {"  0,5", "  1",  " 2",   "  5",
                                                     "  10",  "  20", "  50", "  100"};
// The heads are fixed text in the order of `DauerMinuten`: row 2 is 15 minutes, row 6 is 60
// minutes and row 15 is 24 hours. The values are calculated from that table, not from these
// strings.
constexpr std::array<const char *, 18> Zeilenkopf = {
    "    5'", "  10'", "  15'", "  20'", "  30'", "  45'", "  60'", "  90'", "  2h",
    "  3h",   "  4h",  "  6h",  "  9h",  " 12h",  " 18h",  " 24h",  " 48h",  " 72h"};

// A field for display: disabled, without border and white like the form, so that it reads as plain
// text. `index` is the position of its value in the `kopf` array of `StandardstatistikAnzeigen`.
platform::ControlDesign Kopffeld(int index, int x, int y, int breite, int hoehe = 200)
{
    return platform::TextBox("Fld", index, x, y, breite, hoehe)
        .disabled()
        .border(0)
        .back(platform::kWhite);
}

// Takes the counter by reference and advances it, so labels are numbered in the order of the
// calls. A label inserted in between shifts the index of those after it.
platform::ControlDesign Beschriftung(int &index, int x, int y, int breite, std::string text)
{
    return platform::Label("Txt", index++, x, y, breite, 200, std::move(text)).bold();
}

} // namespace

platform::FormDesign StarkregDesign()
{
    using namespace platform;
    FormDesign f;
    f.name = "Starkreg";
    f.caption = "Standardstatistik";
    f.width = 10995;
    f.height = 7395;
    f.backColor = kWhite;
    f.mdiChild = true;
    f.controlBox = false;

    // The frame first: everything else stands on it.
    f.controls = {
        Shape("Shape1", -1, 120, 120, 9525, 6315),
        Line("Line1", 0, 120, 1665, 9625, 1665),
        Line("Line1", 1, 120, 2085, 9625, 2085),
    };
    auto &c = f.controls;

    // Header: the rain series, its site and its grid cell.
    int txt = 0;
    c.push_back(Beschriftung(txt, 135, 150, 900, "Station :"));
    c.push_back(Kopffeld(0, 1065, 150, 4095));
    c.push_back(Beschriftung(txt, 6240, 150, 915, "Kennung :"));
    // The field indices do not follow the layout: this one is 2, while the date further right in
    // the next row is 1. They must stay as they are when fields are moved, since the filling code
    // goes by index.
    c.push_back(Kopffeld(2, 7185, 150, 1215));
    c.push_back(Beschriftung(txt, 135, 375, 1260, "Bemerkung :"));
    c.push_back(Kopffeld(3, 1425, 375, 3735));
    c.push_back(Beschriftung(txt, 6480, 375, 795, "Datum :"));
    c.push_back(Kopffeld(1, 7305, 375, 1095));

    c.push_back(
        Beschriftung(txt, 135, 585, 3915, "Rasterfeldnr. KOSTRA - Atlas      horizontal :"));
    c.push_back(Kopffeld(15, 4080, 585, 225));
    c.push_back(Beschriftung(txt, 4620, 585, 870, "vertikal :"));
    c.push_back(Kopffeld(16, 5520, 585, 300));
    c.push_back(Beschriftung(txt, 5880, 615, 1995, "räumlich interpoliert :"));
    c.push_back(Kopffeld(12, 7905, 615, 615, 285));

    c.push_back(Beschriftung(txt, 135, 825, 2760, "Rasterfeldmittelpunkt liegt :"));
    c.push_back(Kopffeld(13, 2925, 825, 1500));
    c.push_back(Kopffeld(14, 4680, 825, 1500));

    c.push_back(
        Beschriftung(txt, 135, 1110, 4500, "Gauß-Krüger Koordinaten            Rechtswert :"));
    c.push_back(Kopffeld(4, 4665, 1110, 800));
    c.push_back(Beschriftung(txt, 5490, 1110, 195, "m"));
    c.push_back(Beschriftung(txt, 6060, 1110, 975, "Hochwert :"));
    c.push_back(Kopffeld(5, 7065, 1110, 800).right());
    c.push_back(Beschriftung(txt, 7890, 1110, 195, "m"));

    c.push_back(Beschriftung(txt, 135, 1365, 3420, "Geografische Koordinaten östl. Länge :"));
    c.push_back(Beschriftung(txt, 5985, 1365, 1290, "nördl. Breite :"));
    const std::array<const char *, 3> Einheit = {"o", "'", "''"};
    // Degrees, minutes and seconds of both coordinates are placed in one pass. East takes the
    // fields 9 to 11 and north 6 to 8. The step of 480 holds a field of 375, a gap of 15 and a
    // unit of 90, so for east the second field starts at 3585 + 480 = 4065.
    for (int k = 0; k < 3; ++k) {
        const int ost = 3585 + 480 * k;
        const int nord = 7305 + 480 * k;
        c.push_back(Kopffeld(9 + k, ost, 1365, 375).right());
        c.push_back(Beschriftung(txt, ost + 390, 1365, 90, Einheit[k]));
        c.push_back(Kopffeld(6 + k, nord, 1365, 375).right());
        c.push_back(Beschriftung(txt, nord + 390, 1365, 90, Einheit[k]));
    }

    // Table heads.
    c.push_back(Beschriftung(txt, 135, 1680, 300, " T"));
    c.push_back(Beschriftung(txt, 135, 1860, 300, " D"));
    for (int s = 0; s < 8; ++s) {
        // The return period stands over its pair of cells: for s = 0 it runs from 900 to 1500,
        // while the depth cell starts at 600 and the intensity cell at 1080.
        c.push_back(Beschriftung(txt, HoeheX[s] + 300, 1680, 600, Spaltenkopf[s]));
        c.push_back(Beschriftung(txt, HoeheX[s], 1860, 495, "  hN"));
        c.push_back(Beschriftung(txt, SpendeX[s], 1860, 555, "   r"));
    }
    for (int i = 0; i < 18; ++i)
        c.push_back(Beschriftung(txt, 135, ZeileY[i], 450, Zeilenkopf[i]));

    // The cells; every other column of return periods on grey.
    for (int s = 0; s < 8; ++s) {
        const Farbe hinten = s % 2 == 0 ? Hellgrau : FarbeWeiss;
        // The column number is part of the control name and the row is the index, so 10 years and
        // 15 minutes is `hn4` with index 2. `Spalte` in the statistics code composes the same
        // names.
        const std::string hn = "hn" + std::to_string(s);
        const std::string rn = "rn" + std::to_string(s);
        for (int i = 0; i < 18; ++i) {
            c.push_back(Label(hn, i, HoeheX[s], ZeileY[i], 495, 225, "").centre().back(hinten));
            // The first intensity cell is narrower because its neighbour is closer: 1080 + 555 =
            // 1635 stays left of 1680, whereas a width of 615 would reach 1695 and cover the next
            // depth cell.
            c.push_back(Label(rn, i, SpendeX[s], ZeileY[i], s == 0 ? 555 : 615, 225, "")
                            .centre()
                            .back(hinten));
        }
    }

    c.push_back(CommonDialog("zusatz"));
    c.push_back(CommonDialog("zusatz1"));

    // `StarkregForm::onMenu` tells the entries apart by the name `Tasten` and the index, not by
    // the caption: 0 prints and 1 goes back.
    f.menus = {
        Menu("Tasten", 0, "Drucken"),
        Menu("Tasten", 1, "Zurück"),
    };
    return f;
}

} // namespace ruvo
