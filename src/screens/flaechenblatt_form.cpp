// The controls of the area sheet, as they stand on the form.
#include "screens/flaechenblatt.h"

#include "common/typen.h"

#include <array>
#include <string>
#include <utility>

namespace ruvo {

using namespace platform;

namespace {

constexpr int Hoehe = 285;
constexpr int Links = 120, Oben = 120, Rechts = 120 + 9135, Unten = 120 + 5235;

// The tops of the ten rows.
constexpr std::array<int, 10> ZeileY = {1440, 1785, 2160, 2520, 2880, 3240, 3600, 3960, 4320, 4680};

// Lines are one array; their numbers follow the order of the table. A line of width 2 is drawn
// twice, one screen pixel apart.
class Linien
{
public:
    explicit Linien(std::vector<ControlDesign> &c)
        : c_(c)
    {
    }
    void duenn(int x1, int y1, int x2, int y2, uint32_t farbe = kBlack)
    {
        c_.push_back(Line("Linie", naechste_++, x1, y1, x2, y2).fore(farbe));
    }
    void fett(int x1, int y1, int x2, int y2)
    {
        duenn(x1, y1, x2, y2);
        if (y1 == y2)
            duenn(x1, y1 + 15, x2, y2 + 15);
        else
            duenn(x1 + 15, y1, x2 + 15, y2);
    }

private:
    std::vector<ControlDesign> &c_;
    int naechste_ = 0;
};

ControlDesign kopf(int feld, int x, int y, int width)
{
    return TextBox("Fld", feld, x, y, width, Hoehe).bold().disabled().border(0);
}

ControlDesign anzeige(int feld, int x, int y, int width, int maxLength)
{
    return TextBox("Fld", feld, x, y, width, Hoehe).centre().maxLen(maxLength).disabled().border(0);
}

} // namespace

FormDesign FlaechenblattDesign()
{
    FormDesign f;
    f.name = "Flächenblatt";
    f.caption = "Flächenermittlung";
    f.width = 10995;
    f.height = 7380;
    f.backColor = kWhite;
    f.mdiChild = true;
    f.controlBox = false;

    auto &c = f.controls;
    // The frame of the sheet, width 2.
    c.push_back(Shape("Rahmen", 0, Links, Oben, Rechts - Links, Unten - Oben).fore(kBlack));
    c.push_back(Shape("Rahmen", 1, Links + 15, Oben + 15, Rechts - Links - 30, Unten - Oben - 30)
                    .fore(kBlack));
    Linien linie(c);
    linie.fett(Links, 1080, Rechts, 1080);
    linie.duenn(Links, 1395, Rechts, 1395);
    // Under each row, halfway to the next one; under the last, above the sums.
    for (std::size_t i = 0; i < ZeileY.size(); ++i) {
        const int unten = ZeileY[i] + Hoehe;
        const int naechste = i + 1 < ZeileY.size() ? ZeileY[i + 1] : 5040;
        const int y = (unten + naechste) / 2;
        linie.duenn(Links, y, Rechts, y);
    }
    for (int x : {2445, 6225, 7395, 7995})
        linie.duenn(x, 1065, x, Unten, FarbeGrau);

    // Head: the project form's project, date and remark.
    int txt = 0;
    c.push_back(Label("Txt", txt++, 360, 270, 1095, 255, "Projekt :").bold());
    c.push_back(kopf(0, 1575, 240, 5355));
    c.push_back(Label("Txt", txt++, 7200, 270, 780, 255, "Datum :").bold());
    c.push_back(kopf(1, 8040, 240, 1095));
    c.push_back(Label("Txt", txt++, 360, 630, 1095, 255, "Bemerkung :").bold());
    c.push_back(kopf(2, 1575, 600, 5355));

    // Column heads.
    c.push_back(Label("Txt", txt++, 840, 1125, 1000, 255, "Flächen").bold());
    c.push_back(Label("Txt", txt++, 3480, 1125, 2000, 255, "Art der Befestigung").bold());
    c.push_back(RichLabel("RTB1", 6300, 1125, 1050, 255, "AE,i in m²").bold());
    c.push_back(RichLabel("RTB2", 7560, 1125, 360, 255, "Ym").bold());
    c.push_back(RichLabel("RTB3", 8160, 1125, 1000, 255, "Au in m²").bold());

    // The rows, in the order Tab and Enter move through them.
    for (int i = 0; i < 10; ++i) {
        const int y = ZeileY[i];
        c.push_back(TextBox("Fld", 3 + i, 165, y, 2260, Hoehe).bold().maxLen(22));
        c.push_back(TextBox("Fld", 13 + i, 2490, y, 3700, Hoehe).bold().maxLen(39));
        c.push_back(TextBox("Fld", 23 + i, 6600, y, 800, Hoehe).bold().centre().maxLen(5));
        c.push_back(TextBox("Fld", 33 + i, 7440, y, 540, Hoehe).bold().centre().maxLen(4));
        c.push_back(anzeige(43 + i, 8520, y, 700, 6).bold());
    }

    // Sums; "S" in the font "Symbol" shows the capital Sigma.
    c.push_back(Label("Txt", txt++, 6255, 5070, 300, 255, "S =").font("Symbol", 8.25f));
    c.push_back(anzeige(53, 6465, 5040, 900, 7));
    c.push_back(Label("Txt", txt++, 8040, 5070, 300, 255, "S =").font("Symbol", 8.25f));
    c.push_back(anzeige(54, 8280, 5040, 920, 0));

    c.push_back(CommonDialog("zusatz1"));

    f.menus = {
        Menu("Tasten", 0, "Neu"),
        Menu("Tasten", 1, "Drucken"),
        Menu("Tasten", 2, "Au übernehmen"),
        Menu("Tasten", 3, "Zurück"),
    };
    return f;
}

} // namespace ruvo
