/*
 * Runs RegendatenPruefen against a real form and compares what it leaves behind: the flag
 * PruefungOk and the message boxes the driver recorded. The fixture builds a program on the
 * driver's desktop and fills the fields 4 to 11, so a test only has to spoil the one input it is
 * about. A table of cases covers the kinds of rain source, and a separate test covers a form that
 * lacks the fields.
 */
#include "support/driver.h"

#include "common/typen.h"
#include "design/regendatenpruefung.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ruvo;

class Regendaten : public ::testing::Test
{
protected:
    Regendaten()
        : p(d.desktop())
    {
        FormulareAnmelden(p);
        p.blatt.AktuellesFormular = "Versickerung";
        for (int i = 4; i <= 11; ++i)
            p.aktuell().Fld(i).setText("1");
    }

    // Must stand before p: members are constructed in the order of their declaration, and p takes
    // the desktop of d.
    support::Driver d;
    Programm p;
};

TEST_F(Regendaten, TheSourceInEffectMustNameWhereItsDataComeFrom)
{
    struct Fall
    {
        const char *wie;
        int16_t art;
        std::string regendatei;
        int leeresFeld; // -1: none
        std::string leer;
        int16_t ergebnis;
    };
    for (const Fall &f : std::vector<Fall>{
             {"no source", RegenArtKeine, "x.str", -1, "", 0},
             {"nothing chosen, no file", RegenArtUnbestimmt, "", -1, "", 0},
             {"nothing chosen, a file", RegenArtUnbestimmt, "c/x.str", -1, "", 1},
             {"a file of blanks", RegenArtDatei, "   ", -1, "", 0},
             {"a file", RegenArtDatei, "x.str", -1, "", 1},
             {"Hochwert of blanks", RegenArtGaussKrueger, "", 5, "  ", 0},
             {"Hochwert no number", RegenArtGaussKrueger, "", 5, "abc", 1},
             {"Rechtswert empty", RegenArtGaussKrueger, "", 4, "", 0},
             {"geographic complete", RegenArtGeographisch, "", -1, "", 1},
             {"seconds of latitude empty", RegenArtGeographisch, "", 11, "", 0},
             {"geographic source ignores Gauss-Krueger", RegenArtGeographisch, "", 4, "", 1},
             {"typed kind", RegenArtKostra, "", 4, "", 1},
             {"typed u and w", RegenArtUW, "", 9, "", 1},
         }) {
        d.clearMessages();
        // Undoes the field emptied by an earlier case. Otherwise field 11, emptied for the
        // latitude case, would still be empty in the next geographic case, which expects 1.
        for (int i = 4; i <= 11; ++i)
            p.aktuell().Fld(i).setText("1");
        if (f.leeresFeld >= 0)
            p.aktuell().Fld(f.leeresFeld).setText(f.leer);
        p.regen.RegenArtAktiv = f.art;
        p.projekt.Regendatei = f.regendatei;
        // Neither 0 nor 1, so a check that leaves the flag unset fails in every case.
        p.bemessung.PruefungOk = 5;
        RegendatenPruefen(p);
        EXPECT_EQ(p.bemessung.PruefungOk, f.ergebnis) << f.wie;
        const std::vector<std::string> meldung =
            f.ergebnis ? std::vector<std::string>{}
                       : std::vector<std::string>{"unvollständige Regendaten."};
        EXPECT_EQ(d.messageTexts(), meldung) << f.wie;
        if (!d.messages().empty()) {
            EXPECT_EQ(d.messages()[0].title, "Fehler");
            EXPECT_EQ(d.messages()[0].style, 16);
        }
    }
}

TEST_F(Regendaten, ACurrentFormWithoutTheFieldsRaisesTheErrorToTheCaller)
{
    p.blatt.AktuellesFormular = "Startblatt";
    // A kind whose check reads the fields, so that the missing controls matter.
    p.regen.RegenArtAktiv = RegenArtGaussKrueger;
    EXPECT_THROW(RegendatenPruefen(p), platform::RuntimeError);
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
