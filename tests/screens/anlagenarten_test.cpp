/*
 * Drives the facility forms the way a user would and checks what sets one form apart from another:
 * limits on single fields, fields switched by a pipe count or shaft type, and inputs that empty
 * the results on the form and on the printed page. A test opens a form, types or chooses a value
 * and reads back field state, message boxes or the last page. Values in the project data are put
 * there before the form opens, since opening fills the fields from them. Message boxes collect in
 * the driver until cleared, which matters where one test runs several cases.
 */
#include "anlagenformular_fixture.h"

#include "common/typen.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace anlagenformular;

class Eigenheiten : public Formular
{
protected:
    // Text, enabled and border of the fields.
    std::vector<std::string> zustand(const std::vector<int> &felder)
    {
        // One string a field, such as "2|an|1" for the text 2, enabled, border style 1; a locked
        // empty field reads "|aus|0". Border and enabling change together in the cases below, so
        // both are compared at once.
        std::vector<std::string> z;
        for (int i : felder)
            z.push_back(text(i) + (feld(i).Enabled() ? "|an|" : "|aus|") +
                        std::to_string(feld(i).BorderStyle()));
        return z;
    }
    void typB()
    {
        d.choose(kombi("Schachtart"), "Schacht Typ B");
        d.clearMessages();
    }
};

// Each form's own limits when a field is left: the value, typed, then Tab.
TEST_F(Eigenheiten, OwnLimitsOnLeavingAField)
{
    const std::string nM = "Regenhäufigkeit der Mulde n_M < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.";
    const std::string nR = "Regenhäufigkeit der Rigole n_R < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.";
    const std::string kfF = "k_f der Filterschicht > der zulässige k_f Filter =0,001.";
    struct Fall
    {
        // The pairs mark the limits: 3 minutes pass and 2 do not, n_M = 0,1 passes and 0,05 does
        // not, the filter's k_f = 0,001 passes and 0,0011 does not, so the limit value itself is
        // allowed.
        int16_t blatt;
        int feld;
        std::string eingabe;
        std::string meldung; // empty: passes
    } const faelle[] = {
        {ruvo::BlattFlaeche, 16, "3", ""},
        {ruvo::BlattFlaeche, 16, "2", "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten."},
        {ruvo::BlattRigole, 18, "1", ""},
        {ruvo::BlattRigole, 18, "0", "Speicherkoeffizient des Füllmaterials s_R = 0."},
        {ruvo::BlattRigole, 18, "1,5", "Speicherkoeffizient des Füllmaterials s_R > 1."},
        {ruvo::BlattRigMul, 15, "0,1", ""},
        {ruvo::BlattRigMul, 15, "0,05", nM},
        {ruvo::BlattRigMul, 16, "0,05", nR},
        {ruvo::BlattRigMul, 23, "0", "Speicherkoeffizient des Füllmaterials s_R = 0."},
        {ruvo::BlattRigMul, 23, "1,5", "Speicherkoeffizient des Füllmaterials s_R > 1."},
        {ruvo::BlattRigMul, 24, "1E-3", ""},
        {ruvo::BlattRigMul, 24, "2", "Durchlässigkeitsbeiwert k_f,M > 1."},
        {ruvo::BlattRigMul, 24, "0", "Durchlässigkeitsbeiwert k_f,M = 0."},
        {ruvo::BlattSchacht, 26, "0,001", ""},
        {ruvo::BlattSchacht, 26, "1E-4", ""},
        {ruvo::BlattSchacht, 26, "0,0011", kfF},
        {ruvo::BlattSchacht, 26, "0", "k_f der Filterschicht  = 0."},
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        // The filter field 26 is locked under type A, the type a new shaft form starts with.
        if (fall.blatt == ruvo::BlattSchacht)
            typB();
        eingeben(fall.feld, fall.eingabe);
        // The check runs when the field is left, so Tab is what brings up the message.
        d.tab();
        const std::string wo =
            f().name() + " Fld(" + std::to_string(fall.feld) + ") " + fall.eingabe;
        if (fall.meldung.empty()) {
            EXPECT_TRUE(d.messages().empty()) << wo;
            EXPECT_EQ(text(fall.feld), fall.eingabe) << wo;
        } else {
            // A refusal has three parts: exactly one box, the field emptied, and the focus back in
            // it in spite of the Tab.
            EXPECT_EQ(boxen(), std::vector<std::string>{fehler(fall.meldung)}) << wo;
            EXPECT_EQ(text(fall.feld), "") << wo;
            EXPECT_TRUE(hatFokus(feld(fall.feld))) << wo;
        }
        d.clearMessages();
    }
}

// The pipe count switches the pipe fields; the swale-trench's throttle goes with them only
// when the count is 0.
TEST_F(Eigenheiten, PipeCountSwitchesThePipeFields)
{
    struct Fall
    {
        int16_t blatt;
        int anzahl;
        std::vector<int> rohre;
        // Expected states for the count 0, 2 and empty. Count 0 also locks the swale-trench's
        // throttle, field 30; an empty count locks the two diameters but leaves the throttle open,
        // hence "0|an|1" as the last entry.
        std::vector<std::string> ohne, mitZwei, leer;
    } const faelle[] = {
        {ruvo::BlattRigole,
         31,
         {19, 20},
         {"0|aus|0", "0|aus|0"},
         {"0|an|1", "0|an|1"},
         {"0|aus|0", "0|aus|0"}},
        {ruvo::BlattRigMul,
         27,
         {28, 29, 30},
         {"0|aus|0", "0|aus|0", "0|aus|0"},
         {"0|an|1", "0|an|1", "0|an|1"},
         {"0|aus|0", "0|aus|0", "0|an|1"}},
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        // The switch follows the typing at once, without leaving the field. Locked fields read 0
        // and stay at 0 when the count 2 opens them again.
        eingeben(fall.anzahl, "0");
        EXPECT_EQ(zustand(fall.rohre), fall.ohne) << f().name();
        eingeben(fall.anzahl, "2");
        EXPECT_EQ(zustand(fall.rohre), fall.mitZwei) << f().name();
        eingeben(fall.anzahl, "");
        d.tab();
        EXPECT_EQ(zustand(fall.rohre), fall.leer) << f().name();
        EXPECT_TRUE(d.messages().empty());
    }
}

// Tab goes from the pipe count through the pipe's inner and outer diameter, then the throttle.
TEST_F(Eigenheiten, TabFollowsThePipeRowsInTheirOrder)
{
    struct Fall
    {
        int16_t blatt;
        std::vector<int> reihenfolge;
    } const faelle[] = {
        {ruvo::BlattRigole, {31, 19, 20}},
        {ruvo::BlattRigMul, {27, 28, 29, 30}},
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        eingeben(fall.reihenfolge[0], "2");
        std::vector<int> erreicht = {fall.reihenfolge[0]};
        for (std::size_t i = 1; i < fall.reihenfolge.size(); ++i) {
            d.tab();
            erreicht.push_back(d.desktop().focus()->index());
        }
        EXPECT_EQ(erreicht, fall.reihenfolge) << f().name();
        // d_a typed after d_i lands in d_a.
        d.focus(feld(fall.reihenfolge[1]));
        d.type(feld(fall.reihenfolge[1]), "100");
        d.tab();
        d.type(*d.desktop().focus(), "110");
        EXPECT_EQ(text(fall.reihenfolge[2]), "110") << f().name();
    }
}

// Opening has to apply the switching to the loaded count as well, not just to a typed one;
// otherwise the stored diameters would sit in locked fields.
TEST_F(Eigenheiten, ReopenedTrenchEnablesThePipesOfAStoredCount)
{
    p.projekt.RohrAnzahlRigoleText = "2";
    p.projekt.RohrInnendurchmesserRigoleText = "100";
    p.projekt.RohrAussendurchmesserRigoleText = "110";
    oeffnen(ruvo::BlattRigole);
    EXPECT_EQ(zustand({31, 19, 20}), (std::vector<std::string>{"2|an|1", "100|an|1", "110|an|1"}));
}

TEST_F(Eigenheiten, SwaleTrenchFrequenciesEmptyTheResultsWhoeverWritesThem)
{
    oeffnen(ruvo::BlattRigMul);
    for (int i : {15, 16}) {
        ergebnisseSetzen("x");
        // 1000 is none of the field numbers used here, so the write counts as the program's own
        // and not as typing into the current field.
        p.blatt.AktFeld = 1000;
        feld(i).setText("0,2");
        EXPECT_EQ(ergebnisse(), alle("")) << i;
    }
    // Any other field written by the program leaves them.
    ergebnisseSetzen("x");
    feld(20).setText("100");
    EXPECT_EQ(ergebnisse(), alle("x"));
}

// The outlet area on the printed page belongs to the results on the form: an input change
// that empties them takes it off the page too, so that no value of another calculation is
// printed.
TEST_F(Eigenheiten, AnInputChangeTakesTheOutletAreaOffThePrintedPage)
{
    auto &pd = p.projekt;
    pd.HaeufigkeitRigoleText = "0,2";
    pd.BreiteRigoleText = pd.HoeheRigoleText = "1";
    pd.SpeicherkoeffizientRigoleText = "0,35";
    pd.RohrAnzahlRigoleText = "1";
    pd.RohrInnendurchmesserRigoleText = pd.RohrInnendurchmesserRigMulText = "100";
    pd.RohrAussendurchmesserRigoleText = pd.RohrAussendurchmesserRigMulText = "110";
    pd.HaeufigkeitMuldeRigMulText = "0,2";
    pd.HaeufigkeitRigoleRigMulText = "0,1";
    pd.SickerflaecheRigMulText = "100";
    pd.BreiteRigMulText = "1";
    pd.HoeheRigMulText = "0,8";
    pd.SpeicherkoeffizientRigMulText = "0,35";
    pd.KfMuldeRigMulText = "5E-5";
    pd.EntleerungszeitMaxRigMulText = "24";
    pd.RohrAnzahlRigMulText = "1";
    pd.DrosselabflussRigMulText = "2";
    struct Fall
    {
        int16_t blatt;
        int flaeche, breite; // the form's outlet-area field and b_R
        float zeile;         // the Y of the outlet line on the page
    } const faelle[] = {{ruvo::BlattRigole, 32, 16, 9600}, {ruvo::BlattRigMul, 31, 21, 11800}};
    // The value printed on the outlet line, between its label and its unit.
    auto gedruckt = [&](float y) {
        // "-" stays when the line has no such text at all, which keeps a missing line apart from a
        // line printed with an empty value. Among the texts right of the margin, other than the
        // unit, the last one wins.
        std::string wert = "-";
        for (const auto &t : d.pages("Drucker").back())
            if (t.y == y && t.x > 1150 && t.text != "cm²/m")
                wert = t.text;
        return wert;
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        rechnen();
        const std::string flaeche = text(fall.flaeche);
        // With an empty area from the start, the later check for an emptied value would prove
        // nothing.
        ASSERT_NE(flaeche, "") << f().name();
        d.choosePrinter("Drucker");
        menue("TastenD1", 1);
        EXPECT_EQ(gedruckt(fall.zeile), flaeche) << f().name();

        eingeben(fall.breite, "3");
        EXPECT_EQ(text(fall.flaeche), "") << f().name();
        d.choosePrinter("Drucker");
        menue("TastenD1", 1);
        // The outlet line is still printed, with an empty value, so "" is expected and not "-".
        EXPECT_EQ(gedruckt(fall.zeile), "") << f().name();
        d.clearMessages();
    }
}

TEST_F(Eigenheiten, ShaftTypeSwitchesTheTwoLayerFields)
{
    oeffnen(ruvo::BlattSchacht);
    EXPECT_EQ(zustand({32, 26}), (std::vector<std::string>{"|aus|0", "|aus|0"}));

    ergebnisseSetzen("x");
    typB();
    EXPECT_EQ(ergebnisse(), alle(""));
    EXPECT_EQ(p.projekt.SchachtartText, "Schacht Typ B");
    EXPECT_EQ(zustand({32, 26}), (std::vector<std::string>{"|an|1", "|an|1"}));
    eingeben(32, "0,5");
    eingeben(26, "1E-4");
    menue("TastenV1", 1); // the values go into the project data
    // Opens the shaft form again, so the next check reads values that came back from the project
    // data.
    menue("TastenV1", 4);
    EXPECT_EQ(zustand({32, 26}), (std::vector<std::string>{"0,5|an|1", "1E-4|an|1"}));

    ergebnisseSetzen("x");
    d.choose(kombi("Schachtart"), "Schacht Typ A");
    EXPECT_EQ(ergebnisse(), alle(""));
    EXPECT_EQ(zustand({32, 26}), (std::vector<std::string>{"|aus|0", "|aus|0"}));
    // Going back to type A also clears the stored layer values; the lone separator means that both
    // strings are empty.
    EXPECT_EQ(p.projekt.SandschichtText + "|" + p.projekt.KfFilterText, "|");
    EXPECT_EQ(p.blatt.AktFeld, 0);

    // Reopened with type A the layers stay empty and locked.
    menue("TastenV1", 4);
    EXPECT_EQ(kombi("Schachtart").Text(), "Schacht Typ A");
    EXPECT_EQ(zustand({32, 26}), (std::vector<std::string>{"|aus|0", "|aus|0"}));
}

TEST_F(Eigenheiten, TypingIntoTheTypeBoxesBringsBackTheStoredText)
{
    oeffnen(ruvo::BlattSchacht);
    d.type(kombi("Schachtart"), "B");
    EXPECT_EQ(kombi("Schachtart").Text(), "Schacht Typ A");
    EXPECT_EQ(zustand({32}), std::vector<std::string>{"|aus|0"});

    oeffnen(ruvo::BlattBecken);
    ergebnisseSetzen("x");
    d.type(kombi("Beckenart"), "N");
    EXPECT_EQ(kombi("Beckenart").Text(), "Ja, Beckensohle ist 100 % durchlässig");
    // The text falls back to the stored option, yet the attempt counts as an input change and
    // empties the results.
    EXPECT_EQ(ergebnisse(), alle(""));
}

TEST_F(Eigenheiten, BasinOptionChosenEmptiesTheResultsAndIsKept)
{
    oeffnen(ruvo::BlattBecken);
    ergebnisseSetzen("x");
    d.choose(kombi("Beckenart"), "Nein, Beckensohle ist 20 % durchlässig");
    EXPECT_EQ(ergebnisse(), alle(""));
    EXPECT_EQ(p.projekt.BeckenartText, "Nein, Beckensohle ist 20 % durchlässig");
    menue("TastenV1", 5);
    EXPECT_EQ(kombi("Beckenart").Text(), "Nein, Beckensohle ist 20 % durchlässig");
}

// The basin's factor box takes any key; only a command's plausibility check judges it.
TEST_F(Eigenheiten, BasinFactorIsJudgedOnlyByTheCommandsCheck)
{
    oeffnen(ruvo::BlattBecken);
    platform::Control &fz = kombi("FaktorFz");
    ergebnisseSetzen("x");
    // Not a number, but accepted on typing and on Tab; it still empties the results.
    eingeben(fz, "1.2x");
    EXPECT_EQ(fz.Text(), "1.2x");
    EXPECT_EQ(ergebnisse(), alle(""));
    d.tab();
    EXPECT_TRUE(d.messages().empty());
    menue("TastenD1", 0);
    EXPECT_EQ(boxen(), std::vector<std::string>{fehler("Ungültige Eingabedaten.")});
    // The command stops at the check, before any file call.
    EXPECT_TRUE(d.services().files.calls.empty());
}

// The warnings on the printed page belong to the results on the form as well.
TEST_F(Eigenheiten, AnInputChangeTakesTheWarningsOffThePrintedPage)
{
    p.projekt.EntleerungszeitMaxMuldeText = "1"; // the swale cannot empty that fast
    auto &pd = p.projekt;
    pd.HaeufigkeitMuldeText = "0,2";
    pd.SickerflaecheMuldeText = "150";
    oeffnen(ruvo::BlattMulde);
    // Relies on the warnings being the last texts printed: whatever follows the heading is taken
    // as a warning, "Keine vorhanden." included.
    auto warnungen = [&] {
        std::vector<std::string> texte;
        bool danach = false;
        for (const auto &t : d.pages("Drucker").back()) {
            if (t.text == "Warnungen und Hinweise")
                danach = true;
            else if (danach)
                texte.push_back(t.text);
        }
        return texte;
    };
    rechnen();
    d.clearMessages();
    d.choosePrinter("Drucker");
    menue("TastenD1", 1);
    // front() needs an element; the check after it rules out the text for an empty list, which
    // would also count as one.
    ASSERT_FALSE(warnungen().empty());
    EXPECT_NE(warnungen().front(), "Keine vorhanden.");

    // Field 17 is the infiltration area, 150 from the project data; 160 is a real change, and
    // nothing is calculated again before the second print.
    eingeben(17, "160");
    d.choosePrinter("Drucker");
    menue("TastenD1", 1);
    EXPECT_EQ(warnungen(), std::vector<std::string>{"Keine vorhanden."});
}

} // namespace
