// Every question whose "Ja" throws unsaved data away has "Nein" as its default: Enter, the key
// a user presses without reading, keeps the data.
#include "regeneingabe_fixture.h"

#include <functional>
#include <iterator>
#include <string>

namespace {

// The parameter is the index of a case in faelle. Each case runs in its own fixture and so starts
// with a fresh program.
class Verlustfragen : public regeneingabe::Programmlauf, public testing::WithParamInterface<int>
{
protected:
    // A project named on the project form, whose data the questions are about.
    void projektBearbeiten()
    {
        d.menu("Startblatt", "Menue", 1);
        d.type(d.control("Versickerung", "Fld", 0), "Hof");
        d.tab();
    }
    // A kind B series typed and not saved.
    void regenGetippt()
    {
        eingabeOeffnen(2);
        d.type(fld(0), "Dornalt");
        d.type(links(0), "10,5");
        d.tab();
        // Without the flag no question would come up, and the case would fail later for a less
        // obvious reason.
        ASSERT_EQ(p.vorgaben.DatenGeaendert, 1);
    }
    // Reads the text on the project form, so it suits only the cases that leave this form open.
    // Those that close it first check p.projekt.Projektname instead.
    std::string projektname() { return d.control("Versickerung", "Fld", 0).Text(); }
};

TEST_P(Verlustfragen, EnterKeepsTheData)
{
    const std::string schliessen =
        "Nicht gespeicherte Daten gehen verloren. Ruvo wirklich schließen?";
    const std::string trotzdem = "Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?";
    const std::string weiter = "Erfasste Daten gehen verloren.\r\nWeitermachen ?";
    struct Fall
    {
        const char *name;
        // Run in this order: vorher creates the unsaved data, frage triggers the question and
        // behalten checks that the data are still there. Messages are cleared between the first
        // two, so any message raised during frage counts.
        std::function<void()> vorher, frage, behalten;
        std::string text;
    };
    const Fall faelle[] = {
        {"Hauptfenster schließen", [&] { projektBearbeiten(); }, [&] { d.closeMainWindow(); },
         [&] {
             EXPECT_FALSE(d.desktop().ended());
             EXPECT_EQ(projektname(), "Hof");
         },
         schliessen},
        {"Programmende", [&] { projektBearbeiten(); },
         [&] {
             // The project form is left first, as the command that asks belongs to the start
             // sheet. This step must not raise a message of its own.
             d.menu("Versickerung", "ZuEnde");
             d.menu("Startblatt", "Menue", 3);
         },
         [&] {
             EXPECT_FALSE(d.desktop().ended());
             EXPECT_EQ(p.projekt.Projektname, "Hof");
         },
         schliessen},
        {"Regendaten erfassen", [&] { projektBearbeiten(); },
         [&] {
             d.menu("Versickerung", "ZuEnde");
             d.menu("Startblatt", "Menue", 2);
         },
         [&] {
             EXPECT_EQ(p.blatt.RegenKontext, 2);
             EXPECT_EQ(p.projekt.Projektname, "Hof");
         },
         weiter},
        {"Projekt Neu", [&] { projektBearbeiten(); },
         [&] { d.menu("Versickerung", "TastenD1", 0); }, [&] { EXPECT_EQ(projektname(), "Hof"); },
         trotzdem},
        {"Projekt Öffnen", [&] { projektBearbeiten(); },
         [&] { d.menu("Versickerung", "TastenD1", 1); },
         [&] {
             EXPECT_EQ(projektname(), "Hof");
             // The question has to come before the file dialog, so that Enter ends the command
             // before a file is chosen.
             EXPECT_TRUE(d.services().files.calls.empty()); // no dialog was shown
         },
         trotzdem},
        {"Regenmenü andere Art",
         [&] {
             regenGetippt();
             menue("Tasten3");
         },
         [&] { art(3); },
         [&] {
             EXPECT_EQ(p.regen.RegenArt, 2);
             // The entry form was unloaded on the way back to the menu, so the kept copy is
             // checked rather than a control.
             EXPECT_EQ(p.regen.GemerkteFelder[0], "Dornalt");
         },
         "Erfasste Daten gehen verloren. Weitermachen ?"},
        {"Regenmenü Zurück",
         [&] {
             regenGetippt();
             menue("Tasten3");
         },
         [&] { d.click(d.control("Regenmenue", "Steuer", 0)); },
         [&] {
             EXPECT_TRUE(d.desktop().isLoaded("Regenmenue"));
             EXPECT_EQ(p.regen.GemerkteFelder[0], "Dornalt");
         },
         weiter},
        {"Regeneingabe Neu", [&] { regenGetippt(); }, [&] { menue("Tasten", 0); },
         [&] {
             EXPECT_EQ(fld(0).Text(), "Dornalt");
             EXPECT_EQ(links(0).Text(), "10,5");
         },
         weiter},
        {"Regeneingabe Öffnen", [&] { regenGetippt(); }, [&] { oeffnen(); },
         [&] {
             EXPECT_EQ(fld(0).Text(), "Dornalt");
             EXPECT_EQ(links(0).Text(), "10,5");
             EXPECT_TRUE(d.services().files.calls.empty());
         },
         weiter},
    };
    // Ties the table to Range(0, 9) below, whose end is exclusive and which gives the indices 0 to
    // 8. A new case needs both numbers raised, or it would not run.
    static_assert(std::size(faelle) == 9);
    const Fall &f = faelle[GetParam()];
    SCOPED_TRACE(f.name);
    f.vorher();
    d.clearMessages();
    // Answers by pressing Enter rather than by naming a button, so the result depends on the
    // default of the question.
    d.answerWithEnter();
    f.frage();
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, f.text);
    // The mask keeps the button set and the default button and drops the icon: 36 + 256 = 292
    // becomes 260, which is 4 + 256.
    EXPECT_EQ(d.messages()[0].style & 0x30F, 4 + 256); // Yes and No, "Nein" the default
    // 7 is the answer No, which shows that Enter really took the default.
    EXPECT_EQ(d.messages()[0].answer, 7);
    f.behalten();
}

// One program per question.
INSTANTIATE_TEST_SUITE_P(JedeFrage, Verlustfragen, testing::Range(0, 9));

} // namespace
