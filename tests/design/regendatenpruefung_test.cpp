/*
 * Tests whether RegendatenPruefen accepts the rain source in effect, which it reports as 1 or 0 in
 * PruefungOk, with an error box on refusal. The fixture registers the forms, makes the project
 * form current and fills its coordinate fields 4 to 11. The tests then vary the active source, the
 * source text on the form and the data behind it, and hand over to pruefen, which runs the check
 * and compares flag and box. The last test calls the check directly, since there an exception is
 * expected.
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
        // The forms are registered before the loop below, which reaches the current form through
        // the name set in AktuellesFormular.
        FormulareAnmelden(p);
        p.blatt.AktuellesFormular = "Versickerung";
        for (int i = 4; i <= 11; ++i)
            p.aktuell().Fld(i).setText("1");
    }

    // d must stay declared before p: members are initialised in the order of declaration, and p is
    // built from d's desktop.
    support::Driver d;
    Programm p;
};

void pruefen(support::Driver &d, Programm &p, int16_t ergebnis, const std::string &wie)
{
    d.clearMessages();
    // 5 is neither result, so a check that returns without setting the flag fails for 0 and for 1.
    p.bemessung.PruefungOk = 5;
    RegendatenPruefen(p);
    EXPECT_EQ(p.bemessung.PruefungOk, ergebnis) << wie;
    const std::vector<std::string> meldung =
        ergebnis ? std::vector<std::string>{}
                 : std::vector<std::string>{"unvollständige Regendaten."};
    EXPECT_EQ(d.messageTexts(), meldung) << wie;
    // EXPECT_EQ does not stop the function, so if an expected box is missing, this guard keeps
    // messages()[0] from reading an empty list.
    if (!d.messages().empty()) {
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
    }
}

const std::string Datei = "aus Datei", GK = "Gauß-Krüger Koord.", Geo = "Geograf. Koord.";

// The source in effect passes only when the project names it in field 18 and what it needs is
// there: rain that nothing on the form names is refused like no rain.
TEST_F(Regendaten, TheSourceInEffectMustBeTheNamedOneAndNameWhereItsDataComeFrom)
{
    struct Fall
    {
        const char *wie;
        int16_t art;
        std::string quelle; // the text of field 18
        std::string regendatei;
        int leeresFeld; // -1: none
        std::string leer;
        int16_t ergebnis;
    };
    // Coordinates are tested for being there, not for being numbers: "abc" in field 5 passes, two
    // blanks do not. Only the fields of the source in effect count, so an empty field 4 stops
    // Gauss-Krueger but not the geographic source. The source text must match exactly, as "aus
    // datei" is refused.
    for (const Fall &f : std::vector<Fall>{
             {"no source", RegenArtKeine, "", "x.str", -1, "", 0},
             {"nothing chosen, no file", RegenArtUnbestimmt, "", "", -1, "", 0},
             {"nothing chosen, a file the project does not name", RegenArtUnbestimmt, "", "c/x.str",
              -1, "", 0},
             {"nothing chosen beneath a named file", RegenArtUnbestimmt, Datei, "c/x.str", -1, "",
              0},
             {"a file of blanks", RegenArtDatei, Datei, "   ", -1, "", 0},
             {"a file", RegenArtDatei, Datei, "x.str", -1, "", 1},
             {"a file the project does not name", RegenArtDatei, "", "x.str", -1, "", 0},
             {"a file beneath a coordinate source", RegenArtDatei, GK, "x.str", -1, "", 0},
             {"a source text in other letters", RegenArtDatei, "aus datei", "x.str", -1, "", 0},
             {"Hochwert of blanks", RegenArtGaussKrueger, GK, "", 5, "  ", 0},
             {"Hochwert no number", RegenArtGaussKrueger, GK, "", 5, "abc", 1},
             {"Rechtswert empty", RegenArtGaussKrueger, GK, "", 4, "", 0},
             {"Gauss-Krueger the project does not name", RegenArtGaussKrueger, "", "", -1, "", 0},
             {"Gauss-Krueger beneath the geographic source", RegenArtGaussKrueger, Geo, "", -1, "",
              0},
             {"geographic complete", RegenArtGeographisch, Geo, "", -1, "", 1},
             {"seconds of latitude empty", RegenArtGeographisch, Geo, "", 11, "", 0},
             {"geographic source ignores Gauss-Krueger", RegenArtGeographisch, Geo, "", 4, "", 1},
             {"geographic beneath a file", RegenArtGeographisch, Datei, "x.str", -1, "", 0},
             // A series typed on the rain-entry form is no source the project names.
             {"typed kind", RegenArtKostra, "", "", 4, "", 0},
             {"typed u and w", RegenArtUW, "", "", 9, "", 0},
             {"typed depths beneath a named file", RegenArtHoehen, Datei, "x.str", -1, "", 0},
             {"typed intensities beneath coordinates", RegenArtSpenden, GK, "", -1, "", 0},
         }) {
        // All cases use the same form, so the field that the previous case emptied is filled again
        // first; the case's own blank has to be written after this loop.
        for (int i = 4; i <= 11; ++i)
            p.aktuell().Fld(i).setText("1");
        // Written for an empty text too, since otherwise the source named by the case before would
        // remain.
        p.aktuell().Fld(18).setText(f.quelle);
        if (f.leeresFeld >= 0)
            p.aktuell().Fld(f.leeresFeld).setText(f.leer);
        p.regen.RegenArtAktiv = f.art;
        p.projekt.Regendatei = f.regendatei;
        pruefen(d, p, f.ergebnis, f.wie);
    }
}

// Each facility form names the source in a field of its own; field 18 is an input on some.
TEST_F(Regendaten, AFacilityFormIsJudgedByItsOwnRainSourceField)
{
    struct Form
    {
        int16_t blatt;
        const char *name;
        int quelle;
    };
    for (const Form &f : std::vector<Form>{{BlattFlaeche, "Fläche", 23},
                                           {BlattMulde, "Mulde", 26},
                                           {BlattRigole, "Rigole", 28},
                                           {BlattRigMul, "RigMul", 19},
                                           {BlattSchacht, "Schacht", 27},
                                           {BlattBecken, "Becken", 26}}) {
        p.blatt.AktivesBlatt = f.blatt;
        p.blatt.AktuellesFormular = f.name;
        // The fixture filled these fields on the project form only; without them here the
        // coordinates could be missing and the first run would not show the effect of the source
        // field.
        for (int i = 4; i <= 11; ++i)
            p.aktuell().Fld(i).setText("1");
        p.regen.RegenArtAktiv = RegenArtGaussKrueger;
        p.aktuell().Fld(f.quelle).setText(GK);
        pruefen(d, p, 1, f.name);
        // Nothing but this field changes between the two runs, so the switch from 1 to 0 ties the
        // verdict to the index given for the form, such as 23 for "Fläche".
        p.aktuell().Fld(f.quelle).setText("");
        pruefen(d, p, 0, f.name);
    }
}

TEST_F(Regendaten, ACurrentFormWithoutTheFieldsRaisesTheErrorToTheCaller)
{
    p.blatt.AktuellesFormular = "Startblatt";
    p.regen.RegenArtAktiv = RegenArtGaussKrueger;
    // The missing fields are not reported as incomplete rain data: the error leaves
    // RegendatenPruefen and no box is shown, so a caller has to expect the exception besides the
    // flag.
    EXPECT_THROW(RegendatenPruefen(p), platform::RuntimeError);
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
