#include "regeneingabe_fixture.h"

#include "common/textdatei.h"
#include "platform/utf8.h"
#include "rain/regendatei.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using regeneingabe::fs::path;

// The file helpers write into dokumente, so the fixture itself stays as it is and a test can
// change its copy freely.
class Regendatei : public regeneingabe::Programmlauf
{
protected:
    // The rain series of the fixture file, as the rain-entry form leaves it before saving.
    void reiheDerFixture()
    {
        auto &r = p.regen;
        r.RegenStationsname = "Dornalt Mitte";
        r.RegenDatum = "21.12.2026";
        r.RegenKennung = "DN1";
        r.RegenBemerkung = "Probe Süd";
        p.projekt.GKKoordinatenText = {"4478481", "5333244"};
        p.projekt.GeoKoordinatenText = {"11", "42", "39", "48", "08", "16"};
        p.projekt.MittelpunktOstWest = "0,515 km östlich";
        p.projekt.MittelpunktNordSued = "2,008 km südlich";
        p.projekt.RaeumlichInterpoliert = "ja";
        // One value per duration, in the order of the value lines. "10,695" at index 3 is a
        // character longer than its column of five, so the file holds "10,69"; the byte comparison
        // after saving thus covers the cutting too.
        r.KostraUText = {"4,914",  "7,738",  "9,467",  "10,695", "12,328", "13,661",
                         "14,49",  "16,019", "17,221", "19,045", "20,47",  "22,623",
                         "25,049", "26,88",  "29,734", "31,96",  "40,936", "47,292"};
        r.KostraWText = {"2,172", "2,982",  "3,623",  "4,155",  "5,008", "6,063",
                         "6,944", "7,393",  "7,72",   "8,201",  "8,571", "9,127",
                         "9,693", "10,141", "10,786", "11,267", "12,41", "13,095"};
        // T1 and T2 are set on the form, so eingabeOeffnen has to run before this helper.
        fld(9).setText("2");
        fld(10).setText("50");
    }

    // The fixture with one line changed, under a name of the test's choosing.
    path abgewandelt(const std::string &name, int zeile, int spalte, const std::string &text)
    {
        // zeile and spalte count from 1, and zeile must not exceed the 22 lines. The text
        // overwrites as many bytes as it has, which keeps the columns behind it in place: 5, 18,
        // "8.123" puts five characters over "4,914". A zeile of 0 copies the fixture unchanged,
        // for tests in which the name alone matters.
        std::vector<std::string> zeilen = ruvo::DateiLesen(fixture("dornalt_b.str"));
        if (zeile > 0)
            zeilen[zeile - 1].replace(spalte - 1, text.size(), text);
        const path ziel = dokumente / name;
        ruvo::DateiSchreiben(ziel, zeilen);
        return ziel;
    }

    path gekuerzt(const std::string &name, std::size_t zeilen, const std::string &zeile4 = "")
    {
        std::vector<std::string> alle = ruvo::DateiLesen(fixture("dornalt_b.str"));
        if (!zeile4.empty())
            alle[3] = zeile4;
        // The exchange comes before the cut, while index 3 is still there whatever the count. A
        // count above 22 would add empty lines.
        alle.resize(zeilen);
        const path ziel = dokumente / name;
        ruvo::DateiSchreiben(ziel, alle);
        return ziel;
    }
};

TEST_F(Regendatei, SavingWritesTheFixtureByteForByteAndTheSettingsFile)
{
    eingabeOeffnen(2);
    reiheDerFixture();
    const path ziel = dokumente / "dornalt_b.str";
    d.chooseFile(ziel.string());
    // The project path set here must come back as the first line of the settings file, so that
    // saving a rain file does not lose the last project.
    p.vorgaben.LetzterProjektpfad = "/projekte/mulde.vrs";
    p.vorgaben.DatenGeaendert = 1;

    ruvo::RegendateiSpeichern(p);

    EXPECT_EQ(dateiInhalt(ziel), dateiInhalt(fixture("dornalt_b.str")));
    ASSERT_EQ(d.services().files.calls.size(), 1u);
    const auto &aufruf = d.services().files.calls[0];
    EXPECT_TRUE(aufruf.save);
    EXPECT_EQ(aufruf.request.title, " Regendatei speichern");
    EXPECT_EQ(aufruf.request.filter, "Regendaten|*.str");
    EXPECT_EQ(aufruf.request.initDir, dokumente.string());
    EXPECT_EQ(aufruf.request.fileName, "");
    // After saving, DateiName holds the whole path, whereas opening leaves the bare file name in
    // it.
    EXPECT_EQ(p.vorgaben.DateiName, ziel.string());
    EXPECT_EQ(p.vorgaben.LetzterRegenpfad, ziel.string());
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);
    EXPECT_EQ(p.blatt.AktFeld, 1000);
    EXPECT_EQ(dateiInhalt(dokumente / "ProjektPfad_Ruvo.ini"),
              "/projekte/mulde.vrs\r\n" + ziel.string() + "\r\n");
}

TEST_F(Regendatei, FixtureHasTheTemplateLengths)
{
    const std::vector<std::string> zeilen = ruvo::DateiLesen(fixture("dornalt_b.str"));
    ASSERT_EQ(zeilen.size(), 22u);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(platform::utf8::length(zeilen[i]), i < 10 ? 78u : 77u) << "Zeile " << i + 1;
}

TEST_F(Regendatei, ValuesLongerThanTheirFieldsAreCutAndKindDWritesNoT2)
{
    eingabeOeffnen(4);
    reiheDerFixture();
    auto &r = p.regen;
    r.RegenStationsname = "Eine sehr lange Station am Rand";
    r.RegenDatum = "Montag, 21.12.2026";
    r.RegenKennung = "ABCDEFGH";
    r.KostraUText[0] = "15,678";
    r.KostraWText[0] = "12,345";
    fld(10).setText("50");
    const path ziel = dokumente / "lang.str";
    d.chooseFile(ziel.string());
    ruvo::RegendateiSpeichern(p);

    const std::vector<std::string> zeilen = ruvo::DateiLesen(ziel);
    ASSERT_EQ(zeilen.size(), 22u);
    // substr counts from 0: the station has 20 places from column 22, the date 14 from column 65
    // to the end of the line, so "Montag, 21.12.2026" loses its year.
    EXPECT_EQ(zeilen[0].substr(21, 20), "Eine sehr lange Stat");
    EXPECT_EQ(zeilen[0].substr(64), "Montag, 21.12.");
    EXPECT_EQ(zeilen[1].substr(21, 8), "ABCDEFGH");
    // u has five places and w six, so "15,678" loses a digit while "12,345" fits. The text is cut
    // and not rounded, which would give "15,68".
    EXPECT_EQ(zeilen[4].substr(17, 5), "15,67");
    EXPECT_EQ(zeilen[4].substr(30, 6), "12,345");
    EXPECT_EQ(zeilen[3].substr(74, 1), "D");
    EXPECT_EQ(zeilen[9].substr(74, 3), "2  ");
    EXPECT_EQ(zeilen[10].substr(74), "   ");

    // Read back, the identifier comes whole and u with its cut text.
    r.RegenKennung.clear();
    // ProjektRegendateiLesen takes its path from here and needs no dialog. The number is made from
    // the text in the file, so ParameterU becomes 15.67 and the digit lost in saving does not come
    // back.
    p.projekt.Regendatei = ziel.string();
    ruvo::ProjektRegendateiLesen(p);
    EXPECT_EQ(r.RegenKennung, "ABCDEFGH");
    EXPECT_EQ(r.KostraUText[0], "15,67");
    EXPECT_FLOAT_EQ(r.ParameterU[0], 15.67f);
    EXPECT_EQ(r.RegenStationsname, "Eine sehr lange Stat");
}

TEST_F(Regendatei, OpeningOnTheRainEntryFormShowsTheSeriesOfTheKind)
{
    eingabeOeffnen(2);
    d.chooseFile(fixture("dornalt_b.str").string());
    oeffnen();

    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(p.vorgaben.DateiName, "dornalt_b.str");
    EXPECT_EQ(eingabe().Caption(),
              "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B -    Datei: "
              "dornalt_b.str");
    const auto &aufruf = d.services().files.calls.at(0);
    EXPECT_FALSE(aufruf.save);
    EXPECT_EQ(aufruf.request.title, "Gespeicherte Regendateien");
    EXPECT_EQ(aufruf.request.filter, "Regendateien|*.str");
    EXPECT_EQ(aufruf.request.fileName, "*.str");
    EXPECT_EQ(aufruf.request.initDir, dokumente.string());

    // The header without the blanks that fill its columns.
    EXPECT_EQ(fld(0).Text(), "Dornalt Mitte");
    EXPECT_EQ(fld(11).Text(), "DN1");
    EXPECT_EQ(fld(12).Text(), "Probe Süd");
    EXPECT_EQ(fld(13).Text(), "21.12.2026");
    EXPECT_EQ(fld(1).Text(), "4478481");
    EXPECT_EQ(fld(8).Text(), "16");
    EXPECT_EQ(fld(9).Text(), "2");
    EXPECT_EQ(fld(10).Text(), "50");
    // Depths for T1 = 2 a and T2 = 50 a from u and w: 4,914 + 2,172 ln 2 and ln 50.
    EXPECT_EQ(links(0).Text(), "6,4");
    EXPECT_EQ(rechts(0).Text(), "13,4");
    EXPECT_EQ(links(17).Text(), "56,4");
    EXPECT_TRUE(links(5).Enabled());
    EXPECT_EQ(links(5).BorderStyle(), 1);

    const auto &r = p.regen;
    EXPECT_EQ(r.KostraUText[3], "10,69");
    EXPECT_EQ(r.KostraWText[0], "2,172"); // without the blank of its column
    EXPECT_FLOAT_EQ(r.ParameterW[13], 10.141f);
    EXPECT_EQ(p.projekt.MittelpunktOstWest, "0,515 km östlich");
    EXPECT_EQ(p.projekt.MittelpunktNordSued, "2,008 km südlich");
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "ja"); // without the blanks of its column
    EXPECT_EQ(r.RegenArtDatei, "B");
    // Filling the fields from a file does not count as a change by the user; otherwise the next
    // open would ask whether data may be lost.
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);
}

// A u and w file of another program, its values in their columns with blanks around them: the
// cells show the values as typed and take more digits.
TEST_F(Regendatei, OpenedValueCellsHoldTheValuesWithoutTheBlanksOfTheirColumns)
{
    std::vector<std::string> zeilen = ruvo::DateiLesen(fixture("dornalt_b.str"));
    // With the letter D the cells show u and w themselves, so no depths are calculated and the
    // texts of the file can be compared directly.
    zeilen[3].replace(74, 1, "D");
    zeilen[7].replace(17, 5, " 10,6");
    zeilen[7].replace(30, 6, "  4,1 ");
    const path datei = dokumente / "fremd.str";
    ruvo::DateiSchreiben(datei, zeilen);
    eingabeOeffnen(4);
    d.chooseFile(datei.string());
    oeffnen();

    ASSERT_EQ(p.bemessung.PruefungOk, 1) << letzteMeldung();
    EXPECT_EQ(links(3).Text(), "10,6");
    EXPECT_EQ(rechts(3).Text(), "4,1");
    EXPECT_EQ(links(0).Text(), "4,914");
    EXPECT_EQ(rechts(0).Text(), "2,172");
    EXPECT_FLOAT_EQ(p.regen.ParameterU[3], 10.6f);
    // With its blank kept, " 10,6" would already be as wide as its column. Trimmed to four
    // characters it leaves room for the 9.
    d.click(links(3));
    d.type(links(3), "9");
    EXPECT_EQ(links(3).Text(), "10,69");
    d.click(rechts(3));
    d.type(rechts(3), "55");
    EXPECT_EQ(rechts(3).Text(), "4,155");
}

// The fields are no longer than their columns: an opened station, remark, date or return period
// that kept the blanks filling its columns would take no key typed behind it.
TEST_F(Regendatei, OpenedHeaderTextsCanBeTypedOn)
{
    eingabeOeffnen(2);
    d.chooseFile(fixture("dornalt_b.str").string());
    oeffnen();
    ASSERT_EQ(p.bemessung.PruefungOk, 1) << letzteMeldung();

    struct Fall
    {
        int feld;
        const char *getippt;
        const char *danach;
    };
    // The typed text goes behind the loaded one. "Dornalt Mitte" fills 13 of its 20 places, so "
    // Ost" fits once the blanks are gone.
    for (const Fall &f : {Fall{0, " Ost", "Dornalt Mitte Ost"}, Fall{12, "en", "Probe Süden"},
                          Fall{13, "7", "21.12.2027"}, Fall{9, "0", "20"}}) {
        d.click(fld(f.feld));
        // The date first loses its last digit: "21.12.2026" becomes "21.12.202" and then takes the
        // 7.
        if (f.feld == 13)
            d.backspace(fld(f.feld));
        d.type(fld(f.feld), f.getippt);
        EXPECT_EQ(fld(f.feld).Text(), f.danach) << "Feld " << f.feld;
    }
}

TEST_F(Regendatei, EveryPointOfTheValueLinesIsReadAsAComma)
{
    p.projekt.Regendatei = abgewandelt("punkt.str", 5, 18, "8.123").string();
    ruvo::ProjektRegendateiLesen(p);
    EXPECT_EQ(p.regen.KostraUText[0], "8,123");
    EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 8.123f);
    // The header lines keep their points.
    EXPECT_EQ(p.regen.RegenDatum, "21.12.2026");
}

struct Artpruefung
{
    int art;
    const char *buchstabe; // line 4 from column 75; "" ends the line before it, " " is no letter
    const char *meldung;   // "" when the file opens
};

class Artbuchstabe : public Regendatei, public testing::WithParamInterface<Artpruefung>
{
};

TEST_P(Artbuchstabe, DecidesWhetherTheFileOpensInTheKind)
{
    const Artpruefung fall = GetParam();
    // The line is cut behind column 74 and built up again. A letter or blank with three blanks
    // behind it restores the 78 places of the fixture; "" leaves the line ending at 74.
    std::string zeile4 = ruvo::DateiLesen(fixture("dornalt_b.str"))[3].substr(0, 74);
    zeile4 += fall.buchstabe;
    if (*fall.buchstabe)
        zeile4 += "   ";
    const path datei = gekuerzt("art.str", 22, zeile4);
    eingabeOeffnen(fall.art);
    // Typed text makes the form count as changed, so opening asks first. The question comes up
    // inside oeffnen(), so its answer has to be queued before.
    d.type(fld(0), "Alt");
    d.answerYes(); // the typed station is lost
    d.chooseFile(datei.string());
    oeffnen();

    if (*fall.meldung == '\0') {
        EXPECT_EQ(p.bemessung.PruefungOk, 1);
        EXPECT_EQ(fld(0).Text(), "Dornalt Mitte");
        EXPECT_EQ(d.messages().size(), 1u) << letzteMeldung();
    } else {
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_EQ(letzteMeldung(), fall.meldung);
        EXPECT_EQ(d.messages().size(), 2u); // the question, then this one
        EXPECT_EQ(d.messages().back().title, "Fehler");
        EXPECT_EQ(d.messages().back().style, 16);
        // The user agreed to lose "Alt" and the refused series is not shown either, so the form
        // ends up empty.
        EXPECT_EQ(fld(0).Text(), "");
        EXPECT_EQ(links(2).Text(), "");
        // The caption names no file, and neither does "Speichern".
        EXPECT_EQ(p.projekt.Regendatei, "");
        // No file was open before, so there is no name to go back to. Where one was, its name
        // stays, as a later test checks.
        EXPECT_EQ(p.vorgaben.DateiName, "");
    }
}

// Kind 2 takes a C file and kind 3 a B file. In a refusal the message names the letter of the
// file, not that of the open form.
INSTANTIATE_TEST_SUITE_P(
    Regendatei, Artbuchstabe,
    testing::Values(Artpruefung{1, "B", "Diese Station kann mit B geöffnet werden."},
                    Artpruefung{2, "C", ""}, Artpruefung{3, "B", ""}, Artpruefung{4, "", ""},
                    // A file without a letter holds u and w: it opens as "D".
                    Artpruefung{2, "", "Diese Station kann mit D geöffnet werden."},
                    Artpruefung{4, "B", "Diese Station kann mit B geöffnet werden."},
                    Artpruefung{4, " ", ""},
                    Artpruefung{2, " ", "Diese Station kann mit D geöffnet werden."}));

TEST_F(Regendatei, AFileThatCannotBeReadWholeIsReportedAndChangesNothing)
{
    p.regen.ParameterU.fill(7);
    p.regen.ParameterW.fill(3);
    p.regen.RegenStationsname = "vorher";
    p.projekt.GKKoordinatenText = {"1", "2"};

    // Missing, and ending after line 12.
    for (const path &datei : {dokumente / "fehlt.str", gekuerzt("kurz.str", 12)}) {
        d.clearMessages();
        // Set to 1 for both files, so that the 0 below comes from this call and not from the one
        // before.
        p.bemessung.PruefungOk = 1;
        p.projekt.Regendatei = datei.string();
        EXPECT_FALSE(ruvo::ProjektRegendateiLesen(p));
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_EQ(d.messageTexts(),
                  std::vector<std::string>{"Die Regendaten der Datei " + datei.string() +
                                           " können nicht verwendet werden."});
        EXPECT_EQ(d.messages().at(0).title, "Fehler");
        EXPECT_EQ(p.regen.RegenStationsname, "vorher");
        EXPECT_EQ(p.projekt.GKKoordinatenText[0], "1");
        EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 7);
        EXPECT_FLOAT_EQ(p.regen.ParameterW[17], 3);
    }
}

TEST_F(Regendatei, CancellingTheOpenDialogOnTheRainEntryFormGivesNoMessage)
{
    // Nothing is typed, so no question about lost data precedes the dialog and the list of
    // messages can stay empty.
    eingabeOeffnen(2);
    // Cancelled.
    d.cancelFile();
    oeffnen();
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.projekt.Regendatei, "");
    // The pattern itself returned.
    d.chooseFile("*.str");
    oeffnen();
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
}

TEST_F(Regendatei, InTheProjectContextAnUnreadableFileLeavesTheSourceChosenBefore)
{
    d.menu("Startblatt", "Menue", 1);
    const path vorher = fixture("dornalt_b.str");
    p.projekt.Regendatei = vorher.string();
    p.vorgaben.DateiName = "dornalt_b.str";
    // Source 6 is in force, and a successful read turns it into 5 further down. On failure the
    // source numbers, the path and the shown name must stay together, or the project would point
    // to a file whose values it does not have.
    p.regen.RegenArt = p.regen.RegenArtAktiv = 6;
    const path fehlt = dokumente / "fehlt.str";
    d.chooseFile(fehlt.string());
    ruvo::RegendateiOeffnen(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.regen.RegenArt, 6);
    EXPECT_EQ(p.regen.RegenArtAktiv, 6);
    EXPECT_EQ(p.projekt.Regendatei, vorher.string());
    EXPECT_EQ(p.vorgaben.DateiName, "dornalt_b.str");
    EXPECT_EQ(d.messages().size(), 1u);

    // A file that can be read becomes the source.
    d.chooseFile(vorher.string());
    ruvo::RegendateiOeffnen(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(p.regen.RegenArtAktiv, 5);
    // Still the one message of the failed attempt: a successful open adds none.
    EXPECT_EQ(d.messages().size(), 1u);
}

TEST_F(Regendatei, AFileWithAnotherExtensionIsRefusedUnreadWithOneMessage)
{
    // The extension is compared with its case, so "regen.Str" is refused like "regen.txt" and a
    // name without extension.
    for (const char *name : {"regen.txt", "regen.Str", "regen"}) {
        eingabeOeffnen(2);
        d.type(fld(0), "Alt");
        d.tab();
        d.clearMessages();
        // An unchanged copy of the fixture: the content is a good rain file, so the refusal can
        // come from the name alone.
        const path datei = abgewandelt(name, 0, 0, "");
        d.answerYes(); // the typed station is lost
        d.chooseFile(datei.string());
        oeffnen();
        // Agreeing to lose the data has not emptied the form yet. The extension is checked before
        // that happens, so "Alt" survives.
        EXPECT_EQ(fld(0).Text(), "Alt") << name;
        ASSERT_EQ(d.messageTexts(),
                  (std::vector<std::string>{"Erfasste Daten gehen verloren.\r\nWeitermachen ?",
                                            "Das ist keine Regendatei."}))
            << name;
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_EQ(p.vorgaben.DatenGeaendert, 1); // "Alt" is still unsaved
        // "Alt" is still unsaved, so an answer is queued before the form is left. The way back
        // through the rain menu lets the next name start with a newly opened form.
        d.answerYes();
        d.menu("NurEins", "Tasten3");
        d.click(d.control("Regenmenue", "Steuer", 0));
    }
}

TEST_F(Regendatei, AfterAFailedOpenTheCaptionAndSpeichernNameTheSameFile)
{
    // A garbage file of the right name: no rain file, whatever its column 75 holds.
    std::vector<std::string> muell(22, "kein Regen");
    // The number of lines is right, so the file gets past a mere line count and has to be caught
    // by its content.
    ruvo::DateiSchreiben(dokumente / "muell.str", muell);
    struct Fall
    {
        const char *wie;
        // Queues the choice when it is called. It is a function because each case opens the good
        // file first, and a choice queued earlier would be used up by that.
        std::function<void()> waehlen;
        std::vector<std::string> meldungen;
    };
    const path alt = fixture("dornalt_b.str");
    const std::string caption =
        "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B -    Datei: dornalt_b.str";
    const std::vector<Fall> faelle = {
        {"abgebrochen", [&] { d.cancelFile(); }, {}},
        {"Muster", [&] { d.chooseFile("*.str"); }, {}},
        {"fehlt",
         [&] { d.chooseFile((dokumente / "fehlt.str").string()); },
         {"Die Regendaten der Datei " + (dokumente / "fehlt.str").string() +
          " können nicht verwendet werden."}},
        {"keine Regendatei",
         [&] { d.chooseFile((dokumente / "muell.str").string()); },
         {"Die Regendaten der Datei " + (dokumente / "muell.str").string() +
          " können nicht verwendet werden."}},
        {"andere Endung",
         [&] { d.chooseFile(abgewandelt("regen.txt", 0, 0, "").string()); },
         {"Das ist keine Regendatei."}},
        {"andere Art",
         [&] { d.chooseFile(abgewandelt("art_a.str", 4, 75, "A").string()); },
         {"Diese Station kann mit A geöffnet werden."}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wie);
        eingabeOeffnen(2);
        // A good open comes first, so that there is a name which the failure could replace.
        d.chooseFile(alt.string());
        oeffnen();
        ASSERT_EQ(eingabe().Caption(), caption);
        d.clearMessages();
        f.waehlen();
        oeffnen();
        EXPECT_EQ(d.messageTexts(), f.meldungen);
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_EQ(eingabe().Caption(), caption);
        EXPECT_EQ(p.projekt.Regendatei, alt.string());
        // "Speichern" offers the file the caption names; the series of another kind emptied the
        // form, which then has nothing to save.
        EXPECT_EQ(p.vorgaben.DateiName, "dornalt_b.str");
        if (std::string(f.wie) != "andere Art") {
            // Opening has left its own calls in the list. Once they are cleared, the single entry
            // is that of "Speichern", and the cancelled dialog keeps a file from being written.
            d.services().files.calls.clear();
            d.cancelFile();
            speichern();
            ASSERT_EQ(d.services().files.calls.size(), 1u);
            EXPECT_EQ(d.services().files.calls[0].request.fileName, "dornalt_b.str");
        }
        d.menu("NurEins", "Tasten3");
        d.click(d.control("Regenmenue", "Steuer", 0));
    }
}

} // namespace
