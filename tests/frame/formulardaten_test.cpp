/*
 * Checks how texts travel between the project data and the numbered fields of the current form, in
 * both directions. Filling writes the data into fields, combo boxes and buttons; taking over reads
 * the form back, and for the facility sheets the active sheet decides which values are read. Both
 * directions depend on p.blatt, which names the sheet, the form and its field ranges, so it must
 * be set before either is called. The facility forms also log the names of changed controls, which
 * lets a test check the order of filling as well as the texts.
 */
#include "anlagenformulare.h"
#include "stellvertreter.h"

#include "common/typen.h"
#include "frame/formulardaten.h"
#include "frame/programm.h"
#include "frame/projektdatei.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class Formulardaten : public testing::Test
{
protected:
    Formulardaten()
    {
        ruvo::FormulareAnmelden(p);
        // The forms get the address of the log, so a test reads from aenderungen which controls
        // were changed, in sequence.
        anlagenformulare::VierAnmelden(d.desktop(), &aenderungen);
    }

    // The current form of a facility sheet, as its activation leaves it before filling.
    void anlage(int16_t blatt, const std::string &formular, int16_t auHerkunftFeld)
    {
        // Last field and result range of sheets 1 to 6.
        static const std::array<std::array<int16_t, 3>, 7> bereiche = {{{0, 0, 0},
                                                                        {24, 18, 21},
                                                                        {29, 19, 25},
                                                                        {32, 22, 27},
                                                                        {42, 32, 42},
                                                                        {33, 19, 25},
                                                                        {42, 31, 42}}};
        // The sheet number is the row index, and row 0 only pads the table. Row 2, for example,
        // gives last field 29 and results 19 to 25; a number above 6 makes at() throw.
        const auto &[letztes, von, bis] = bereiche.at(static_cast<std::size_t>(blatt));
        p.blatt.AktivesBlatt = blatt;
        p.blatt.AktuellesFormular = formular;
        p.blatt.LetztesFeld = p.blatt.LetztesFeldGemerkt = p.blatt.LetztesFeldDruck = letztes;
        p.blatt.ErgebnisFelder = {von, bis};
        // The field for the origin of the area differs between sheets: the tests pass 18 for
        // Mulde, Schacht and Becken, 21 for Rigole and 26 for RigMul.
        p.blatt.AuHerkunftFeld = auHerkunftFeld;
        p.blatt.InterpoliertFeld = 14;
        // The form is fetched before the log is cleared, so that changes logged up to this point
        // do not count as part of the filling.
        p.aktuell();
        aenderungen.clear();
    }
    platform::Control &feld(int i) { return p.aktuell().Fld(i); }
    platform::Control &kombi(const char *name) { return p.aktuell().combo(name); }

    // The order of declaration matters: p is built on d's desktop, so d must be constructed first
    // and outlive it.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
    std::vector<std::string> aenderungen;
};

TEST_F(Formulardaten, ProjectFormIsFilledFromTheDataAndSetsItsInterpolationButtons)
{
    // Each case gives the interpolation text, the rain source, the two button states expected
    // afterwards and whether the location fields end up empty.
    struct
    {
        const char *interpoliert;
        const char *quelle;
        bool jaNachher, neinNachher;
        bool ortGeleert;
    } const faelle[] = {
        {"ja", "Gauß-Krüger Koord.", true, false, false},
        {"nein", "Geograf. Koord.", false, true, false},
        {"0", "Gauß-Krüger Koord.", false, true, false}, // left as they were
        // The rain file empties the location again; the buttons follow the text all the same.
        {"ja", "aus Datei", true, false, true},
    };
    // The form's own reaction to its buttons is not this procedure's.
    stellvertreter::ProjektformularAnmelden(d.desktop());
    p.blatt.AktuellesFormular = "Versickerung";
    p.blatt.RegenQuelleFeld = 18;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.quelle);
        // Every case starts with the second button pressed. A "ja" therefore has to move the
        // choice, while "0" has to leave it where it is.
        p.aktuell().Knopf(1).setValue(true);
        std::vector<std::string> daten;
        // Each field gets a text with its own index, so a value put into the wrong field shows up
        // as, say, F12 in field 13.
        for (int i = 0; i <= 21; ++i)
            daten.push_back("F" + std::to_string(i));
        // Fields 14 and 18 steer the procedure, so they carry the case's real texts instead of an
        // index text.
        daten[14] = f.interpoliert;
        daten[18] = f.quelle;
        auto &pd = p.projekt;
        pd.Projektname = daten[0], pd.Projektdatum = daten[1], pd.Projektbemerkung = daten[2];
        pd.DwdStationText = daten[3];
        pd.GKKoordinatenText = {daten[4], daten[5]};
        pd.GeoKoordinatenText = {daten[6], daten[7], daten[8], daten[9], daten[10], daten[11]};
        pd.RasterHorizontal = daten[12], pd.RasterVertikal = daten[13];
        pd.RaeumlichInterpoliert = daten[14], pd.AuText = daten[15];
        pd.GrundwasserabstandText = daten[16], pd.AuHerkunftText = daten[17];
        pd.RegenQuelle = daten[18], pd.MittelpunktOstWest = daten[19];
        pd.MittelpunktNordSued = daten[20], pd.KfText = daten[21];

        ruvo::ProjektformularFuellen(p);

        for (int i = 0; i <= 21; ++i) {
            // The fields that belong to the location: coordinates, grid and interpolation (4 to
            // 14) and the grid centre (19 and 20). With "aus Datei" field 12 is empty while field
            // 15 still holds F15.
            const bool ort = (i >= 4 && i <= 14) || i == 19 || i == 20;
            EXPECT_EQ(feld(i).Text(), ort && f.ortGeleert ? "" : daten[i]) << i;
        }
        EXPECT_EQ(p.aktuell().Knopf(0).Value(), f.jaNachher);
        EXPECT_EQ(p.aktuell().Knopf(1).Value(), f.neinNachher);
    }
}

TEST_F(Formulardaten, OnlyTheProjectFormsReturnTakesTheGridCentreTexts)
{
    p.blatt.AktuellesFormular = "Versickerung";
    // The form's texts differ from the grid centre in the data, so it is visible which side wins
    // after each call.
    for (int i = 0; i <= 21; ++i)
        feld(i).setText("F" + std::to_string(i));
    auto &pd = p.projekt;
    pd.MittelpunktOstWest = "1 km östlich";
    pd.MittelpunktNordSued = "2 km südlich";

    ruvo::ProjektdatenUebernehmen(p);
    // The six geographic coordinates start at field 6, so index 5 comes from field 11.
    EXPECT_EQ(pd.Projektname + pd.DwdStationText + pd.GeoKoordinatenText[5] + pd.AuText +
                  pd.AuHerkunftText + pd.RegenQuelle + pd.KfText,
              "F0F3F11F15F17F18F21");
    EXPECT_EQ(pd.MittelpunktOstWest + pd.MittelpunktNordSued, "1 km östlich2 km südlich");

    // The second way back reads fields 19 and 20 too, and overwrites the centre that the first
    // call had kept.
    ruvo::ProjektdatenMerken(p);
    EXPECT_EQ(pd.MittelpunktOstWest + pd.MittelpunktNordSued, "F19F20");
}

TEST_F(Formulardaten, SwaleFormShowsTheSiteAndTakesBackOnlyWhatItMayChange)
{
    auto &pd = p.projekt;
    pd.AuText = "1200";
    pd.GrundwasserabstandText = "3,5";
    pd.KfText = "5E-4";
    pd.AuHerkunftText = "ohne genaue Flächenermittlung";
    pd.RegenQuelle = "Geograf. Koord.";
    pd.DwdStationText = "KOSTRA-DWD-2010R";
    pd.GeoKoordinatenText = {"9", "30", "0", "51", "15", "0"};
    pd.RaeumlichInterpoliert = "ja";
    // One decimal on purpose: the combo box shows "1,20", and taking the form back stores that
    // longer text in the project.
    pd.FzMulde = "1,2";
    pd.SickerflaecheMuldeText = "150";
    anlage(ruvo::BlattMulde, "Mulde", 18);

    ruvo::AnlagenformularFuellen(p);
    EXPECT_EQ(feld(0).Text() + "|" + feld(1).Text() + "|" + feld(2).Text() + "|" + feld(3).Text() +
                  "|" + feld(9).Text() + "|" + feld(14).Text() + "|" + feld(17).Text() + "|" +
                  feld(18).Text() + "|" + feld(26).Text(),
              "1200|3,5|5E-4|KOSTRA-DWD-2010R|51|ja|150|ohne genaue "
              "Flächenermittlung|Geograf. Koord.");
    EXPECT_EQ(kombi("FaktorFz").Text(), "1,20");

    // The display copies are the project form's to change.
    for (int i : {1, 2, 3, 26, 27, 28})
        feld(i).setText("geändert");
    // These three fields do go back into the project: the area, its origin and the infiltration
    // area.
    feld(0).setText("900");
    feld(18).setText("nach Flächenermittlung");
    feld(17).setText("");
    ruvo::EingabenUebernehmen(p);
    EXPECT_EQ(pd.GrundwasserabstandText + pd.KfText + pd.DwdStationText + pd.RegenQuelle,
              "3,55E-4KOSTRA-DWD-2010RGeograf. Koord.");
    EXPECT_EQ(pd.AuText + " " + pd.AuHerkunftText + " " + pd.GeoKoordinatenText[3] + " " +
                  pd.RaeumlichInterpoliert + " " + pd.FzMulde,
              "900 nach Flächenermittlung 51 ja 1,20");
    // An emptied field is taken over as empty; the old "150" does not survive and no "0" is put in
    // its place.
    EXPECT_EQ(pd.SickerflaecheMuldeText, "");
}

TEST_F(Formulardaten, ShaftAndBasinFillTheirTypesInTheirOwnOrder)
{
    auto &pd = p.projekt;
    // The leading blanks here and in the next value test trimming: the fields show "5E-4" and
    // "1,5".
    pd.KfFilterText = "  5E-4";
    pd.ZulaufsohleText = " 1,5";
    pd.SchachtartText = "Schacht Typ B";
    pd.FzSchacht = "1,15";
    anlage(ruvo::BlattSchacht, "Schacht", 18);
    ruvo::AnlagenformularFuellen(p);
    // Comparing the whole log pins the sequence: a reordered assignment fails even if every field
    // ends up with the right text.
    EXPECT_EQ(aenderungen,
              (std::vector<std::string>{
                  "Fld(0)",     "Fld(1)",  "Fld(3)",  "Fld(4)",  "Fld(5)",  "Fld(6)",  "Fld(7)",
                  "Fld(8)",     "Fld(9)",  "Fld(10)", "Fld(11)", "Fld(12)", "Fld(13)", "Fld(14)",
                  "Fld(18)",    "Fld(27)", "Fld(2)",  "Fld(15)", "Fld(16)", "Fld(17)", "FaktorFz",
                  "Schachtart", "Fld(26)", "Fld(28)", "Fld(29)", "Fld(30)", "Fld(31)", "Fld(32)"}));
    EXPECT_EQ(feld(26).Text() + " " + feld(30).Text() + " " + kombi("Schachtart").Text(),
              "5E-4 1,5 Schacht Typ B");
    EXPECT_EQ(pd.KfFilterText, "  5E-4"); // until the form is taken back
    ruvo::EingabenUebernehmen(p);
    // The filter value comes back from the field, so the project now holds it without the blanks.
    EXPECT_EQ(pd.KfFilterText + " " + pd.FzSchacht, "5E-4 1,15");

    pd.BeckenartText = "Nein, Beckensohle ist 20 % durchlässig";
    pd.FzBecken = "";
    anlage(ruvo::BlattBecken, "Becken", 18);
    ruvo::AnlagenformularFuellen(p);
    // Only the last ten entries are compared by name. The log has 26, so 16 changes come before
    // them, as many as precede Fld(2) on the shaft form.
    const std::vector<std::string> ende(aenderungen.end() - 10, aenderungen.end());
    EXPECT_EQ(ende,
              (std::vector<std::string>{"Fld(2)", "Fld(15)", "Fld(16)", "Fld(17)", "Fld(29)",
                                        "Fld(30)", "Fld(27)", "Fld(28)", "FaktorFz", "Beckenart"}));
    EXPECT_EQ(aenderungen.size(), 26u);
    EXPECT_EQ(kombi("FaktorFz").Text(), ""); // an empty factor stays empty
    EXPECT_EQ(kombi("Beckenart").Text(), "Nein, Beckensohle ist 20 % durchlässig");
}

TEST_F(Formulardaten, PipeFieldsTakeInputOnlyWithPipes)
{
    // The fields stay locked for an empty count and for "0". Other text opens them, even "zwei",
    // so the count need not be a number.
    struct
    {
        int16_t blatt;
        const char *formular;
        const char *anzahl;
        bool frei;
    } const faelle[] = {
        {ruvo::BlattRigole, "Rigole", "", false}, {ruvo::BlattRigole, "Rigole", "0", false},
        {ruvo::BlattRigole, "Rigole", "2", true}, {ruvo::BlattRigole, "Rigole", "zwei", true},
        {ruvo::BlattRigMul, "RigMul", "", false}, {ruvo::BlattRigMul, "RigMul", "1", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.formular) + " " + f.anzahl);
        const bool rigole = f.blatt == ruvo::BlattRigole;
        // A reference into the project data, because filling itself changes this value and the
        // result is checked below.
        std::string &anzahl =
            rigole ? p.projekt.RohrAnzahlRigoleText : p.projekt.RohrAnzahlRigMulText;
        anzahl = f.anzahl;
        // Unloading makes the next case start with a new form; otherwise fields opened for "2"
        // could still be open in a later case.
        if (platform::Form *alt = d.desktop().loadedForm(f.formular))
            alt->Unload();
        anlage(f.blatt, f.formular, rigole ? 21 : 26);

        ruvo::AnlagenformularFuellen(p);

        EXPECT_EQ(feld(rigole ? 31 : 27).Text(), f.anzahl);
        // An empty count becomes "0" in the project, although the field on the form still shows it
        // empty.
        EXPECT_EQ(anzahl, *f.anzahl ? f.anzahl : "0");
        // A field counts as open only if it is enabled and has border style 1; for a locked one,
        // at least one of the two must be missing.
        for (int i : rigole ? std::vector<int>{19, 20} : std::vector<int>{28, 29, 30})
            EXPECT_EQ(feld(i).Enabled() && feld(i).BorderStyle() == 1, f.frei) << i;
    }
}

TEST_F(Formulardaten, TakingOverResetsWhatTheFormCannotGive)
{
    // A form that lacks some of the controls its sheet reads.
    anlagenformulare::Anmelden(d.desktop(), {"Luecken", 33, {}, {4, 14, 16, 17, 25, 29}, {}});
    auto &pd = p.projekt;
    // Puts "alt" everywhere before each round, so that a value reset to "0", one emptied and one
    // kept can be told apart.
    const auto setzen = [&] {
        pd.GKKoordinatenText[0] = pd.RaeumlichInterpoliert = "alt";
        pd.EntleerungszeitMaxMuldeText = pd.FzMulde = pd.SohlenbreiteBeckenText = "alt";
        pd.EntleerungszeitMaxRigMulText = pd.FzBecken = pd.ReserveRigMulText = "alt";
    };
    setzen();
    anlage(ruvo::BlattMulde, "Luecken", 18);
    ruvo::EingabenUebernehmen(p);
    // Two joined values, each reset to "0".
    EXPECT_EQ(pd.GKKoordinatenText[0] + pd.RaeumlichInterpoliert, "00");
    EXPECT_EQ(pd.EntleerungszeitMaxMuldeText + "|" + pd.FzMulde, "0|0");

    setzen();
    // Only the sheet number changes and the form stays Luecken, so the same gaps are now read by
    // the rules of another sheet. Here the missing values become empty, not "0".
    p.blatt.AktivesBlatt = ruvo::BlattBecken;
    ruvo::EingabenUebernehmen(p);
    EXPECT_EQ(pd.SohlenbreiteBeckenText + pd.FzBecken, "");

    setzen();
    // Set to a value other than zero, so that the reset by the take-over is visible.
    p.bemessung.WasseraustrittMuldenRigoleWert = 7;
    p.blatt.AktivesBlatt = ruvo::BlattRigMul;
    ruvo::EingabenUebernehmen(p);
    EXPECT_EQ(pd.EntleerungszeitMaxRigMulText, "alt"); // read from a missing field: kept
    EXPECT_EQ(*ruvo::Projektzeilen(pd)[88], "0");      // line 89 of a saved project
    EXPECT_EQ(p.bemessung.WasseraustrittMuldenRigoleWert, 0);

    // Outside the facility sheets nothing is taken.
    setzen();
    // The project form's sheet number takes the way out without reading, so "alt" must remain.
    p.blatt.AktivesBlatt = ruvo::BlattProjektformular;
    ruvo::EingabenUebernehmen(p);
    EXPECT_EQ(pd.GKKoordinatenText[0], "alt");
}

} // namespace
