// The controls of the area-name picker, as they stand on the form.
#include "screens/sosf1.h"

namespace ruvo {

using namespace platform;

// The position is the index of the text box that shows the name, and the form's change handler
// restores a box from the same position. The longest names have 19 characters, within the limit of
// 22 set on the boxes.
const std::array<const char *, 17> Flaechenarten = {"Schrägdach",
                                                    "Flachdach, Terrasse",
                                                    "Gründach",
                                                    "Rad- oder Gehweg",
                                                    "Hoffläche",
                                                    "Pkw-Parkplatz",
                                                    "Wohnstraße",
                                                    "Anliegerstraße",
                                                    "Kreisstraße",
                                                    "Hauptverkehrsstraße",
                                                    "Platz, z.B. Markt",
                                                    "Lkw-Zufahrt",
                                                    "Böschung",
                                                    "Bankett",
                                                    "Graben",
                                                    "Gartenfläche",
                                                    "Außengebiet"};

FormDesign Sosf1Design()
{
    FormDesign f;
    f.name = "SOSF1";
    f.caption = "Art der Fläche";
    f.width = 4320;
    // Tall enough that, once the title bar and borders are taken off, the inside holds the whole
    // box with the margin it has at the top (the designed 6615 cut its bottom edge).
    f.height = 6855;
    f.backColor = kWhite;
    f.mdiChild = false;
    f.controlBox = false;
    f.startUpPosition = 1;

    auto &c = f.controls;
    // The box around the list, width 2: each side drawn twice, one screen pixel apart.
    constexpr int links = 120, rechts = 2400, oben = 105, unten = 6390;
    int linie = 0;
    for (int versatz : {0, 15}) {
        c.push_back(Line("Linie", linie++, links, oben + versatz, rechts, oben + versatz));
        c.push_back(Line("Linie", linie++, links, unten - versatz, rechts, unten - versatz));
        c.push_back(Line("Linie", linie++, links + versatz, oben, links + versatz, unten));
        c.push_back(Line("Linie", linie++, rechts - versatz, oben, rechts - versatz, unten));
    }
    for (int i = 0; i < 17; ++i)
        c.push_back(TextBox("Fld", i, 240, 240 + 360 * i, 2000, 300)
                        .caption(Flaechenarten[i])
                        .maxLen(22)
                        .back(kWhite)
                        .fore(kBlack));
    c.push_back(CommandButton("Steuer", 0, 2520, 120, 1575, 375, "Abbrechen").bold());
    return f;
}

} // namespace ruvo
