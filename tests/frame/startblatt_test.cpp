#include "frame/los.h"
#include "frame/programm.h"
#include "stellvertreter.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::RichLabel;
using platform::TextBox;

// The menu command Programmende and the closing of the main window must ask with the same words,
// so both tests compare with this one text.
const char *const Schliessfrage =
    "Nicht gespeicherte Daten gehen verloren. Ruvo wirklich schließen?";

// The program after its start, with small stand-ins for the project form and the rain menu.
class Startblatt : public testing::Test
{
protected:
    Startblatt()
    {
        ruvo::FormulareAnmelden(p);
        d.services().folders.documents = "/gibt/es/nicht";
        stellvertreter::Anmelden(d.desktop(), "Versickerung", true,
                                 {TextBox("Fld", 0, 100, 100, 2000, 285),
                                  TextBox("Fld", 1, 100, 500, 2000, 285),
                                  RichLabel("RTB1", 100, 900, 600, 255, "Au :"),
                                  RichLabel("RTB2", 100, 1200, 600, 255, "hGW :"),
                                  RichLabel("RTB3", 100, 1500, 600, 255, "kf :"),
                                  RichLabel("RTB4", 100, 1800, 4000, 255,
                                            "kf,u  siehe auch Menü \"Hilfe\" des Startblattes")},
                                 &log);
        stellvertreter::Anmelden(d.desktop(), "Regenmenue", true, {}, &log);
        ruvo::Main(p);
    }

    // The index is the menu entry's own number, not its position: the bar runs 1, 2, 3, 6, 8, so
    // "Hilfe" is 8 although it comes fifth.
    void menue(int index) { d.menu("Startblatt", "Menue", index); }
    // The list starts with the topmost child window. At least one must be open, since front() on
    // an empty list is undefined.
    std::string vorn() { return d.desktop().childrenInZOrder().front()->name(); }
    // The project form's "Zurück" in short: the start page is in front again.
    void projektformularSchliessen()
    {
        d.desktop().loadedForm("Versickerung")->Unload();
        p.blatt.Fensterebene = 0;
    }

    support::Driver d;
    // Declared after d because it is built from d's desktop; members are constructed in this order
    // and destroyed in reverse.
    ruvo::Programm p{d.desktop()};
    std::vector<std::string> log;
};

TEST_F(Startblatt, MenuBarHasItsExactCaptionsAndTheHelpMenuItsTwelveEntries)
{
    platform::Form &f = d.form("Startblatt");
    std::vector<std::pair<int, std::string>> leiste;
    for (const auto &m : f.menus())
        leiste.emplace_back(m->index(), m->Caption());
    // Trailing blanks are part of the captions and are compared too. Entry 6 is only a spacer of
    // 64 blanks, which is why it must be disabled.
    EXPECT_EQ(leiste, (std::vector<std::pair<int, std::string>>{{1, "Projekt bearbeiten   "},
                                                                {2, "Regendaten erfassen     "},
                                                                {3, "Programmende"},
                                                                {6, std::string(64, ' ')},
                                                                {8, "Hilfe"}}));
    EXPECT_FALSE(f.menu("Menue", 6).Enabled());

    std::vector<std::string> hilfe;
    for (const auto &unter : f.menu("Menue", 8).children()) {
        hilfe.push_back(unter->name() + " " + unter->Caption());
        // The tree is flattened: a group gives its name and caption, an entry only its indented
        // name, so a changed caption of a single entry goes unnoticed here.
        for (const auto &eintrag : unter->children())
            hilfe.push_back("  " + eintrag->name());
    }
    EXPECT_EQ(hilfe, (std::vector<std::string>{
                         "Einf_Verf Hinweise zum einfachen Verfahren", "  Help_Anw_Bereich",
                         "  Help_Abf_Flaeche", "  Help_Durchlaessig", "  Help_Zuschlag",
                         "  Help_Ueberschreitung", "  Help_Starkregen_1",
                         "Help_Anm_Velmark Anmerkungen für Velmark", "  Help_Merkblatt",
                         "  Help_Starkregen", "Prog_hinweise Programmhinweise",
                         "  Help_Programmbeschreibung", "  Help_Doppelklick", "  Help_Abkürzungen",
                         "  Help_Ansprechpartner"}));
}

TEST_F(Startblatt, EveryClickOnTheMenuBarStoresTheMainWindowsPosition)
{
    platform::Form &haupt = *d.desktop().mainForm();
    haupt.Move(1000, 2000);
    // The help window is modal, so the handler has to close it; otherwise the menu call below
    // could not finish normally.
    d.onModal("Hilfe_Anwendung", [&](platform::Form &f) { d.click(f.control("Steuer", 0)); });
    d.menu("Startblatt", "Help_Anw_Bereich"); // opens "Hilfe" first
    // Move takes left before top, but the stored pair has the top first: Move(1000, 2000) becomes
    // {2000, 1000}.
    EXPECT_EQ(p.blatt.HauptfensterPos, (std::array<int16_t, 2>{2000, 1000}));
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());

    // A top beyond 16 bits keeps the old value; the left is still stored.
    haupt.Move(500, 40000);
    // Clicking the "Hilfe" title alone already stores the position. 40000 is above 32767, the
    // largest int16_t, so the top stays 2000 while the left goes from 1000 to 500.
    menue(8);
    EXPECT_EQ(p.blatt.HauptfensterPos, (std::array<int16_t, 2>{2000, 500}));
}

TEST_F(Startblatt, RegendatenErfassenRightAfterStartAsksNothingAndOpensTheRainMenu)
{
    // A filled project name alone does not bring up the question; the command empties it silently
    // as long as no project work came before.
    p.projekt.Projektname = "Altes Projekt";
    menue(2);

    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(p.projekt.Projektname, "");
    EXPECT_EQ(p.blatt.RegenKontext, 1);
    EXPECT_EQ(p.blatt.AusProjekt, 0);
    EXPECT_EQ(p.blatt.LetztesFeld, -1);
    EXPECT_EQ(p.blatt.InterpoliertFeld, 21);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Regenmenue");
    EXPECT_EQ(p.blatt.Fensterebene, 1);
    EXPECT_EQ(vorn(), "Regenmenue");
    EXPECT_EQ(d.desktop().loadedForm("Regenmenue")->Left(), 0);

    // A second rain entry does not ask either.
    d.desktop().loadedForm("Regenmenue")->Unload();
    menue(2);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(vorn(), "Regenmenue");
}

TEST_F(Startblatt, ProjektBearbeitenSetsTheProjectStateAndShowsTheProjectForm)
{
    menue(1);

    // The rain command leaves other values in the same fields: RegenKontext 1, AusProjekt 0,
    // InterpoliertFeld 21 and LetztesFeld -1.
    EXPECT_EQ(p.blatt.RegenKontext, 2);
    EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    EXPECT_EQ(p.blatt.AusProjekt, 1);
    EXPECT_EQ(p.blatt.InterpoliertFeld, 14);
    EXPECT_EQ(p.blatt.LetztesFeld, 21);
    EXPECT_EQ(p.blatt.Fensterebene, 1);
    EXPECT_EQ(p.vorgaben.OeffnenTitel, "Gespeicherte Ruvo - Dateien");
    EXPECT_EQ(p.vorgaben.SpeichernTitel, "Ruvo - Datei speichern");
    EXPECT_EQ(p.vorgaben.DateiMuster, "*.vrs");
    EXPECT_EQ(p.vorgaben.DateiFilter, "Ruvo - Dateien|*.vrs");
    EXPECT_EQ(p.vorgaben.ProjektEndung, ".vrs");
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");

    platform::Form &projekt = *d.desktop().loadedForm("Versickerung");
    EXPECT_EQ(vorn(), "Versickerung");
    EXPECT_EQ(projekt.Left(), 0);
    EXPECT_EQ(projekt.Top(), 0);
    // A fixed day can be expected only while the driver supplies the date instead of the system
    // clock.
    EXPECT_EQ(projekt.Fld(1).Text(), "21.12.2026"); // an empty date gets today's
    EXPECT_EQ(projekt.control("RTB4").charFormats()[1].offset, -60);
    EXPECT_TRUE(d.messages().empty());

    // The form is filled from the project data; a date already there stays.
    p.projekt.Projektname = "Hof";
    p.projekt.Projektdatum = "03.02.2001";
    // The project form has not been closed here, so the second command must write the changed data
    // into the fields again.
    d.activate("Startblatt");
    menue(1);
    EXPECT_EQ(d.desktop().loadedForm("Versickerung")->Fld(0).Text(), "Hof");
    EXPECT_EQ(d.desktop().loadedForm("Versickerung")->Fld(1).Text(), "03.02.2001");
}

TEST_F(Startblatt, RegendatenErfassenAfterProjectWorkAsksFirstEvenWhenTheProjectFormIsClosed)
{
    menue(1);
    p.projekt.Projektname = "Altes Projekt";
    projektformularSchliessen();
    d.desktop().mainForm()->Move(300, 900);

    d.answerNo();
    menue(2);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Erfasste Daten gehen verloren.\r\nWeitermachen ?");
    EXPECT_EQ(d.messages()[0].title, "Frage");
    EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
    EXPECT_EQ(p.blatt.FrageAntwort, 7);
    // No changes nothing but the stored position.
    EXPECT_EQ(p.projekt.Projektname, "Altes Projekt");
    EXPECT_EQ(p.blatt.RegenKontext, 2);
    EXPECT_EQ(p.blatt.LetztesFeld, 21);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(p.blatt.HauptfensterPos, (std::array<int16_t, 2>{900, 300}));
    EXPECT_EQ(vorn(), "Startblatt");

    d.answerYes();
    menue(2);
    // Messages accumulate: the question answered with No is still counted, so 2 means one new
    // question.
    EXPECT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(p.blatt.FrageAntwort, 6);
    EXPECT_EQ(p.projekt.Projektname, "");
    EXPECT_EQ(p.blatt.RegenKontext, 1);
    EXPECT_EQ(vorn(), "Regenmenue");
}

struct Endefall
{
    const char *name;
    int vorher; // the work command clicked before, or 0
};

// GoogleTest finds this overload through the type's namespace and shows the name for a failing
// case instead of the raw bytes.
void PrintTo(const Endefall &fall, std::ostream *out)
{
    *out << fall.name;
}

class Programmende : public Startblatt, public testing::WithParamInterface<Endefall>
{
};

TEST_P(Programmende, WithoutProjectWorkEndsAtOnceWithoutAQuestion)
{
    if (GetParam().vorher) {
        menue(GetParam().vorher);
        d.activate("Startblatt");
    }
    // Set only after the earlier command, because "Regendaten erfassen" empties the name itself
    // and the last check would then prove nothing.
    p.projekt.Projektname = "Altes Projekt";
    menue(3);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_EQ(p.projekt.Projektname, "");
}

INSTANTIATE_TEST_SUITE_P(Startblatt, Programmende,
                         testing::Values(Endefall{"gleichNachDemStart", 0},
                                         Endefall{"nachRegendatenErfassen", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Startblatt, ProgrammendeAfterProjectWorkAsksAndNoKeepsTheProgramRunning)
{
    menue(1);
    projektformularSchliessen();
    p.projekt.Projektname = "Altes Projekt";

    d.answerNo();
    menue(3);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, Schliessfrage);
    EXPECT_EQ(d.messages()[0].title, "Hinweis:");
    EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
    EXPECT_EQ(p.blatt.FrageAntwort, 7);
    EXPECT_FALSE(d.desktop().ended());
    EXPECT_EQ(p.projekt.Projektname, "Altes Projekt");

    d.answerYes();
    menue(3);
    // Ending the program also closes the main window, which has the same question. One question
    // per click makes 2; a third would mean that the user was asked twice.
    EXPECT_EQ(d.messages().size(), 2u); // the main window does not ask again
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_EQ(p.projekt.Projektname, "");
}

TEST_F(Startblatt, ProgrammendeClosesTheOpenWorkWindowsInItsOrderAndLoadsNoOther)
{
    const std::vector<std::string> reihenfolge = {
        "Fläche",       "Mulde",      "Rigole",       "RigMul",     "Schacht",
        "Versickerung", "Regenmenue", "Flächenblatt", "NurEins",    "SOSF1",
        "SOSH1",        "Hilfe1",     "Hilfe3",       "Velmarkreg", "Starkreg"};
    // These are registered but not loaded. Programmende must pass over them, as loading a window
    // just to close it would add a Load line to the log.
    const std::vector<std::string> nichtOffen = {"Rigole", "SOSF1", "Hilfe1"};
    for (const auto &name : reihenfolge)
        if (name != "Versickerung" && name != "Regenmenue")
            stellvertreter::Anmelden(d.desktop(), name, true, {}, &log);
    // Becken is open but does not belong to the closing order, so no Unload of it may appear in
    // the log.
    stellvertreter::Anmelden(d.desktop(), "Becken", true, {}, &log);
    std::vector<std::string> erwartet;
    for (const auto &name : reihenfolge)
        if (std::find(nichtOffen.begin(), nichtOffen.end(), name) == nichtOffen.end()) {
            d.form(name);
            erwartet.push_back(name + ".Unload");
        }
    d.form("Becken");
    // Drops the Load lines written while the windows were set up, so that the comparison covers
    // the closing alone.
    log.clear();

    // The project form was loaded directly and not through command 1, so no question is expected
    // and no answer is prepared.
    menue(3);
    EXPECT_EQ(log, erwartet);
    EXPECT_TRUE(d.desktop().ended());
}

TEST_F(Startblatt, ClosingTheMainWindowAlwaysAsksAndNoKeepsEverythingAsItWas)
{
    p.projekt.Projektname = "Altes Projekt";
    d.answerNo();
    // Unlike Programmende, the main window asks even when no project work came before.
    d.closeMainWindow();
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, Schliessfrage);
    EXPECT_EQ(d.messages()[0].title, "Hinweis:");
    EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
    EXPECT_FALSE(d.desktop().ended());
    EXPECT_EQ(vorn(), "Startblatt");

    d.answerYes();
    d.closeMainWindow();
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_EQ(p.projekt.Projektname, "Altes Projekt"); // nothing is emptied or saved
}

} // namespace
