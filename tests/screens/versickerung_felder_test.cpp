// Typing, leaving and clicking the fields of the project form.
#include "versickerung_fixture.h"

#include "common/typen.h"

#include <string>
#include <vector>

namespace {

using versickerung::Projekt;

// A key the filter drops is told with the field's message; the field keeps what it had.
TEST_F(Projekt, KeysAreFilteredByTheTypeOfTheCurrentFieldAndADroppedKeyIsTold)
{
    const std::string ganz = "Eingabe nur ganze positive Zahlen.";
    const std::string positiv = "Eingabe nur positive Zahlen.";
    struct Fall
    {
        int quelle; // 0: none needed
        int feld;
        std::string getippt, erwartet;
        std::vector<std::string> gesagt;
    };
    for (const Fall &fall : std::vector<Fall>{
             {0, 0, "a.b+", "a.b+", {}},
             {0, 15, "966,5", "9665", {ganz}},
             {0, 15, "12a.3", "123", {ganz, ganz}},
             {0, 16, "2.5x", "2,5", {positiv}},
             {0, 16, "1E-5", "15", {positiv, positiv}},
             {0, 21, "1.5", "1,5", {}},
             {0, 21, "5e-4", "5e-4", {}},
             {0, 21, "5E-4", "5E-4", {}},
             {0, 21, "+5e-4", "5e-4", {positiv}},
             {7, 6, "9x", "9", {ganz}},
             {6, 4, "44-78.", "4478", {ganz, ganz}},
         }) {
        if (fall.quelle != 0)
            quelle(fall.quelle);
        feld(fall.feld).setText("");
        d.clearMessages();
        std::vector<std::string> texte; // what the field held when each box was shown
        d.services().messages.onShown = [&](const support::ShownMessage &) {
            texte.push_back(text(fall.feld));
        };
        tippen(fall.feld, fall.getippt);
        d.services().messages.onShown = nullptr;
        EXPECT_EQ(text(fall.feld), fall.erwartet) << fall.feld << " " << fall.getippt;
        EXPECT_EQ(d.messageTexts(), fall.gesagt) << fall.feld << " " << fall.getippt;
        for (const auto &m : d.messages())
            EXPECT_EQ(m.title, "Fehler");
        // The box comes while the field shows what it had before the key.
        for (std::size_t i = 0; i < texte.size(); ++i)
            EXPECT_TRUE(fall.erwartet.starts_with(texte[i])) << texte[i];
    }
}

// A number that does not fit its field is told instead of cut short, a paste of one refused
// whole; the project name is cut quietly as an edit box does.
TEST_F(Projekt, ANumberLongerThanItsFieldIsToldTheNameIsCut)
{
    const std::string name(52, 'x');
    struct Fall
    {
        int quelle; // 0: none needed
        int feld;
        bool einfuegen;
        std::string eingabe, erwartet;
        std::vector<std::string> gesagt;
    };
    for (const Fall &fall : std::vector<Fall>{
             {0, 15, false, "1234567", "123456", {"Die Eingabe ist auf 6 Zeichen begrenzt."}},
             {0, 15, true, "1234567", "", {"Die Eingabe ist auf 6 Zeichen begrenzt."}},
             {0, 21, true, "1.25E-05", "1,25E-05", {}},
             {7, 6, false, "532", "53", {"Die Eingabe ist auf 2 Zeichen begrenzt."}},
             {0, 0, false, name, name.substr(0, 50), {}},
             {0, 0, true, name, name.substr(0, 50), {}},
         }) {
        if (fall.quelle != 0)
            quelle(fall.quelle);
        feld(fall.feld).setText("");
        d.clearMessages();
        if (fall.einfuegen)
            d.paste(feld(fall.feld), fall.eingabe);
        else
            tippen(fall.feld, fall.eingabe);
        EXPECT_EQ(text(fall.feld), fall.erwartet) << fall.feld << " " << fall.eingabe;
        EXPECT_EQ(d.messageTexts(), fall.gesagt) << fall.feld << " " << fall.eingabe;
        for (const auto &m : d.messages())
            EXPECT_EQ(m.title, "Fehler");
    }
}

// A field reached by Tab, Shift+Tab or Enter is typed over; one clicked into is extended. No
// character that Windows-1252 lacks gets into a field, typed or pasted.
TEST_F(Projekt, AFieldReachedByTheKeyboardIsTypedOverAndHoldsOnlyWhatTheFileCanKeep)
{
    tippen(15, "5");
    d.tab();
    d.tab(true);
    tippen(15, "1");
    EXPECT_EQ(text(15), "1");
    d.enter(feld(15));
    ASSERT_EQ(fokus(), &feld(16));
    tippen(16, "2,5");
    d.tab(true);
    d.enter(feld(15));
    tippen(16, "3");
    EXPECT_EQ(text(16), "3");
    d.click(feld(16));
    tippen(16, "0");
    EXPECT_EQ(text(16), "30");

    tippen(0, "Łódź Süd");
    EXPECT_EQ(text(0), "ód Süd");
    d.selectAll(feld(0));
    d.paste(feld(0), "Gdańsk Hafen");
    EXPECT_EQ(text(0), "Gdask Hafen");
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(Projekt, EnterMovesToTheNextFieldAndInsertsNothing)
{
    tippen(0, "Hafen");
    d.enter(feld(0));
    EXPECT_EQ(text(0), "Hafen");
    EXPECT_EQ(fokus(), &feld(1));
    tippen(15, "12");
    d.enter(feld(15));
    EXPECT_EQ(text(15), "12");
    EXPECT_EQ(fokus(), &feld(16));
}

TEST_F(Projekt, TypingAuSetsItsOriginAtOnceAndLeavingShowsIt)
{
    // Starts from 2, the value the area sheet sets, so that the change to 1 is visible. It happens
    // with the key itself, while the display in field 17 waits until the field is left.
    p.projekt.AuHerkunft = 2;
    tippen(15, "2");
    EXPECT_EQ(p.projekt.AuHerkunft, 1);
    EXPECT_EQ(p.projekt.AuHerkunftText, "ohne genaue Flächenermittlung");
    EXPECT_EQ(text(17), "");
    d.tab();
    EXPECT_EQ(text(17), "ohne genaue Flächenermittlung");
}

TEST_F(Projekt, TypingOneKindOfCoordinatesEmptiesTheOtherAndTheGridCell)
{
    struct Fall
    {
        int quelle, feld;
        std::vector<int> geleert, behalten;
    };
    // Field 4 belongs to one kind of coordinates and field 9 to the other. Typing in either
    // empties the other kind and the looked-up fields 12, 13, 19 and 20, but keeps the neighbours
    // of its own kind and field 14.
    for (const Fall &fall : std::vector<Fall>{
             {6, 4, {6, 7, 8, 9, 10, 11, 12, 13, 19, 20}, {5, 14}},
             {7, 9, {4, 5, 12, 13, 19, 20}, {6, 7, 8, 10, 11, 14}},
         }) {
        quelle(fall.quelle);
        // Fills the fields 4 to 14, 19 and 20. Fields 15 to 18 are not coordinates and stay out of
        // it.
        for (int i = 4; i <= 20; ++i)
            if (i < 15 || i > 18)
                feld(i).setText("1");
        tippen(fall.feld, "2");
        for (int i : fall.geleert)
            EXPECT_EQ(text(i), "") << fall.feld << ": " << i;
        for (int i : fall.behalten)
            EXPECT_EQ(text(i), "1") << fall.feld << ": " << i;
        EXPECT_EQ(text(fall.feld), "21"); // typed in front of the program's text
    }
}

TEST_F(Projekt, ProgramWrittenTextsRunNoChangeReaction)
{
    // The area sheet writes A_u while its caret stands in a name field (index 4).
    hamburg();
    // Choosing for or against interpolation also looks the site up, which fills the grid cell
    // fields compared later.
    d.click(f().Knopf(1));
    const std::vector<std::string> ort = {text(6),  text(7),  text(8),  text(9),  text(10),
                                          text(11), text(12), text(13), text(19), text(20)};
    menue("TastenF");
    ASSERT_EQ(p.blatt.AktuellesFormular, "Flächenblatt");
    platform::Form &blatt = p.formular("Flächenblatt");
    d.type(blatt.Fld(23), "100");
    d.type(blatt.Fld(33), "0,9");
    // The name is typed last so that the caret stays in field 4. That index also belongs to a
    // coordinate on the project form, so a change reaction run for A_u with it would empty the
    // site.
    d.type(blatt.Fld(4), "Dach");
    ASSERT_EQ(p.blatt.AktFeld, 4);
    d.menu("Flächenblatt", "Tasten", 2);

    EXPECT_EQ(text(15), "90");
    EXPECT_EQ(text(17), "nach Flächenermittlung");
    EXPECT_EQ(p.projekt.AuHerkunft, 2);
    EXPECT_EQ((std::vector<std::string>{text(6), text(7), text(8), text(9), text(10), text(11),
                                        text(12), text(13), text(19), text(20)}),
              ort);
    // Shows that the comparison above was made with a filled grid cell and not with empty fields
    // on both sides.
    EXPECT_EQ(text(12), "35");
}

TEST_F(Projekt, LeavingKfRefusesValuesAboveOneAndZero)
{
    struct Fall
    {
        std::string kf, meldung;
    };
    // An empty meldung marks an accepted value. The upper limit 1 itself is allowed, and "0,000"
    // is caught because the number is tested, not the text.
    for (const Fall &fall : std::vector<Fall>{
             {"1,5", "Versickerungskoeffizient k_f > 1."},
             {"0", "Versickerungskoeffizient k_f = 0."},
             {"0,000", "Versickerungskoeffizient k_f = 0."},
             {"5E-4", ""},
             {"1", ""},
         }) {
        d.clearMessages();
        feld(21).setText("");
        tippen(21, fall.kf);
        d.tab();
        if (fall.meldung.empty()) {
            EXPECT_TRUE(meldungen().empty()) << fall.kf;
            EXPECT_EQ(text(21), fall.kf);
            // An accepted value lets the focus move on; a refused one is emptied and takes the
            // focus back, so the user can retype it.
            EXPECT_NE(fokus(), &feld(21));
        } else {
            ASSERT_EQ(d.messages().size(), 1u) << fall.kf;
            EXPECT_EQ(d.messages()[0].prompt, fall.meldung);
            EXPECT_EQ(d.messages()[0].title, "Fehler");
            EXPECT_EQ(d.messages()[0].style, 16);
            EXPECT_EQ(text(21), "");
            EXPECT_EQ(fokus(), &feld(21));
        }
    }
}

TEST_F(Projekt, LeavingAFieldChecksItsType)
{
    // Types are rebuilt at every key, so a text the filter let through is still checked.
    tippen(21, "5e-4e");
    d.tab();
    EXPECT_EQ(meldungen(), std::vector<std::string>{"Eingabe nur positive Zahlen."});
    EXPECT_EQ(text(21), "");
    EXPECT_EQ(fokus(), &feld(21));
}

TEST_F(Projekt, LeavingACoordinateLooksTheSiteUpOnceTheInterpolationIsChosen)
{
    hamburg();
    // Complete coordinates alone do not start the lookup; the first click on an interpolation
    // button does.
    EXPECT_EQ(text(12), "");
    d.click(f().Knopf(0));
    EXPECT_EQ(text(14), "ja");
    EXPECT_EQ(p.regen.RegenInterpolation, 1);
    EXPECT_EQ(text(12), "35");
    EXPECT_EQ(text(13), "22");
    EXPECT_NE(text(19), "");

    // A retyped second runs the lookup again when the field is left.
    feld(11).setText("");
    // Emptying the second from the program leaves the grid cell standing; the typed key below
    // clears it, and the Tab brings it back.
    EXPECT_EQ(text(12), "35");
    tippen(11, "1");
    EXPECT_EQ(text(12), "");
    d.tab();
    EXPECT_EQ(text(12), "35");
    EXPECT_EQ(p.bemessung.PruefungOk, 1);

    d.click(f().Knopf(1));
    EXPECT_EQ(text(14), "nein");
    EXPECT_EQ(p.regen.RegenInterpolation, 0);
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(Projekt, DoubleClickOnTheDateFieldGivesTodaysDate)
{
    feld(1).setText("01.01.2000");
    feld(0).setText("Hafen");
    // Field 0 is tried first to show that a double click elsewhere changes neither its own text
    // nor the date.
    d.dblClick(feld(0));
    EXPECT_EQ(text(0), "Hafen");
    EXPECT_EQ(text(1), "01.01.2000");
    d.dblClick(feld(1));
    // A constant date, so this holds only while the program's clock stands at that day.
    EXPECT_EQ(text(1), "21.12.2026");
}

TEST_F(Projekt, KeepsItselfInFrontOnlyWhileInCharge)
{
    d.activate("Startblatt");
    EXPECT_EQ(d.desktop().activeChild(), &f());

    // Beneath a facility form the project form lets the others come to the front.
    p.blatt.AktivesBlatt = ruvo::BlattMulde;
    d.activate("Startblatt");
    EXPECT_EQ(d.desktop().activeChild(), &d.form("Startblatt"));
}

} // namespace
