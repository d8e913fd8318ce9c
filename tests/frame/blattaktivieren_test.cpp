#include "anlagenformulare.h"

#include "common/typen.h"
#include "frame/blattaktivieren.h"
#include "frame/formulardaten.h"
#include "frame/programm.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class Blattaktivierung : public testing::Test
{
protected:
    Blattaktivierung()
    {
        ruvo::FormulareAnmelden(p);
        anlagenformulare::VierAnmelden(d.desktop());
    }

    // What a facility form's "Versickerungsart" or "Zurück" does once its check has passed.
    void wechseln(int16_t blatt)
    {
        // The inputs must be taken over while the old form is still loaded and the old sheet
        // number still holds. Unloading first would lose what was typed.
        ruvo::EingabenUebernehmen(p);
        if (platform::Form *f = d.desktop().loadedForm(p.blatt.AktuellesFormular))
            f->Unload();
        p.blatt.AktivesBlatt = blatt;
        ruvo::BlattAktivieren(p);
    }
    // Activates a sheet without taking over inputs or unloading a form, as needed for a first
    // opening or when a form is to stay loaded.
    void oeffnen(int16_t blatt)
    {
        p.blatt.AktivesBlatt = blatt;
        ruvo::BlattAktivieren(p);
    }
    // Looks the current form up on each call, so after a switch the same index refers to a field
    // of the new form.
    platform::Control &feld(int i) { return p.aktuell().Fld(i); }

    // Declared before the program, which is built on its desktop. Members are constructed in this
    // order and destroyed in reverse, so the desktop outlives the program.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Blattaktivierung, FacilitySheetGetsItsRangesAndDialogTextsAndAFreshFilledForm)
{
    auto &pd = p.projekt;
    pd.AuText = "1200";
    pd.GrundwasserabstandText = "3,5";
    pd.KfText = "5E-4";
    pd.AuHerkunftText = "nach Flächenermittlung";
    pd.RegenQuelle = "Gauß-Krüger Koord.";
    pd.DwdStationText = "KOSTRA-DWD-2010R";
    pd.GKKoordinatenText = {"3500000", "5700000"};
    pd.MittelpunktOstWest = "1,2 km östlich";
    pd.MittelpunktNordSued = "0,8 km nördlich";
    p.blatt.AktuellesFormular = "Versickerung";
    p.formular("Versickerung").Show();
    // A leftover warning for the first activation to clear. The loop sets it again at its end, so
    // each of the six sheets has one to remove.
    p.bemessung.WarnungAktiv[3] = 1;

    // One row per facility sheet. The numbers are field indexes, and they differ because the same
    // entry, such as the origin of the area, sits in another field on each form.
    struct
    {
        int16_t blatt;
        const char *formular;
        int16_t letztes, erstesErgebnis, letztesErgebnis, auHerkunft, quelle, ostWest, nordSued;
        const char *art; // of the dialog titles
    } const faelle[] = {
        {1, "Fläche", 24, 18, 21, 17, 23, 22, 24, "Flächenversickerung"},
        {2, "Mulde", 29, 19, 25, 18, 26, 27, 28, "Muldenversickerung"},
        {3, "Rigole", 32, 22, 27, 21, 28, 29, 30, "Rigolenversickerung"},
        {4, "RigMul", 42, 32, 42, 26, 19, 17, 18, "Rigolen-Muldenversickerung"},
        {5, "Schacht", 33, 19, 25, 18, 27, 28, 29, "Schachtversickerung"},
        {6, "Becken", 42, 31, 42, 18, 26, 27, 28, "Beckenversickerung"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.formular);
        wechseln(f.blatt);

        const auto &b = p.blatt;
        EXPECT_EQ(b.LetztesFeld, f.letztes);
        EXPECT_EQ(b.LetztesFeldGemerkt, f.letztes);
        EXPECT_EQ(b.LetztesFeldDruck, f.letztes);
        EXPECT_EQ(b.ErgebnisFelder, (std::array<int16_t, 2>{f.erstesErgebnis, f.letztesErgebnis}));
        EXPECT_EQ(b.AuHerkunftFeld, f.auHerkunft);
        EXPECT_EQ(b.InterpoliertFeld, 14);
        EXPECT_EQ(b.AktuellesFormular, f.formular);
        EXPECT_EQ(b.RueckkehrFormular, f.formular);
        const auto &v = p.vorgaben;
        // The open title takes the plural: two blanks and the ending "en" turn
        // "Flächenversickerung" into "Übersicht gespeicherter  Flächenversickerungen". The save
        // title keeps the singular.
        EXPECT_EQ(v.OeffnenTitel, std::string("Übersicht gespeicherter  ") + f.art + "en");
        EXPECT_EQ(v.SpeichernTitel, std::string("Speichern der ") + f.art);
        EXPECT_EQ(v.DateiFilter, "Ruvo|*.vrs");
        EXPECT_EQ(v.DateiMuster, "*.vrs");
        EXPECT_EQ(v.ProjektEndung, ".vrs");
        EXPECT_EQ(p.bemessung.WarnungAktiv[3], 0);

        platform::Form &form = p.aktuell();
        EXPECT_EQ(d.desktop().childrenInZOrder().front(), &form);
        EXPECT_EQ(form.Left() + form.Top(), 0);
        // Eight fields are joined into one text, so a mismatch prints them together. Field 4 gets
        // the first of the two coordinates.
        EXPECT_EQ(feld(0).Text() + "|" + feld(1).Text() + "|" + feld(2).Text() + "|" +
                      feld(4).Text() + "|" + feld(f.auHerkunft).Text() + "|" +
                      feld(f.quelle).Text() + "|" + feld(f.ostWest).Text() + "|" +
                      feld(f.nordSued).Text(),
                  "1200|3,5|5E-4|3500000|nach Flächenermittlung|Gauß-Krüger Koord.|1,2 km "
                  "östlich|0,8 km nördlich");
        // The site copies are read-only, the inputs framed.
        for (int i = 3; i <= 11; ++i)
            EXPECT_FALSE(feld(i).Enabled() || feld(i).BorderStyle() == 1) << i;
        EXPECT_TRUE(feld(15).Enabled() && feld(15).BorderStyle() == 1);
        // A new form is emptied, except the shaft form.
        if (f.blatt >= 3) {
            EXPECT_EQ(feld(f.erstesErgebnis).Text(), f.blatt == 5 ? "Entwurf" : "");
        }
        p.bemessung.WarnungAktiv[3] = 1;
    }
    EXPECT_TRUE(d.unhandledErrors.empty());
}

// The project form stays loaded behind the swale form, with a text typed into field 0. Returning
// to sheet 0 must bring that same form forward, so the text shows whether it was emptied, refilled
// or made anew.
TEST_F(Blattaktivierung, ProjectSheetOnlyComesToTheFrontAndGetsADateWhenItHasNone)
{
    p.blatt.AktuellesFormular = "Versickerung";
    p.aktuell().Show();
    p.aktuell().Fld(0).setText("Hof");
    oeffnen(2);
    p.blatt.RueckkehrFormular = "Mulde";

    wechseln(0);

    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Versickerung");
    // The last-field numbers follow the project sheet, whereas the one for printing keeps the
    // swale's 29, as checked below.
    EXPECT_EQ(p.blatt.LetztesFeld, 21);
    EXPECT_EQ(p.blatt.LetztesFeldGemerkt, 21);
    EXPECT_EQ(p.blatt.InterpoliertFeld, 14);
    // Left as the facility sheet had them.
    EXPECT_EQ(p.blatt.ErgebnisFelder, (std::array<int16_t, 2>{19, 25}));
    EXPECT_EQ(p.blatt.AuHerkunftFeld, 18);
    EXPECT_EQ(p.blatt.LetztesFeldDruck, 29);
    EXPECT_EQ(p.blatt.RueckkehrFormular, "Mulde");
    EXPECT_EQ(p.vorgaben.OeffnenTitel, "Übersicht gespeicherter  Versickerungen");
    EXPECT_EQ(p.vorgaben.SpeichernTitel, "Speichern der Versickerungen");
    EXPECT_EQ(p.vorgaben.DateiFilter, "Versickerungen|*.vrs");
    // Neither emptied nor refilled.
    EXPECT_EQ(p.aktuell().Fld(0).Text(), "Hof");
    EXPECT_EQ(p.aktuell().Fld(1).Text(), "21.12.2026");

    // A date that is already there is kept when the sheet is activated again.
    p.aktuell().Fld(1).setText("03.02.2001");
    oeffnen(0);
    EXPECT_EQ(p.aktuell().Fld(1).Text(), "03.02.2001");
}

TEST_F(Blattaktivierung, EmptySurchargeFactorsGetTheDefaultOnlyOnceItIsSet)
{
    auto &pd = p.projekt;
    // No default factor is set yet, so the five factors stay empty.
    oeffnen(2);
    EXPECT_EQ(pd.FzMulde + pd.FzRigole + pd.FzRigMul + pd.FzSchacht + pd.FzBecken, "");
    EXPECT_EQ(feld(0).form().combo("FaktorFz").Text(), "");

    p.vorgaben.FzVorgabe = "1,2";
    pd.FzRigole = "1,15";
    // Switching from the swale to itself unloads and reopens the form. The joined text reads 1,20
    // for the swale, 1,15 kept for the trench because it was not empty, and 1,2 three times from
    // the default.
    wechseln(2);
    // The swale's "1,2" came back from its own factor box, which keeps the text it shows.
    EXPECT_EQ(pd.FzMulde + pd.FzRigole + pd.FzRigMul + pd.FzSchacht + pd.FzBecken,
              "1,201,151,21,21,2");
    EXPECT_EQ(p.aktuell().combo("FaktorFz").Text(), "1,20");
    ruvo::EingabenUebernehmen(p);
    EXPECT_EQ(pd.FzMulde, "1,20");

    // The area sheet and unknown sheets get only the defaults and the empty warning list.
    pd.FzMulde.clear();
    p.bemessung.WarnungAktiv[0] = 1;
    for (int16_t blatt : {int16_t(10), int16_t(7), int16_t(-1)}) {
        oeffnen(blatt);
        EXPECT_EQ(p.blatt.AktuellesFormular, "Mulde");
        EXPECT_EQ(p.blatt.LetztesFeld, 29);
    }
    EXPECT_EQ(pd.FzMulde, "1,2");
    EXPECT_EQ(p.bemessung.WarnungAktiv[0], 0);
}

// Field 16 holds another value on each kind: 12 on the swale, 10 on the area sheet, 0,8 on the
// trench. A store shared between the kinds would let one overwrite the other.
TEST_F(Blattaktivierung, ValuesOfEachFacilityKindSurviveSwitchesBetweenThem)
{
    oeffnen(2);
    feld(15).setText("0,2");
    feld(16).setText("12");
    feld(17).setText("150");
    p.aktuell().combo("FaktorFz").setText("1,15");
    wechseln(1);
    feld(15).setText("0,5");
    feld(16).setText("10");
    wechseln(3);
    feld(16).setText("0,8");
    // The round ends on sheet 1, so the check that follows reads the area form.
    for (int16_t blatt : {4, 5, 6, 3, 1})
        wechseln(blatt);
    EXPECT_EQ(feld(15).Text() + " " + feld(16).Text(), "0,5 10");
    wechseln(3);
    EXPECT_EQ(feld(16).Text(), "0,8");
    wechseln(2);
    EXPECT_EQ(feld(15).Text() + " " + feld(16).Text() + " " + feld(17).Text() + " " +
                  p.aktuell().combo("FaktorFz").Text(),
              "0,2 12 150 1,15");
    EXPECT_EQ(d.desktop().loadedForms().size(), 1u); // one facility form at a time
}

// No form is registered here. Activation must still set names and ranges, so the last sheet leaves
// "Becken" and 42, and raise no error. The joined "00" is a pipe count text of "0" for each of the
// two trench kinds.
TEST_F(Blattaktivierung, FormsThatAreNotThereAreSkippedQuietly)
{
    support::Driver leer;
    ruvo::Programm q{leer.desktop()};
    for (int16_t blatt : {0, 3, 4, 5, 6}) {
        q.blatt.AktivesBlatt = blatt;
        ruvo::BlattAktivieren(q);
    }
    EXPECT_EQ(q.blatt.AktuellesFormular, "Becken");
    EXPECT_EQ(q.blatt.LetztesFeld, 42);
    EXPECT_EQ(q.projekt.RohrAnzahlRigoleText + q.projekt.RohrAnzahlRigMulText, "00");
    EXPECT_TRUE(leer.desktop().loadedForms().empty());
    EXPECT_TRUE(leer.unhandledErrors.empty());
}

TEST(BlattaktivierungDerProgrammformulare, EverySheetOpensWhateverFormsThereAre)
{
    support::Driver d;
    ruvo::Programm p{d.desktop()};
    ruvo::FormulareAnmelden(p);
    p.projekt.AuText = "1200";
    p.vorgaben.FzVorgabe = "1,2";
    for (int16_t blatt : {1, 2, 3, 4, 5, 6, 2, 0}) {
        SCOPED_TRACE(blatt);
        ruvo::EingabenUebernehmen(p);
        if (platform::Form *f = d.desktop().loadedForm(p.blatt.AktuellesFormular))
            f->Unload();
        p.blatt.AktivesBlatt = blatt;
        ruvo::BlattAktivieren(p);
        if (blatt == 0)
            break; // the project form is only brought forward when it is open
        platform::Form *f = d.desktop().loadedForm(p.blatt.AktuellesFormular);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Fld(0).Text(), "1200");
        // Asserted first, because front() on an empty list is undefined.
        ASSERT_FALSE(d.desktop().childrenInZOrder().empty());
        EXPECT_EQ(d.desktop().childrenInZOrder().front(), f);
    }
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    // The area went into field 0 of each form and was taken over again at each switch, so it must
    // come out unchanged.
    EXPECT_EQ(p.projekt.AuText, "1200");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
}

} // namespace
