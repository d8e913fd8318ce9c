/*
 * Checks the project form as it stands before any user action: its fields, frames, buttons and
 * menus. The fixture only registers the forms and does not run ruvo::Main, so no start page,
 * folders or grid data are involved. Both tests fetch the form through f() and read its properties
 * without changing them.
 */
#include "support/driver.h"

#include "frame/programm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Projektformular : public ::testing::Test
{
protected:
    Projektformular()
        : p(d.desktop())
    {
        ruvo::FormulareAnmelden(p);
    }
    platform::Form &f() { return p.formular("Versickerung"); }

    // Has to be declared before p, which is constructed from this driver's desktop and must be
    // destroyed before it.
    support::Driver d;
    ruvo::Programm p;
};

TEST_F(Projektformular, InputDisplayAndCoordinateFieldsStartAsDesigned)
{
    EXPECT_EQ(f().Caption(), "Versickerungsbemessung");
    struct Art
    {
        std::vector<int> felder;
        bool enabled;
        int border;
    };
    // The three groups together cover the fields 0 to 21, each once. Coordinates start out like
    // display fields, disabled and without a border, and can be typed into only after a rain
    // source is chosen.
    for (const Art &a : std::vector<Art>{
             {{0, 1, 2, 15, 16, 21}, true, 1},            // input
             {{3, 12, 13, 14, 17, 18, 19, 20}, false, 0}, // display
             {{4, 5, 6, 7, 8, 9, 10, 11}, false, 0},      // coordinates, until a source
         })
        for (int i : a.felder) {
            EXPECT_EQ(f().Fld(i).Enabled(), a.enabled) << i;
            EXPECT_EQ(f().Fld(i).BorderStyle(), a.border) << i;
            EXPECT_EQ(f().Fld(i).Text(), "") << i;
        }
    EXPECT_EQ(f().Fld(4).MaxLength(), 7);
    EXPECT_EQ(f().Fld(6).MaxLength(), 2);
    EXPECT_EQ(f().Fld(6).Alignment(), 1);
    EXPECT_EQ(f().Fld(6).ToolTipText(), "z.B. Dornalt 11° 42' 39\"");
    EXPECT_EQ(f().Fld(9).ToolTipText(), "z.B. Dornalt 48° 08' 16\"");
    // One field from each frame stands for its group here, so the frame is reached through the
    // field's container.
    EXPECT_EQ(f().Fld(4).container()->Caption(), "Starkregen");
    EXPECT_EQ(f().Fld(15).container()->Caption(), "Bemessungsgrundlagen");
    // Interpolation cannot be switched on yet, as there is no site to look up.
    EXPECT_FALSE(f().Knopf(0).Enabled());
    EXPECT_EQ(f().Knopf(1).Caption(), "nein");
    EXPECT_EQ(f().control("RTB4").Text(), "kf,u siehe auch Menü \"Hilfe\" des Startblattes");
    EXPECT_TRUE(f().hasControl("Zusatz"));
}

TEST_F(Projektformular, TheMenusCarryTheirExactCaptions)
{
    std::vector<std::string> captions;
    // Each menu adds its own caption, followed by its entries with control name and index, such as
    // "TastenD1(0) Neu". A menu without entries, such as "Zurück", adds a single line.
    for (const auto &m : f().menus()) {
        captions.push_back(m->Caption());
        for (const auto &c : m->children())
            captions.push_back(c->displayName() + " " + c->Caption());
    }
    // Comparing the whole list also catches an extra, missing or moved entry. The indices matter
    // beyond this test: other tests pick entries by the same name and number, such as TastenR1
    // with 1 for the rain file.
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Datei",
                            "TastenD1(0) Neu",
                            "TastenD1(1) Öffnen",
                            "TastenD1(2) Speichern",
                            "Regen",
                            "TastenR1(0) Anzeigen Standardstatistik",
                            "TastenR1(1) Regenauswahl aus Datei",
                            "TastenR1(2) Regen nach Gauß-Krüger Koordinaten",
                            "TastenR1(3) Regen nach geografischen Koordinaten",
                            "Flächenermittlung",
                            "Versickerungsart",
                            "TastenV1(0) Flächenversickerung",
                            "TastenV1(1) Muldenversickerung",
                            "TastenV1(2) Rigolen- und Rohr-Rigolenversickerung",
                            "TastenV1(3) Mulden-Rigolenversickerung",
                            "TastenV1(4) Schachtversickerung",
                            "TastenV1(5) Beckenversickerung",
                            "Zurück",
                        }));
}

} // namespace
