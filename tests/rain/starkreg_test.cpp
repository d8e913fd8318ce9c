/*
 * Opens the statistics window Starkreg, prints from it and leaves it by Zurück, from the rain
 * entry form as well as from the project form. StatistikOeffnen notes the last field, computes and
 * shows the table and makes the window the one in charge at level 3. Zurück unloads it and
 * restores level, field, form name and rain kind of the caller, which AusProjekt tells apart. The
 * two helpers of the fixture put the state in place that the callers leave behind, so one of them
 * has to run before the window is opened.
 */
#include "statistik_fixture.h"

#include "support/driver.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using statistiktest::StatistikOeffnen;

// Sets u to 10 and w to 5 in all rows, which makes the table's numbers easy to check by hand.
struct Statistikfenster : ::testing::Test
{
    Statistikfenster()
    {
        ruvo::FormulareAnmelden(p);
        statistiktest::RegeneingabeAnmelden(d.desktop());
        p.regen.ParameterU.fill(10);
        p.regen.ParameterW.fill(5);
    }

    // The rain-entry form in front at level 2, as the rain menu leaves it.
    void ausRegeneingabe()
    {
        // Level 2 and field 15 are the values that Zurück has to bring back. RegenArtAktiv keeps
        // the kind while RegenArt changes for the statistics.
        p.blatt.AusProjekt = 0;
        p.blatt.AktuellesFormular = "NurEins";
        p.blatt.LetztesFeld = 15;
        p.blatt.Fensterebene = 2;
        p.regen.RegenArt = p.regen.RegenArtAktiv = ruvo::RegenArtUW;
        p.formular("NurEins").Show();
    }
    // The project form in front at level 1 after a grid lookup.
    void ausProjekt()
    {
        // AusProjekt = 1 sends Zurück to the project form, with level 1 and field 21 to be
        // restored.
        p.blatt.AusProjekt = 1;
        p.blatt.AktivesBlatt = ruvo::BlattProjektformular;
        p.blatt.AktuellesFormular = "Versickerung";
        p.blatt.LetztesFeld = 21;
        p.blatt.Fensterebene = 1;
        p.regen.RegenArtAktiv = ruvo::RegenArtGaussKrueger;
        p.formular("Versickerung").Show();
    }
    platform::Form *vorn() { return d.desktop().activeChild(); }

    // Must be declared before p, which is built from its desktop; members are initialised in the
    // order of declaration.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Statistikfenster, ItsTableAndMenuAreThoseOfTheStatisticsWindow)
{
    platform::Form &f = p.formular("Starkreg");
    EXPECT_EQ(f.Caption(), "Standardstatistik");
    EXPECT_EQ(f.Width(), 10995);
    EXPECT_EQ(f.Height(), 7395);
    EXPECT_TRUE(f.isMdiChild());
    EXPECT_FALSE(f.hasControlBox());
    EXPECT_EQ(f.menu("Tasten", 0).Caption(), "Drucken");
    EXPECT_EQ(f.menu("Tasten", 1).Caption(), "Zurück");
    EXPECT_TRUE(f.hasControl("zusatz"));
    EXPECT_TRUE(f.hasControl("zusatz1"));
    for (int k = 0; k <= 16; ++k) {
        // Fields 0 to 16 only display values: closed for input and without a border.
        EXPECT_FALSE(f.Fld(k).Enabled()) << k;
        EXPECT_EQ(f.Fld(k).BorderStyle(), 0) << k;
    }
    EXPECT_FALSE(f.hasControl("Fld", 17));
    // Every other column of return periods on grey, rows at their places.
    for (int c = 0; c < 8; ++c) {
        const uint32_t hinten = c % 2 == 0 ? ruvo::RGB(224, 224, 224) : ruvo::FarbeWeiss;
        for (const char *art : {"hn", "rn"}) {
            platform::Control &oben = f.control(art + std::to_string(c), 0);
            platform::Control &unten = f.control(art + std::to_string(c), 17);
            EXPECT_EQ(oben.BackColor(), hinten) << art << c;
            EXPECT_EQ(oben.Alignment(), 2) << art << c;
            // The rows run from 0 to 17. The 4005 between first and last do not divide evenly by
            // 17 steps, so one fixed whole step would not hit both places.
            EXPECT_EQ(oben.Top(), 2100) << art << c;
            EXPECT_EQ(unten.Top(), 6105) << art << c;
        }
        EXPECT_FALSE(f.hasControl("hn" + std::to_string(c), 18));
    }
    EXPECT_EQ(f.control("hn7", 3).Left(), 8475);
    EXPECT_EQ(f.control("rn0", 3).Width(), 555);
    EXPECT_EQ(f.control("rn5", 3).Width(), 615);
}

TEST_F(Statistikfenster, OpenedItIsInFrontAndFilled)
{
    ausRegeneingabe();
    StatistikOeffnen(p);
    EXPECT_EQ(vorn(), d.desktop().loadedForm("Starkreg"));
    // Agrees with u + w·ln T for T = 0,5: 10 + 5·(-0,693) = 6,53, shown as 6,5. Over 60 minutes,
    // 6,53 mm are 18,15 l/(s·ha), which gives the 18,2 in row 6.
    EXPECT_EQ(p.formular("Starkreg").control("hn0", 0).Caption(), "6,5");
    EXPECT_EQ(p.formular("Starkreg").control("rn0", 6).Caption(), "18,2");
    // The caller's field, noted before LetztesFeld becomes 16 for this window.
    EXPECT_EQ(p.blatt.LetztesFeldGemerkt, 15);
}

TEST_F(Statistikfenster, ZurueckGoesBackToTheRainEntryForm)
{
    ausRegeneingabe();
    p.regen.RegenArt = ruvo::RegenArtStatistik; // as the rain-entry form's opener has it
    StatistikOeffnen(p);
    p.regen.RegenArt = ruvo::RegenArtUW; // which that opener restores once the window is shown
    // Chosen before the menu item, because printing opens the printer dialog at once.
    d.choosePrinter("Standarddrucker");
    d.menu("Starkreg", "Tasten", 0);
    // Printing puts the statistics kind back although the opener had already restored its own, so
    // Zurück must not rely on RegenArt as it finds it.
    EXPECT_EQ(p.regen.RegenArt, ruvo::RegenArtStatistik);

    d.menu("Starkreg", "Tasten", 1);
    EXPECT_FALSE(d.desktop().isLoaded("Starkreg"));
    EXPECT_EQ(p.blatt.Fensterebene, 2);
    EXPECT_EQ(p.blatt.LetztesFeld, 15);
    EXPECT_EQ(p.blatt.AktuellesFormular, "NurEins");
    EXPECT_EQ(p.blatt.RueckkehrFormular, "NurEins");
    EXPECT_EQ(vorn(), d.desktop().loadedForm("NurEins"));
    // The kind is the caller's again, equal to RegenArtAktiv, and not the one printing left.
    EXPECT_EQ(p.regen.RegenArt, ruvo::RegenArtUW);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());

    // The next opening starts from the design again.
    StatistikOeffnen(p);
    EXPECT_EQ(p.formular("Starkreg").control("hn0", 0).Caption(), "6,5");
}

TEST_F(Statistikfenster, ZurueckGoesBackToTheProjectFormAndActivatesItsSheet)
{
    ausProjekt();
    p.blatt.AktivesBlatt = 7; // whatever it was, the return makes it the project sheet
    StatistikOeffnen(p);
    p.regen.RegenArt = ruvo::RegenArtStatistik;
    d.choosePrinter("Standarddrucker");
    d.menu("Starkreg", "Tasten", 0);

    d.menu("Starkreg", "Tasten", 1);
    EXPECT_FALSE(d.desktop().isLoaded("Starkreg"));
    EXPECT_EQ(p.blatt.Fensterebene, 1);
    EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattProjektformular);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(p.blatt.LetztesFeld, 21);
    EXPECT_EQ(vorn(), d.desktop().loadedForm("Versickerung"));
    // The sheet activation gives an empty project date today's date.
    EXPECT_EQ(p.formular("Versickerung").Fld(1).Text(), "21.12.2026");
    // As on the way back to the rain entry form, the caller's kind replaces the one set for the
    // statistics.
    EXPECT_EQ(p.regen.RegenArt, ruvo::RegenArtGaussKrueger);
    EXPECT_TRUE(d.unhandledErrors.empty());
}

TEST_F(Statistikfenster, ItComesBackToTheFrontOnlyWhileItIsInCharge)
{
    ausRegeneingabe();
    StatistikOeffnen(p);
    platform::Form *statistik = d.desktop().loadedForm("Starkreg");
    // At level 3 the statistics window is in charge, so activating the form behind it only brings
    // the statistics back to the front.
    d.activate("NurEins");
    EXPECT_EQ(vorn(), statistik);

    // Lowered by hand while the window stays loaded: what decides is the level, not whether
    // Starkreg is open.
    p.blatt.Fensterebene = 2;
    d.activate("NurEins");
    EXPECT_EQ(vorn(), d.desktop().loadedForm("NurEins"));
}

} // namespace
