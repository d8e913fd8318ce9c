// The rain-entry form with rain that fails: support values that allow no derivation, files that
// cannot be used, header texts over many saves, and the first key after saving or opening.
#include "regeneingabe_fixture.h"

#include "common/textdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using regeneingabe::fs::path;

// Drives the whole program through its rain-entry form, with a table of cases in each test. A case
// opens the form by its kind, prepares it by typing or from a file, triggers save, open, new or
// statistics, and checks the messages, the shown texts and the program's state. The cases of one
// test share a single running program and one documents folder. So a case has to end with
// verlassen(), because eingabeOeffnen() starts from the start page, and messages must be cleared
// before a list is compared.
class Regenfehler : public regeneingabe::Programmlauf
{
protected:
    // The fixture with one line replaced from a column on, and cut after `zeilen` lines.
    path variante(const std::string &name, std::size_t zeilen, int zeile = 0, int spalte = 0,
                  const std::string &text = "")
    {
        std::vector<std::string> alle = ruvo::DateiLesen(fixture("dornalt_b.str"));
        if (zeile > 0)
            alle[zeile - 1].replace(spalte - 1, text.size(), text);
        // Cutting comes after the replacement, so `zeile` refers to the complete fixture. A count
        // above its length would append empty lines.
        alle.resize(zeilen);
        const path ziel = dokumente / name;
        ruvo::DateiSchreiben(ziel, alle);
        return ziel;
    }
    std::string nichtVerwendbar(const path &datei)
    {
        return "Die Regendaten der Datei " + datei.string() + " können nicht verwendet werden.";
    }
    // Back to the start page without a question, for the next case.
    void verlassen()
    {
        // With the flag still at 1, leaving would ask about the unsaved data.
        p.vorgaben.DatenGeaendert = 0;
        menue("Tasten3");
        d.click(d.control("Regenmenue", "Steuer", 0));
    }
    // True once a save dialog has been recorded; dialogs for opening do not count.
    bool gespeichert()
    {
        for (const auto &aufruf : d.services().files.calls)
            if (aufruf.save)
                return true;
        return false;
    }
};

using Zeilen = std::vector<std::pair<int, std::pair<std::string, std::string>>>;

// hN(1 a) and hN(100 a) of the six support rows of a plausible site.
const Zeilen Stuetzwerte = {{2, {"9,5", "27,2"}}, {6, {"14,5", "44,9"}}, {13, {"26,9", "79,7"}},
                            {15, {"32", "92,1"}}, {16, {"41", "111"}},   {17, {"47,3", "123,9"}}};

// `zeile` is the row index from 0 whose pair in Stuetzwerte is replaced by `werte`; `meldungen` is
// the complete list of messages expected.
struct Stuetzfall
{
    const char *wie;
    int zeile;
    std::pair<std::string, std::string> werte;
    std::vector<std::string> meldungen;
};

TEST_F(Regenfehler, SupportValuesThatStopTheDerivationAreNeitherSavedNorShown)
{
    // The message counts rows from 1, the table from 0: index 13, the 12h row, is reported as
    // Zeile 14.
    const auto abbruch = [](int zeile) {
        return "Aus den Stützwerten in Zeile " + std::to_string(zeile) +
               " lassen sich u und w nicht ableiten.";
    };
    // Equal depths for 1 a and 100 a give w = 0. In the last case it is the durations that
    // coincide: 4 · 9,5 at 15' is exactly the 38 typed at 60'.
    for (const Stuetzfall &fall : std::vector<Stuetzfall>{
             {"12h gleich", 13, {"26,9", "26,9"}, {abbruch(14)}},
             // Refused before the derivation, which would stop at the negative w.
             {"12h T1 > T2",
              13,
              {"80", "79,7"},
              {"In der Zeile 12h ist der Wert für T2 kleiner als für T1."}},
             {"60' gleich", 6, {"14,5", "14,5"}, {abbruch(7)}},
             {"15' gleich", 2, {"9,5", "9,5"}, {abbruch(3)}},
             {"4 hN(15') = hN(60')", 6, {"38", "44,9"}, {abbruch(7)}},
         }) {
        eingabeOeffnen(1);
        // A fresh copy per case, so that just one row departs from the plausible site.
        Zeilen werte = Stuetzwerte;
        for (auto &[zeile, paar] : werte)
            if (zeile == fall.zeile)
                paar = fall.werte;
        zeilen(werte);

        // A save dialog nobody scripted would fail the test.
        d.clearMessages();
        speichern();
        EXPECT_EQ(d.messageTexts(), fall.meldungen) << fall.wie;
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << fall.wie;
        EXPECT_FALSE(gespeichert()) << fall.wie;

        // The statistics must give the same messages by themselves, so those from saving are
        // dropped first.
        d.clearMessages();
        menue("Tasten2");
        EXPECT_EQ(d.messageTexts(), fall.meldungen) << fall.wie;
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << fall.wie;
        EXPECT_FALSE(p.desktop.isLoaded("Starkreg")) << fall.wie;
        // The refusal must leave the kind chosen on the rain menu in force.
        EXPECT_EQ(p.regen.RegenArt, 1) << fall.wie;

        for (const auto &[zeile, paar] : werte) {
            EXPECT_EQ(links(zeile).Text(), paar.first) << fall.wie << " " << zeile;
            EXPECT_EQ(rechts(zeile).Text(), paar.second) << fall.wie << " " << zeile;
        }
        EXPECT_EQ(p.vorgaben.DatenGeaendert, 1) << fall.wie;
        verlassen();
    }
}

// `zeilen` is the number of lines kept, where 0 means that no file is written at all; `zeile` 0
// means that no text is replaced.
struct Dateifall
{
    const char *wie;
    std::size_t zeilen;
    int zeile, spalte;
    std::string text;
};

TEST_F(Regenfehler, AFileThatCannotBeUsedIsReportedAndTheFormKeepsWhatItShowed)
{
    for (const Dateifall &fall : std::vector<Dateifall>{
             {"fehlt", 0, 0, 0, ""},
             {"endet nach dem Kopf", 3, 0, 0, ""},
             {"endet nach Zeile 12", 12, 0, 0, ""},
             {"u zu groß", 22, 8, 18, "1e40 "},
             {"w keine Zahl", 22, 9, 31, "abc   "},
             {"T1 gleich 0", 22, 10, 75, "0  "},
         }) {
        eingabeOeffnen(2);
        const std::string titel = eingabe().Caption();
        // Typed values differ from the file's, so a partly loaded file would show up in the checks
        // below.
        d.type(fld(0), "Alt");
        d.type(links(0), "12");
        d.tab();
        const path datei = fall.zeilen == 0 ? dokumente / "fehlt.str"
                                            : variante("kaputt.str", fall.zeilen, fall.zeile,
                                                       fall.spalte, fall.text);
        d.clearMessages();
        d.answerYes(); // the typed data are lost
        d.chooseFile(datei.string());
        oeffnen();

        // The question about losing data comes first, the error second; the size is asserted
        // because index 1 is read next.
        ASSERT_EQ(d.messages().size(), 2u) << fall.wie;
        EXPECT_EQ(d.messages()[1].prompt, nichtVerwendbar(datei)) << fall.wie;
        EXPECT_EQ(d.messages()[1].title, "Fehler");
        EXPECT_EQ(d.messages()[1].style, 16);
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << fall.wie;
        EXPECT_EQ(eingabe().Caption(), titel) << fall.wie;
        EXPECT_EQ(fld(0).Text(), "Alt") << fall.wie;
        EXPECT_EQ(links(0).Text(), "12") << fall.wie;
        // Row 1 was never typed. In the cases with a bad value its line stands before the faulty
        // one, so it would be filled if rows were shown while reading.
        EXPECT_EQ(links(1).Text(), "") << fall.wie;
        EXPECT_EQ(p.projekt.Regendatei, "") << fall.wie;
        // What was typed is still unsaved.
        EXPECT_EQ(p.vorgaben.DatenGeaendert, 1) << fall.wie;
        verlassen();
    }
}

struct Kopffall
{
    const char *wie;
    std::string kennung, ostWest, nordSued;
};

TEST_F(Regenfehler, HeaderTextsSurviveOpeningAndSavingAgainAndAgain)
{
    for (const Kopffall &fall : std::vector<Kopffall>{
             {"wie die Datei", "DN1", "0,515 km östlich", "2,008 km südlich"},
             {"zehn Zeichen", "Kennung-10", "12,345 km westlich", "0,5 km nördlich"},
         }) {
        eingabeOeffnen(2);
        d.chooseFile(fixture("dornalt_b.str").string());
        oeffnen();
        d.selectAll(fld(11));
        d.type(fld(11), fall.kennung);
        // The two position texts are set directly in the project data, not through the form.
        p.projekt.MittelpunktOstWest = fall.ostWest;
        p.projekt.MittelpunktNordSued = fall.nordSued;

        std::vector<std::string> erste;
        // What one round opens is what the next one saves, so a text that lost or gained a
        // character per round would drift visibly.
        for (int zyklus = 1; zyklus <= 6; ++zyklus) {
            const path datei = dokumente / ("zyklus" + std::to_string(zyklus) + ".str");
            std::filesystem::remove(datei); // a new file each time: no replace question
            d.chooseFile(datei.string());
            speichern();
            const std::vector<std::string> zeilen = ruvo::DateiLesen(datei);
            ASSERT_EQ(zeilen.size(), 22u) << fall.wie << " " << zyklus;
            // The first save is the reference, not the fixture, whose header texts were replaced
            // above.
            if (erste.empty())
                erste = zeilen;
            for (std::size_t z : {1u, 4u, 5u})
                EXPECT_EQ(zeilen[z], erste[z]) << fall.wie << " " << zyklus << " Zeile " << z + 1;

            d.chooseFile(datei.string());
            oeffnen();
            EXPECT_EQ(fld(11).Text(), fall.kennung) << fall.wie << " " << zyklus;
            EXPECT_EQ(p.projekt.MittelpunktOstWest, fall.ostWest) << fall.wie << " " << zyklus;
            EXPECT_EQ(p.projekt.MittelpunktNordSued, fall.nordSued) << fall.wie << " " << zyklus;
        }
        // Messages are not cleared in this test, so this covers all the saves and openings so far.
        EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
        verlassen();
    }
}

struct Tastenfall
{
    const char *wie;
    bool speichernStattOeffnen;
    bool rechteSpalte;
    int zeile;
};

TEST_F(Regenfehler, AKeyInTheCellWithTheCaretAfterSavingOrOpeningIsAChange)
{
    for (const Tastenfall &fall : std::vector<Tastenfall>{
             {"nach Speichern, links", true, false, 8},
             {"nach Speichern, rechts", true, true, 3},
             {"nach Öffnen, links", false, false, 0},
             {"nach Öffnen, rechts", false, true, 17},
         }) {
        eingabeOeffnen(2);
        d.chooseFile(fixture("dornalt_b.str").string());
        oeffnen();
        platform::Control &zelle = fall.rechteSpalte ? rechts(fall.zeile) : links(fall.zeile);
        // The caret stays in this cell from here on; the key below must count as a change without
        // the cell being entered anew.
        d.click(zelle);
        const path datei = dokumente / "gespeichert.str";
        std::filesystem::remove(datei);
        d.chooseFile(fall.speichernStattOeffnen ? datei.string()
                                                : fixture("dornalt_b.str").string());
        menue("Tasten", fall.speichernStattOeffnen ? 2 : 1);
        // Unless the flag is 0 here, the 1 expected after the key would prove nothing.
        ASSERT_EQ(p.vorgaben.DatenGeaendert, 0) << fall.wie;

        // Selecting first makes the key replace the old value, so the cell holds exactly "7".
        d.selectAll(zelle);
        d.type(zelle, "7");
        EXPECT_EQ(p.vorgaben.DatenGeaendert, 1) << fall.wie;
        // "Neu" now asks, and No keeps the value.
        d.clearMessages();
        d.answerNo();
        menue("Tasten", 0);
        ASSERT_EQ(d.messageTexts(),
                  std::vector<std::string>{"Erfasste Daten gehen verloren.\r\nWeitermachen ?"})
            << fall.wie;
        EXPECT_EQ(zelle.Text(), "7") << fall.wie;
        verlassen();
    }
}

} // namespace
