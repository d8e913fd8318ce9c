#include "anlagenformular_fixture.h"

#include "common/typen.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace anlagenformular;

// Gives the tests a suite name of their own. The test framework builds a new object for each test,
// so no project data, forms or boxes pass from one test to the next.
class Familie : public Formular
{
};

// The prompt alone. fehler() puts the title and style 16 in front, so a comparison with boxen()
// covers the whole box.
const std::string MeldungN = "Regenhäufigkeit n < 0,1 - liegt außerhalb des Anwendungsbereiches "
                             "des Bemessungsverfahrens.";

const std::string Ganz = "Eingabe nur ganze positive Zahlen.";
const std::string Positiv = "Eingabe nur positive Zahlen.";

// Keys as each kind of field takes them; a key the filter drops is told with the field's
// message, and the field keeps what it had.
TEST_F(Familie, KeyFilterFollowsTheFieldTypeAndTellsADroppedKey)
{
    struct Fall
    {
        int16_t blatt;
        int feld;
        std::string tasten, erwartet;
        std::vector<std::string> meldungen;
    } const faelle[] = {
        {ruvo::BlattMulde, 15, "0.2", "0,2", {}},                 // the point becomes a comma
        {ruvo::BlattMulde, 17, "1a5", "15", {Positiv}},           // a letter
        {ruvo::BlattMulde, 17, "1E3-", "13", {Positiv, Positiv}}, // no exponent here
        {ruvo::BlattFlaeche, 16, "2,5", "25", {Ganz}},            // D: whole minutes only
        {ruvo::BlattFlaeche, 15, "1e", "1", {Positiv}},
        {ruvo::BlattBecken, 16, "1,5", "15", {Ganz}}, // t_E,max: whole hours only
        {ruvo::BlattBecken, 29, "3x", "3", {Positiv}},
        {ruvo::BlattSchacht, 16, "8-0", "80", {Ganz}},    // a diameter in whole mm
        {ruvo::BlattSchacht, 26, "1.5e-4", "1,5e-4", {}}, // k_f,F takes an exponent
        {ruvo::BlattRigole, 31, "2.", "2", {Ganz}},       // the pipe count
        {ruvo::BlattRigMul, 24, "1.5E-3", "1,5E-3", {}},  // k_f,M takes an exponent
        {ruvo::BlattRigMul, 24, "2x", "2", {Positiv}},
        {ruvo::BlattRigMul, 20, "1.5e2", "1,52", {Positiv}}, // A_S,M: no exponent
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        if (fall.blatt == ruvo::BlattSchacht && fall.feld == 26)
            d.choose(kombi("Schachtart"), "Schacht Typ B");
        d.clearMessages();
        eingeben(fall.feld, fall.tasten);
        EXPECT_EQ(text(fall.feld), fall.erwartet) << f().name() << " Fld(" << fall.feld << ")";
        std::vector<std::string> erwartet;
        for (const std::string &m : fall.meldungen)
            erwartet.push_back(fehler(m));
        EXPECT_EQ(boxen(), erwartet) << f().name() << " Fld(" << fall.feld << ")";
        EXPECT_TRUE(hatFokus(feld(fall.feld))) << f().name();
    }
}

// "5", Tab, Shift+Tab, "1" gives 1 on every form: the keyboard selects the field it reaches, so
// typing replaces the text; a click puts the caret behind it.
TEST_F(Familie, AFieldReachedByTheKeyboardIsTypedOver)
{
    for (int16_t blatt : {ruvo::BlattFlaeche, ruvo::BlattMulde, ruvo::BlattRigole,
                          ruvo::BlattRigMul, ruvo::BlattSchacht, ruvo::BlattBecken}) {
        oeffnen(blatt);
        eingeben(15, "5");
        d.tab();
        d.tab(true);
        ASSERT_TRUE(hatFokus(feld(15))) << f().name();
        d.type(feld(15), "1");
        EXPECT_EQ(text(15), "1") << f().name();
        d.click(feld(15));
        d.type(feld(15), "2");
        EXPECT_EQ(text(15), "12") << f().name();
        EXPECT_TRUE(d.messages().empty()) << f().name();
    }
    // Enter moves on as Tab does, and so selects the next field.
    mulde();
    eingeben(17, "150");
    d.focus(feld(16));
    d.type(feld(16), "20");
    d.tab(true);
    ASSERT_TRUE(hatFokus(feld(17)));
    d.enter(feld(17));
    ASSERT_TRUE(hatFokus(feld(16)));
    d.type(feld(16), "3");
    EXPECT_EQ(text(16), "3");
}

TEST_F(Familie, EnterMovesOnWithoutTypingAnything)
{
    mulde();
    eingeben(15, "0,3");
    d.enter(feld(15));
    EXPECT_EQ(text(15), "0,3");
    ASSERT_NE(d.desktop().focus(), nullptr);
    // Which control comes next is left open; it only has to be another one on the same form.
    EXPECT_FALSE(hatFokus(feld(15)));
    EXPECT_EQ(&d.desktop().focus()->form(), &f());
}

// Every input of every form empties all its results at the first key.
TEST_F(Familie, TheFirstKeyInAnInputEmptiesAllResults)
{
    // The text inputs by sheet. The surcharge factor box is no Fld and has its own test below.
    const std::map<int16_t, std::vector<int>> eingaben = {
        {ruvo::BlattFlaeche, {15, 16}},
        {ruvo::BlattMulde, {15, 16, 17}},
        {ruvo::BlattRigole, {15, 16, 17, 18, 31}},
        {ruvo::BlattRigMul, {15, 16, 20, 21, 22, 23, 24, 25, 27}},
        {ruvo::BlattSchacht, {15, 16, 17, 30, 31}},
        {ruvo::BlattBecken, {15, 16, 17, 29, 30}},
    };
    for (const auto &[blatt, felder] : eingaben) {
        oeffnen(blatt);
        for (int i : felder) {
            // Refilled for every input: after the first field the results are already empty, and
            // the next one would pass without doing anything.
            ergebnisseSetzen("x");
            // Makes sure that writing one result does not empty another, which would make the
            // check after the key worthless.
            ASSERT_EQ(ergebnisse(), alle("x"));
            d.focus(feld(i));
            d.type(feld(i), "1");
            EXPECT_EQ(ergebnisse(), alle("")) << f().name() << " Fld(" << i << ")";
        }
    }
}

// The common check of n on leaving the field, on the five forms that share its text.
TEST_F(Familie, NBelowOneTenthIsRefusedOnLeaving)
{
    for (int16_t blatt : {ruvo::BlattFlaeche, ruvo::BlattMulde, ruvo::BlattRigole,
                          ruvo::BlattSchacht, ruvo::BlattBecken}) {
        oeffnen(blatt);
        // The bound itself is allowed: 0,1 stays without a box, while 0,09 is refused, emptied and
        // gets the focus back.
        eingeben(15, "0,1");
        d.tab();
        EXPECT_TRUE(d.messages().empty()) << f().name();
        EXPECT_EQ(text(15), "0,1");

        eingeben(15, "0,09");
        d.tab();
        EXPECT_EQ(boxen(), std::vector<std::string>{fehler(MeldungN)}) << f().name();
        EXPECT_EQ(text(15), "");
        EXPECT_TRUE(hatFokus(feld(15))) << f().name();
        // boxen() returns all boxes so far, so one left here would fail the next form at its first
        // check.
        d.clearMessages();
    }
}

// A paste is converted as its keys would be; one the filter drops refuses it whole, told once.
TEST_F(Familie, APasteIsFilteredAsItsKeys)
{
    struct Fall
    {
        int16_t blatt;
        int feld;
        std::string vorher, eingefuegt, nachher;
        std::vector<std::string> meldungen;
    } const faelle[] = {
        {ruvo::BlattMulde, 17, "", "1.5", "1,5", {}},
        {ruvo::BlattMulde, 17, "150", "-5e-3", "150", {Positiv}},
        {ruvo::BlattFlaeche, 16, "10", "2,5", "10", {Ganz}},
        {ruvo::BlattRigMul, 24, "", "1.5E-3", "1,5E-3", {}},
        {ruvo::BlattSchacht, 16, "", "800 mm", "", {Ganz}},
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        eingeben(fall.feld, fall.vorher);
        d.clearMessages();
        d.selectAll(feld(fall.feld));
        d.paste(feld(fall.feld), fall.eingefuegt);
        EXPECT_EQ(text(fall.feld), fall.nachher) << f().name() << " " << fall.eingefuegt;
        std::vector<std::string> erwartet;
        for (const std::string &m : fall.meldungen)
            erwartet.push_back(fehler(m));
        EXPECT_EQ(boxen(), erwartet) << f().name() << " " << fall.eingefuegt;
    }
    // Each pasted key meets the text the keys before it left, as typing would: a second comma
    // refuses the paste, and the number before it stays.
    mulde();
    eingeben(17, "150");
    d.clearMessages();
    d.selectAll(feld(17));
    d.paste(feld(17), "1.5.3");
    EXPECT_EQ(text(17), "150");
    EXPECT_EQ(boxen(), (std::vector<std::string>{fehler(Positiv)}));
    d.clearMessages();
    d.tab();
    EXPECT_EQ(boxen(), std::vector<std::string>{});
    EXPECT_EQ(text(17), "150");
}

// A number that does not fit is told instead of cut short: a key into a full field is dropped
// with the message, a paste that would not fit is refused whole, told once.
TEST_F(Familie, ANumberLongerThanItsFieldIsToldNotCut)
{
    auto begrenzt = [](int n) {
        return fehler("Die Eingabe ist auf " + std::to_string(n) + " Zeichen begrenzt.");
    };
    struct Fall
    {
        int16_t blatt;
        int feld;
        std::string vorher;
        bool einfuegen;
        std::string eingabe, nachher;
        std::vector<std::string> meldungen;
    } const faelle[] = {
        {ruvo::BlattRigole, 17, "", false, "1.25", "1,2", {begrenzt(3)}},   // h_R
        {ruvo::BlattRigole, 18, "", false, "0.335", "0,33", {begrenzt(4)}}, // s_R
        {ruvo::BlattFlaeche, 16, "", false, "1440", "144", {begrenzt(3)}},  // D
        {ruvo::BlattRigMul, 22, "", false, "1.255", "1,2", {begrenzt(3), begrenzt(3)}},
        {ruvo::BlattRigole, 17, "1", true, "1.25", "1", {begrenzt(3)}},
        {ruvo::BlattFlaeche, 16, "10", true, "1440", "10", {begrenzt(3)}},
        {ruvo::BlattRigMul, 22, "", true, "1.25", "", {begrenzt(3)}},
        {ruvo::BlattRigole, 18, "0,35", true, "0.33", "0,33", {}}, // replaces the selection
        {ruvo::BlattRigole, 17, "1,2", false, "1,5", "1,5", {}},   // typed over the selection
    };
    for (const Fall &fall : faelle) {
        oeffnen(fall.blatt);
        eingeben(fall.feld, fall.vorher);
        d.clearMessages();
        d.selectAll(feld(fall.feld));
        if (fall.einfuegen)
            d.paste(feld(fall.feld), fall.eingabe);
        else
            d.type(feld(fall.feld), fall.eingabe);
        EXPECT_EQ(text(fall.feld), fall.nachher) << f().name() << " " << fall.eingabe;
        EXPECT_EQ(boxen(), fall.meldungen) << f().name() << " " << fall.eingabe;
        EXPECT_TRUE(hatFokus(feld(fall.feld))) << f().name();
    }
}

TEST_F(Familie, RechnenWritesResultsThatStayAndRestoresTheCurrentField)
{
    mulde();
    d.focus(feld(17));
    rechnen();
    // These numbers follow from the inputs set in mulde() (0,2, 24 and 150), the rain series and
    // the factor 1,2 of the fixture. A change to one of them also changes the "39,9" that other
    // tests look for.
    EXPECT_EQ(ergebnisse(), (std::map<int, std::string>{{19, "39,9"},
                                                        {20, "0,27"},
                                                        {21, "7,7"},
                                                        {22, "3,4"},
                                                        {23, "7,5"},
                                                        {24, "29,5"},
                                                        {25, "210"},
                                                        {29, "6,7"}}));
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(p.blatt.AktFeld, 17);
    EXPECT_EQ(p.blatt.GemerktesFeld, 17);
    // "Rechnen" takes nothing into the project data.
    eingeben(17, "200");
    EXPECT_EQ(p.projekt.SickerflaecheMuldeText, "150");
}

// Each failed step ends the request with its own box, and the field comes back every time.
TEST_F(Familie, AFailedStepOfRechnenEndsItWithItsOwnBox)
{
    struct Fall
    {
        const char *wie;
        std::function<void()> vorher;
        std::string box;
        bool ergebnisseLeer;
        int16_t aktFeld; // where the focus ends: a refused field gets it
    };
    const std::vector<Fall> faelle = {
        {"plausibility", [&] { eingeben(15, "3"); },
         "Überschreitungshäufigkeit n > 2 - liegt außerhalb der Standardauswertung des DWD.", false,
         15},
        {"rain data", [&] { p.regen.RegenArtAktiv = ruvo::RegenArtKeine; },
         "unvollständige Regendaten.", false, 16},
        {"input check", [&] { eingeben(17, ""); }, "Umrandete Eingabefelder vollständig ausfüllen.",
         true, 16},
    };
    for (const Fall &fall : faelle) {
        mulde();
        p.regen.RegenArtAktiv = ruvo::RegenArtDatei;
        fall.vorher();
        d.focus(feld(16));
        ergebnisseSetzen("x");
        d.clearMessages();
        rechnen();
        ASSERT_EQ(d.messages().size(), 1u) << fall.wie;
        EXPECT_EQ(boxen()[0], fehler(fall.box)) << fall.wie;
        EXPECT_EQ(ergebnisse(), alle(fall.ergebnisseLeer ? "" : "x")) << fall.wie;
        EXPECT_EQ(p.blatt.AktFeld, fall.aktFeld) << fall.wie;
        menue("TastenV1", 1); // a fresh swale form for the next case
        d.clearMessages();
    }
}

// A current form that lacks the Gauss-Krueger fields: the rain check fails at run time.
TEST_F(Familie, ARunTimeErrorInRechnenShowsUngueltigeEingaben)
{
    platform::FormDesign attrappe;
    attrappe.name = "Attrappe";
    attrappe.mdiChild = true;
    // Has Fld(0) to Fld(17) without 4 and 5, and the factor box below, so that the request gets as
    // far as the rain check before something is missing.
    for (int i = 0; i <= 17; ++i)
        if (i != 4 && i != 5)
            attrappe.controls.push_back(platform::TextBox("Fld", i, 0, 0, 100, 100));
    attrappe.controls.push_back(platform::ComboBox("FaktorFz", 0, 0, 100, 300));
    // The design is captured by value: the desktop keeps this function and may call it later,
    // independent of the local variable.
    d.desktop().registerForm("Attrappe", [attrappe](platform::Desktop &desk) {
        return std::make_unique<platform::Form>(desk, attrappe);
    });
    mulde();
    d.focus(feld(15));
    // Taken before the current form's name changes. From then on f() follows the new name, and
    // that form has no menu to click.
    platform::Form &mulde = f();
    p.blatt.AktuellesFormular = "Attrappe";
    p.regen.RegenArtAktiv = ruvo::RegenArtGaussKrueger;
    d.menu(mulde.menu("TastenRe"));
    EXPECT_EQ(boxen(), std::vector<std::string>{fehler("ungültige Eingaben.")});
    EXPECT_EQ(p.blatt.AktFeld, 15);
}

// "Rechnen" through its own menu control on every form: empty inputs are refused, and the
// refusal empties the form's results.
TEST_F(Familie, EveryFormRunsTheRequestFromItsRechnenMenu)
{
    for (const Art &art : Arten()) {
        oeffnen(art.blatt);
        d.focus(feld(15));
        // ergebnisseSetzen() puts AktFeld back after writing, so 15 is still the current field
        // when the request starts.
        ergebnisseSetzen("x");
        d.clearMessages();
        rechnen();
        EXPECT_EQ(boxen(), std::vector<std::string>{fehler(
                               "Umrandete Eingabefelder vollständig ausfüllen.")})
            << art.formular;
        EXPECT_EQ(ergebnisse(), alle("")) << art.formular;
        EXPECT_EQ(p.blatt.AktFeld, 15) << art.formular;
    }
}

TEST_F(Familie, SurchargeFactorBoxTakesDigitsAndRefusesWhatIsNoNumber)
{
    mulde();
    platform::Control &fz = kombi("FaktorFz");
    EXPECT_EQ(fz.Text(), "1,20");
    eingeben(fz, "1.1x5");
    d.enter(fz);
    EXPECT_EQ(fz.Text(), "1,15");
    EXPECT_TRUE(hatFokus(fz)); // Enter does not leave the box
    EXPECT_EQ(p.projekt.FzMulde, "1,15");
    // The letter is told as in every decimal field; Enter is not.
    EXPECT_EQ(boxen(), std::vector<std::string>{fehler("Eingabe nur positive Zahlen.")});
    d.clearMessages();

    eingeben(fz, ",");
    d.tab();
    EXPECT_EQ(boxen(), std::vector<std::string>{fehler("Eingabe nur postive Zahlen.")});
    EXPECT_EQ(fz.Text(), "");
    EXPECT_TRUE(hatFokus(fz));

    // An empty box passes and gives the default again at the next opening.
    d.clearMessages();
    d.tab();
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(p.projekt.FzMulde, "");
    menue("TastenV1", 1);
    EXPECT_EQ(kombi("FaktorFz").Text(), "1,20");
}

// The surcharge factor that the box shows is the one the design uses, before and after a change
// of kind: a factor of more places stays as typed, one of up to two is shown as "0.00".
TEST_F(Familie, TheSurchargeFactorKeepsItsValueAcrossAChangeOfKind)
{
    mulde();
    eingeben(kombi("FaktorFz"), "1,125");
    d.tab();
    rechnen();
    const auto vorher = ergebnisse();
    ASSERT_NE(vorher.at(19), "");
    menue("TastenV1", 2);
    menue("TastenV1", 1);
    EXPECT_EQ(kombi("FaktorFz").Text(), "1,125");
    rechnen();
    EXPECT_EQ(ergebnisse(), vorher);
    // The factor rounded to two places would have designed another swale.
    eingeben(kombi("FaktorFz"), "1,13");
    d.tab();
    rechnen();
    EXPECT_NE(text(19), vorher.at(19));

    struct
    {
        std::string getippt, gezeigt;
    } const faktoren[] = {
        {"1,125", "1,125"}, {"1,1", "1,10"}, {"1,15", "1,15"}, {"1,1250", "1,1250"}};
    for (int16_t blatt : {ruvo::BlattMulde, ruvo::BlattRigole, ruvo::BlattRigMul,
                          ruvo::BlattSchacht, ruvo::BlattBecken})
        for (const auto &fz : faktoren) {
            oeffnen(blatt);
            eingeben(kombi("FaktorFz"), fz.getippt);
            d.tab();
            menue("TastenV1", blatt - 1); // the same kind, opened afresh
            EXPECT_EQ(kombi("FaktorFz").Text(), fz.gezeigt) << blatt << " " << fz.getippt;
        }
    EXPECT_TRUE(d.messages().empty()) << d.messageTexts().front();
}

TEST_F(Familie, ChoosingASurchargeFactorEmptiesTheResults)
{
    mulde();
    rechnen();
    ASSERT_EQ(text(19), "39,9");
    // A click into the box alone is no choice.
    d.click(kombi("FaktorFz"));
    EXPECT_EQ(text(19), "39,9");
    d.choose(kombi("FaktorFz"), "1,10");
    EXPECT_EQ(ergebnisse(), alle(""));
    EXPECT_EQ(p.projekt.FzMulde, "1,10");
}

TEST_F(Familie, DruckenPrintsTheFieldsAsTheyStand)
{
    mulde();
    // The answer to the printer choice is set up before each printing command.
    d.choosePrinter("Drucker");
    menue("TastenD1", 1);
    ASSERT_EQ(d.pages("Drucker").size(), 1u);
    std::vector<std::string> vorher = seite("Drucker");
    EXPECT_NE(std::find(vorher.begin(), vorher.end(), "Muldenversickerung"), vorher.end());
    // Nothing has been computed yet, so the page is printed with empty results and no calculation
    // is started for it.
    EXPECT_EQ(std::find(vorher.begin(), vorher.end(), "39,9"), vorher.end());

    rechnen();
    d.choosePrinter("Drucker");
    menue("TastenD1", 1);
    // seite() reads only the last page. The count proves that this is a new page and not the first
    // one again.
    ASSERT_EQ(d.pages("Drucker").size(), 2u);
    std::vector<std::string> nachher = seite("Drucker");
    EXPECT_NE(std::find(nachher.begin(), nachher.end(), "39,9"), nachher.end());
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Familie, SpeichernWritesOnlyAfterThePlausibilityCheckPassed)
{
    mulde();
    // 3 lies above the upper bound of 2, but leaving the field raises no box. The single box
    // counted below comes from the command.
    eingeben(15, "3");
    d.tab();
    menue("TastenD1", 0);
    EXPECT_EQ(d.messages().size(), 1u);
    // A refused save touches neither the disk nor the project data, which keep the 0,2 from
    // mulde().
    EXPECT_TRUE(d.services().files.calls.empty());
    EXPECT_EQ(p.projekt.HaeufigkeitMuldeText, "0,2");
    EXPECT_EQ(f().name(), "Mulde");

    // Lies in the folder of this test, which the fixture's destructor removes.
    const std::filesystem::path datei = dokumente / "speichern.vrs";
    eingeben(15, "0,5");
    d.chooseFile(datei.string());
    menue("TastenD1", 0);
    EXPECT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(p.projekt.HaeufigkeitMuldeText, "0,5");
    EXPECT_EQ(p.blatt.AktuellesFormular, "Mulde");
    EXPECT_EQ(text(15), "0,5");
}

TEST_F(Familie, ChoosingTheOwnKindReopensWithTheInputsAndWithoutResults)
{
    mulde();
    eingeben(16, "20");
    rechnen();
    ASSERT_FALSE(text(19).empty());
    // The new form has the same name, so only the id tells them apart. It is kept as a number
    // because the old form is gone after the command.
    const uint64_t alt = f().id();
    menue("TastenV1", 1);
    EXPECT_NE(f().id(), alt);
    // 20 was typed here while 0,2 and 150 come from mulde(), so both edited and untouched inputs
    // survive.
    EXPECT_EQ(text(15) + "|" + text(16) + "|" + text(17), "0,2|20|150");
    EXPECT_EQ(ergebnisse(), alle(""));
}

TEST_F(Familie, ChangingTheKindCarriesTheInputsThroughTheProjectData)
{
    mulde();
    eingeben(17, "180");
    menue("TastenV1", 2);
    EXPECT_FALSE(d.desktop().isLoaded("Mulde"));
    EXPECT_EQ(f().name(), "Rigole");
    EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattRigole);
    // Unlike "Rechnen", a change of kind does take the typed inputs into the project data. The
    // swale opened again below can have its 180 only from there.
    EXPECT_EQ(p.projekt.SickerflaecheMuldeText, "180");
    menue("TastenV1", 1);
    EXPECT_EQ(text(17), "180");
}

TEST_F(Familie, AFailedCheckKeepsTheFormOnChangeOfKindAndOnZurueck)
{
    mulde();
    // Both commands would leave the form, so both depend on the check. Each round types the 3
    // again and expects one box of its own.
    const std::vector<std::function<void()>> befehle = {[&] { menue("TastenV1", 3); },
                                                        [&] { menue("ZuEnde"); }};
    for (const auto &befehl : befehle) {
        eingeben(15, "3");
        d.clearMessages();
        befehl();
        EXPECT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattMulde);
        EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Mulde");
        EXPECT_EQ(p.projekt.HaeufigkeitMuldeText, "0,2");
    }
}

TEST_F(Familie, ZurueckBringsTheProjectFormToTheFront)
{
    mulde();
    eingeben(16, "12");
    menue("ZuEnde");
    EXPECT_FALSE(d.desktop().isLoaded("Mulde"));
    EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattProjektformular);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Versickerung");
    // No key left the field after typing, so the command itself has to take the text over.
    EXPECT_EQ(p.projekt.EntleerungszeitMaxMuldeText, "12");
}

TEST_F(Familie, AClickOnTheProjectFormLeavesTheFacilityFormInFront)
{
    mulde();
    d.activate("Versickerung");
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Mulde");
    EXPECT_EQ(d.desktop().activeChild()->name(), "Mulde");
}

} // namespace
