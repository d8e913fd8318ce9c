// The menus of the project form.
#include "versickerung_fixture.h"

#include "common/textdatei.h"
#include "common/typen.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using versickerung::Projekt;
namespace fs = std::filesystem;

// The same command runs twice on a filled form, first answered No, then Yes. Each answer is set
// before the menu call because the question comes up while that call runs.
TEST_F(Projekt, NeuAnsweredNoKeepsEverythingAndYesEmptiesTheProject)
{
    tippen(0, "Hafen");
    quelle(6);
    eingeben(4, {"4478481", "5333244"});
    const std::string frage = "Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?";

    d.answerNo();
    menue("TastenD1", 0);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, "Hinweis:");
    EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
    EXPECT_EQ(d.messages()[0].prompt, frage);
    EXPECT_EQ(text(0), "Hafen");
    EXPECT_EQ(text(4), "4478481");
    EXPECT_EQ(text(18), "Gauß-Krüger Koord.");
    EXPECT_EQ(f().Caption(), "Versickerungsbemessung");

    // An older date goes in first, so that 21.12.2026 in the loop below proves "Neu" writes the
    // day's date anew; a date merely left standing would fail.
    feld(1).setText("01.01.2000");
    d.answerYes();
    menue("TastenD1", 0);
    for (int i = 0; i <= 21; ++i)
        EXPECT_EQ(text(i), i == 1 ? "21.12.2026" : "") << i;
    // With no coordinate source chosen, the coordinate fields 4 to 11 are locked and lose their
    // border, and the interpolation button goes with them. Emptying their texts alone would not
    // pass.
    for (int i = 4; i <= 11; ++i) {
        EXPECT_FALSE(feld(i).Enabled()) << i;
        EXPECT_EQ(feld(i).BorderStyle(), 0) << i;
    }
    EXPECT_FALSE(f().Knopf(0).Enabled());
    EXPECT_EQ(f().Caption(), "Versickerung");
    EXPECT_EQ(p.projekt.GKKoordinatenText[0], "");
    EXPECT_EQ(p.regen.RegenArtAktiv, 0);
}

// Saving settles the origin text first and writes the file afterwards, so field 17, the project
// data and the file must all show the same text. Origin 2 gives its text even with A_u empty,
// origin 1 only when A_u holds something; in the other cases field 17 stays as it was.
TEST_F(Projekt, SpeichernWritesTheOriginOfAuBeforeTheProjectIsTakenOver)
{
    struct Fall
    {
        int16_t herkunft;
        std::string au, feld17;
    };
    for (const Fall &fall : std::vector<Fall>{
             {2, "", "nach Flächenermittlung"},
             {1, "250", "ohne genaue Flächenermittlung"},
             {1, "", "vorher"},
             {0, "250", "vorher"},
         }) {
        feld(15).setText(fall.au);
        // "vorher" marks a text that saving leaves alone: the last two cases expect it back
        // unchanged, in the file too.
        feld(17).setText("vorher");
        // Set after the two texts, so that the case's origin is the one in effect when the save
        // starts, whatever filling field 15 may do to it.
        p.projekt.AuHerkunft = fall.herkunft;
        // The name is chosen without an ending and read back with ".vrs", which the save has to
        // add. Origin 1 with "250" gives projekt1250.vrs; the four cases give four different
        // names, so no round meets the file of another.
        const fs::path datei = ordner / ("projekt" + std::to_string(fall.herkunft) + fall.au);
        d.chooseFile(datei.string());
        menue("TastenD1", 2);
        EXPECT_EQ(text(17), fall.feld17) << fall.herkunft << " " << fall.au;
        EXPECT_EQ(p.projekt.AuHerkunftText, fall.feld17);
        const auto zeilen = ruvo::DateiLesen(datei.string() + ".vrs");
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), fall.feld17), zeilen.end());
    }
    EXPECT_TRUE(meldungen().empty());
}

// A Gauß-Krüger project is saved, the form is switched to geographic coordinates, and the file is
// then opened over it. Source, enabled fields, interpolation choice and grid cell must all come
// back from the file and not from the state just before.
TEST_F(Projekt, OeffnenFillsTheFormFromTheFileAsItWasSaved)
{
    tippen(0, "Dornalt");
    tippen(15, "250");
    quelle(6);
    eingeben(4, {"4478481", "5333244"});
    d.click(f().Knopf(1));
    // Kept as the lookup found it, so the comparison after opening holds for whatever cell the
    // grid data gives.
    const std::string zelle = text(12);
    const fs::path datei = ordner / "dornalt.vrs";
    d.chooseFile(datei.string());
    menue("TastenD1", 2);
    ASSERT_TRUE(fs::exists(datei));

    // The caret stands in a geographic field while the Gauss-Krüger project is read.
    quelle(7);
    // Typing into a geographic field empties the Gauß-Krüger fields. If the fill from the file
    // were taken for an edit of the current field 6, the values in fields 4 and 5 would be lost.
    d.click(feld(6));
    ASSERT_EQ(p.blatt.AktFeld, 6);
    d.answerYes();
    d.chooseFile(datei.string());
    menue("TastenD1", 1);

    EXPECT_EQ(f().Caption(), "Versickerung " + datei.string());
    EXPECT_EQ(text(0), "Dornalt");
    EXPECT_EQ(text(15), "250");
    EXPECT_EQ(text(18), "Gauß-Krüger Koord.");
    EXPECT_EQ(text(4), "4478481");
    EXPECT_EQ(text(5), "5333244");
    EXPECT_TRUE(feld(4).Enabled());
    EXPECT_FALSE(feld(6).Enabled());
    EXPECT_TRUE(f().Knopf(1).Value());
    EXPECT_EQ(text(14), "nein");
    EXPECT_EQ(text(12), zelle);
    EXPECT_EQ(p.blatt.AktFeld, 6);
    // No message is cleared in this test before this point, so the single question also shows that
    // the lookup, the save and the opening itself said nothing.
    EXPECT_EQ(meldungen(), std::vector<std::string>{
                               "Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?"});

    // A cancelled dialog changes nothing.
    d.answerYes();
    // The question comes before the file dialog, so it still needs its Yes here; with a No the
    // cancelled dialog would not be reached.
    d.cancelFile();
    menue("TastenD1", 1);
    EXPECT_EQ(f().Caption(), "Versickerung " + datei.string());
    EXPECT_EQ(text(0), "Dornalt");
}

// A coordinate command clears the interpolation with its options: field 14 too, so the next
// lookup waits for a choice and nothing unchosen reaches a facility form or the file.
TEST_F(Projekt, ACoordinateCommandEmptiesTheInterpolationChoice)
{
    // Types a complete site for the given source: easting and northing from field 4 on, or
    // degrees, minutes and seconds twice from field 6 on.
    auto ort = [&](int art) {
        if (art == 6)
            eingeben(4, {"4478481", "5333244"});
        else
            eingeben(6, {"9", "59", "32", "53", "33", "01"});
    };
    struct
    {
        // The last pair repeats the same command: choosing geographic coordinates again must drop
        // the choice just as a change of source does.
        int vorher, nachher;
    } const faelle[] = {{6, 7}, {7, 6}, {7, 7}};
    for (const auto &fall : faelle) {
        const std::string name =
            std::to_string(fall.vorher) + " -> " + std::to_string(fall.nachher);
        // The round before ended with the refusal of the facility form still listed, and the
        // message check below compares the whole list.
        d.clearMessages();
        quelle(fall.vorher);
        ort(fall.vorher);
        // The choice and a found cell are asserted before the source changes; otherwise the empty
        // fields expected afterwards could have been empty all along.
        d.click(f().Knopf(0));
        ASSERT_EQ(text(14), "ja") << name;
        ASSERT_NE(text(12), "") << name;

        quelle(fall.nachher);
        EXPECT_EQ(text(14), "") << name;
        EXPECT_FALSE(f().Knopf(0).Value()) << name;
        EXPECT_FALSE(f().Knopf(1).Value()) << name;
        // The site alone runs no lookup.
        ort(fall.nachher);
        EXPECT_EQ(text(12), "") << name;
        EXPECT_EQ(text(19), "") << name;

        // Field 14 is empty although the site is complete, so the facility command must stop at
        // the missing choice, and the file saved next must carry an empty entry for it.
        menue("TastenV1", 1);
        EXPECT_FALSE(offen("Mulde")) << name;
        EXPECT_EQ(meldungen(), std::vector<std::string>{"Interpolationsart angeben."}) << name;
        const fs::path datei = ordner / ("wechsel" + std::to_string(fall.vorher) +
                                         std::to_string(fall.nachher) + ".vrs");
        d.chooseFile(datei.string());
        menue("TastenD1", 2);
        EXPECT_EQ(ruvo::DateiLesen(datei.string()).at(17), "") << name; // line 18

        // The choice made now is the one in effect.
        d.click(f().Knopf(1));
        // The site is already complete, so the click alone runs the lookup and fills the cell; no
        // coordinate has to be left again.
        EXPECT_EQ(text(14), "nein") << name;
        EXPECT_NE(text(12), "") << name;
    }
}

TEST_F(Projekt, StatisticsWithoutInterpolationChoiceOpensNothing)
{
    std::vector<int> zeiger;
    // Records the pointer at the moment the box is shown. It is 11 then and back to 0 once the
    // command has ended, so a look after the command alone would miss whether it was set.
    d.services().messages.onShown = [&](const support::ShownMessage &) {
        zeiger.push_back(f().MousePointer());
    };
    quelle(6);
    eingeben(4, {"4478481", "5333244"});
    menue("TastenR1", 0);

    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Interpolationsart angeben.");
    EXPECT_EQ(d.messages()[0].title, "Fehler");
    EXPECT_EQ(d.messages()[0].style, 16);
    EXPECT_EQ(zeiger, std::vector<int>{11});
    EXPECT_EQ(f().MousePointer(), 0);
    EXPECT_FALSE(offen("Starkreg"));
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
}

// The statistics command sets StatistikAnzeige, and it stays 1 after the statistics window is
// left. Until another command resets it, leaving the k_f field accepts even 1,5.
TEST_F(Projekt, StatisticsSwitchTheFieldChecksOffUntilTheNextCommand)
{
    hamburg();
    d.click(f().Knopf(1));
    menue("TastenR1", 0);

    ASSERT_TRUE(offen("Starkreg"));
    EXPECT_EQ(d.desktop().activeChild(), &d.form("Starkreg"));
    EXPECT_EQ(p.blatt.AktuellesFormular, "Starkreg");
    EXPECT_EQ(p.blatt.Fensterebene, 3);
    EXPECT_EQ(p.blatt.LetztesFeld, 16);
    EXPECT_EQ(p.blatt.LetztesFeldGemerkt, 21);
    EXPECT_EQ(p.regen.RegenArt, ruvo::RegenArtStatistik);
    EXPECT_EQ(p.regen.RegenDatum, "21.12.2026");
    EXPECT_EQ(f().MousePointer(), 0);
    EXPECT_EQ(d.form("Starkreg").Fld(6).Text(), "53");
    EXPECT_TRUE(meldungen().empty());

    d.menu("Starkreg", "Tasten", 1);
    EXPECT_EQ(d.desktop().activeChild(), &f());
    EXPECT_EQ(p.blatt.StatistikAnzeige, 1);
    tippen(21, "1,5");
    d.tab();
    EXPECT_TRUE(meldungen().empty());

    // The next command of the rain menu switches them on again.
    menue("TastenR1", 3);
    EXPECT_EQ(p.blatt.StatistikAnzeige, 0);
    // Emptied first so that the field holds just the new 1,5. This is the same value that passed a
    // moment ago; only the switch has changed, so the message comes from the check being on again.
    feld(21).setText("");
    tippen(21, "1,5");
    d.tab();
    EXPECT_EQ(meldungen(), std::vector<std::string>{"Versickerungskoeffizient k_f > 1."});
}

TEST_F(Projekt, AFacilityChoiceThatFailsItsCheckLeavesTheFormInCharge)
{
    // The statistics command without a rain source leaves the field checks off.
    menue("TastenR1", 0);
    EXPECT_EQ(meldungen(), std::vector<std::string>{"unvollständige Regendaten."});
    EXPECT_EQ(f().MousePointer(), 0);
    tippen(21, "1,5");
    d.tab();
    // Still only the message of the statistics command: 1,5 was left without a word, which shows
    // the field check is off before the facility is chosen.
    ASSERT_EQ(d.messages().size(), 1u);

    menue("TastenV1", 1);
    // The facility command has a k_f check of its own that does not depend on the switched-off
    // field check. The wording tells them apart: "Durchlässigkeitsbeiwert" here,
    // "Versickerungskoeffizient" when the field is left.
    EXPECT_EQ(d.messages().back().prompt, "Durchlässigkeitsbeiwert k_f > 1.");
    EXPECT_FALSE(offen("Mulde"));
    // AktivesBlatt must stay 0: with a facility entered there, the project form would no longer
    // keep itself in front, although no facility form is open.
    EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    EXPECT_EQ(p.vorgaben.FzVorgabe, "1,2");
    EXPECT_EQ(p.projekt.FzMulde, "1,2");

    d.clearMessages();
    // The refused command has switched the field check on again. The message "= 0" also shows that
    // the 0 stands alone in the field; together with the old 1,5 the value would be above 1.
    tippen(21, "0");
    d.tab();
    EXPECT_EQ(meldungen(), std::vector<std::string>{"Versickerungskoeffizient k_f = 0."});
}

// One case has a full site without a choice; the other two have a choice but lack the last
// coordinate, field 5 or field 11. Each must give its own message and open nothing.
TEST_F(Projekt, FacilityChoiceRefusesAnIncompleteSite)
{
    struct Fall
    {
        int quelle;
        std::vector<std::string> koordinaten;
        int knopf; // -1 none
        std::string meldung;
    };
    for (const Fall &fall : std::vector<Fall>{
             {7, {"9", "59", "32", "53", "33", "01"}, -1, "Interpolationsart angeben."},
             {6, {"4478481"}, 1, "Gauß-Krüger Koordinaten vollständig angeben."},
             {7, {"9", "59", "32", "53", "33"}, 0, "Geografische Koordinaten vollständig angeben."},
         }) {
        // The source command comes first in each round because it clears the interpolation choice.
        // Typing field 4 in the second round also empties fields 6 to 11, so field 11 is really
        // empty in the third.
        quelle(fall.quelle);
        eingeben(fall.quelle == 6 ? 4 : 6, fall.koordinaten);
        if (fall.knopf >= 0)
            d.click(f().Knopf(fall.knopf));
        // Only what the facility command itself says is to be counted, not the message of the
        // round before.
        d.clearMessages();
        menue("TastenV1", 1);
        ASSERT_EQ(d.messages().size(), 1u) << fall.meldung;
        EXPECT_EQ(d.messages()[0].prompt, fall.meldung);
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_FALSE(offen("Mulde"));
        EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    }
}

// Adds a rain file to the project form's fixture, copied into the test's own folder under a name
// of the test's choice. The content is the same under each name, so a difference in outcome comes
// from the name.
class Regendatei : public Projekt
{
protected:
    fs::path kopie(const std::string &name)
    {
        const fs::path ziel = ordner / name;
        // Copying onto an existing file throws, so a name can be used once per test; the separate
        // folders let two tests use the same name.
        fs::copy_file(fs::path(RUVO_FIXTURES) / "regen" / "dornalt_b.str", ziel);
        return ziel;
    }
};

TEST_F(Regendatei, AFileNotEndingInStrIsReadAndThenRefused)
{
    hamburg();
    d.click(f().Knopf(0));
    ASSERT_EQ(text(12), "35");
    d.chooseFile(kopie("dornalt.txt").string());
    menue("TastenR1", 1);

    EXPECT_EQ(meldungen(), std::vector<std::string>{"Das ist keine Regendatei."});
    // The series has been read into memory by the time the ending is refused. That is why the
    // fields naming the source, the station, the cell and the choice must be emptied: nothing on
    // the form may stand for that rain.
    EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 4.914f);
    for (int i : {18, 3, 12, 13, 14, 19, 20})
        EXPECT_EQ(text(i), "") << i;
    EXPECT_FALSE(f().Knopf(0).Value());
    EXPECT_EQ(f().MousePointer(), 0);
}

TEST_F(Regendatei, ARainFileBecomesTheSource)
{
    // Starts from a complete site with its choice made, so that taking the file has coordinates,
    // cell and interpolation to clear away.
    hamburg();
    d.click(f().Knopf(0));
    const fs::path datei = kopie("dornalt.str");
    d.chooseFile(datei.string());
    menue("TastenR1", 1);

    EXPECT_TRUE(meldungen().empty());
    EXPECT_EQ(text(18), "aus Datei");
    EXPECT_EQ(text(3), "dornalt.str");
    EXPECT_EQ(p.projekt.DwdStationText, "dornalt.str");
    EXPECT_EQ(p.projekt.Regendatei, datei.string());
    EXPECT_EQ(p.regen.RegenArtAktiv, ruvo::RegenArtDatei);
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "");
    EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 4.914f);
    for (int i = 4; i <= 11; ++i) {
        EXPECT_EQ(text(i), "") << i;
        EXPECT_FALSE(feld(i).Enabled()) << i;
    }
    EXPECT_FALSE(f().Knopf(0).Enabled());

    // With a rain file every edit empties the interpolation choice.
    feld(14).setText("ja");
    // Field 14 and the button are set by hand because the rain file has disabled the choice. The
    // edit is then made in field 15, which has nothing to do with rain, to show that any field's
    // edit clears them.
    f().Knopf(0).setValue(true);
    tippen(15, "3");
    EXPECT_EQ(text(14), "");
    EXPECT_FALSE(f().Knopf(0).Value());

    // A cancelled choice keeps the source, also for the design and the project file.
    d.cancelFile();
    menue("TastenR1", 1);
    EXPECT_EQ(text(18), "aus Datei");
    EXPECT_EQ(text(3), "dornalt.str");
    EXPECT_EQ(f().MousePointer(), 0);
    EXPECT_EQ(p.projekt.Regendatei, datei.string());
    EXPECT_EQ(p.projekt.DwdStationText, "dornalt.str");
    EXPECT_EQ(p.regen.RegenArtAktiv, ruvo::RegenArtDatei);
    const fs::path projekt = ordner / "abgebrochen.vrs";
    d.chooseFile(projekt.string());
    menue("TastenD1", 2);
    EXPECT_EQ(ruvo::DateiLesen(projekt).at(8), datei.string()); // line 9
    EXPECT_TRUE(meldungen().empty());
}

// The project file keeps no station: opened again, a project on grid rain names the statistics
// as its rain command did, on the form, on the facility forms and in the report; a project on a
// rain file names the file.
TEST_F(Regendatei, OeffnenNamesTheStationOfTheRainSource)
{
    struct
    {
        int art; // 5: a rain file
        std::string station;
    } const faelle[] = {{6, "KOSTRA-DWD-2010R"}, {7, "KOSTRA-DWD-2010R"}, {5, "dornalt.str"}};
    // Copied once ahead of the loop, since a second copy under the same name would throw.
    const fs::path regen = kopie("dornalt.str");
    for (const auto &fall : faelle) {
        const std::string name = std::to_string(fall.art);
        // Each round starts from an empty project, so no station or coordinate of the previous
        // source can pass for this one's.
        d.answerYes();
        menue("TastenD1", 0);
        eingeben(15, {"1200"});
        eingeben(16, {"2,5"});
        eingeben(21, {"5e-5"});
        if (fall.art == 5) {
            d.chooseFile(regen.string());
            menue("TastenR1", 1);
        } else if (fall.art == 6) {
            quelle(6);
            eingeben(4, {"4478481", "5333244"});
            d.click(f().Knopf(1));
        } else {
            hamburg();
            d.click(f().Knopf(0));
        }
        ASSERT_EQ(text(3), fall.station) << name;
        const fs::path datei = ordner / ("station" + name + ".vrs");
        d.chooseFile(datei.string());
        menue("TastenD1", 2);

        // Emptying the form between saving and opening makes sure that the station seen afterwards
        // was worked out from the opened file and is no leftover of the rain command.
        d.answerYes();
        menue("TastenD1", 0);
        ASSERT_EQ(text(3), "") << name;
        d.clearMessages();
        d.answerYes();
        d.chooseFile(datei.string());
        menue("TastenD1", 1);
        EXPECT_EQ(text(3), fall.station) << name;
        EXPECT_EQ(p.projekt.DwdStationText, fall.station) << name;

        menue("TastenV1", 1);
        ASSERT_TRUE(offen("Mulde")) << name;
        EXPECT_EQ(d.form("Mulde").Fld(3).Text(), fall.station) << name;
        d.choosePrinter("Standarddrucker");
        d.menu("Mulde", "TastenD1", 1);
        // The last page printed is the report of this round; the station must be there as a text
        // of its own, not as part of a longer one.
        const auto &seite = d.pages("Standarddrucker").back();
        EXPECT_TRUE(std::any_of(seite.begin(), seite.end(), [&](const auto &t) {
            return t.text == fall.station;
        })) << name;
        // Closes the facility form so that the next round's commands start from the project form
        // again.
        d.menu("Mulde", "ZuEnde");
        EXPECT_EQ(meldungen(), std::vector<std::string>{
                                   "Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?"})
            << name;
    }
}

// A project opened and saved again keeps the origin of A_u its file names, whatever the project
// before it had.
TEST_F(Projekt, SavingAnOpenedProjectKeepsTheOriginOfAuItsFileNames)
{
    for (const std::string herkunft : {"nach Flächenermittlung", "ohne genaue Flächenermittlung"}) {
        tippen(15, "500"); // typed: "ohne genaue Flächenermittlung"
        // The origin in memory must contradict the file in both rounds: typing leaves 1 against
        // "nach Flächenermittlung", and 2 is set here against "ohne genaue Flächenermittlung". If
        // they agreed, a save that ignored the file's origin would pass.
        if (herkunft == "ohne genaue Flächenermittlung")
            p.projekt.AuHerkunft = 2; // as after "Au übernehmen"
        const fs::path datei = ordner / "herkunft.vrs";
        d.chooseFile(datei.string());
        menue("TastenD1", 2);
        auto zeilen = ruvo::DateiLesen(datei);
        // The save has written the origin held in memory, so the wanted one is put into the file
        // by hand before it is opened.
        zeilen.at(6) = herkunft; // line 7
        ruvo::DateiSchreiben(datei, zeilen);

        d.answerYes();
        d.chooseFile(datei.string());
        menue("TastenD1", 1);
        ASSERT_EQ(text(17), herkunft);
        const fs::path wieder = ordner / "wieder.vrs";
        d.chooseFile(wieder.string());
        menue("TastenD1", 2);
        EXPECT_EQ(text(17), herkunft);
        EXPECT_EQ(ruvo::DateiLesen(wieder).at(6), herkunft);
        // Both names are used again in the next round, which must find neither file there.
        fs::remove(datei);
        fs::remove(wieder);
    }
}

// Rows put straight into the project data must appear when the sheet opens. A row's index is added
// to the first field of its column: name 0 goes to field 3, surface 9 to 13 + 9 = 22. Row 0 gives
// 200 * 0,5 = 100 for its A_u, which is also the sum because row 9 has no area.
TEST_F(Projekt, FlaechenermittlungOpensTheAreaSheetWithTheProjectHeadAndRows)
{
    tippen(0, "Hafen");
    tippen(2, "Nord");
    p.projekt.FlaechenName[0] = "Dach";
    p.projekt.FlaechenAE[0] = "200";
    p.projekt.FlaechenPsi[0] = "0,5";
    p.projekt.FlaechenBefestigung[9] = "Pflaster";
    menue("TastenF");

    platform::Form &blatt = d.form("Flächenblatt");
    EXPECT_EQ(d.desktop().activeChild(), &blatt);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Flächenblatt");
    EXPECT_EQ(p.blatt.RueckkehrFormular, "Versickerung");
    EXPECT_EQ(p.blatt.AktivesBlatt, 10);
    EXPECT_EQ(p.blatt.LetztesFeld, 54);
    EXPECT_EQ(p.blatt.Fensterebene, 2);
    EXPECT_EQ(blatt.Fld(0).Text(), "Hafen");
    EXPECT_EQ(blatt.Fld(1).Text(), "21.12.2026");
    EXPECT_EQ(blatt.Fld(2).Text(), "Nord");
    EXPECT_EQ(blatt.Fld(3).Text(), "Dach");
    EXPECT_EQ(blatt.Fld(22).Text(), "Pflaster");
    EXPECT_EQ(blatt.Fld(43).Text(), "100");
    EXPECT_EQ(blatt.Fld(54).Text(), "100");
    EXPECT_FLOAT_EQ(p.flaechenblatt.SummeAuBeimOeffnen, 100.0f);

    // This command leaves the sheet without handing over the sum, so field 15 stays empty; index 2
    // of the same menu is the one that takes A_u into the project.
    d.menu("Flächenblatt", "Tasten", 3);
    EXPECT_EQ(d.desktop().activeChild(), &f());
    EXPECT_EQ(text(15), "");
}

// A form the program fills while the field the user clicked last is still current: the texts
// filled in are no edits of the user's, whatever the number of that field.
TEST_F(Projekt, AFillIsNoEditOfTheFieldClickedLast)
{
    // A_u taken from the area sheet, the caret left in field 15, the form closed and opened
    // again from the start page.
    menue("TastenF");
    d.type(d.form("Flächenblatt").Fld(23), "963");
    d.type(d.form("Flächenblatt").Fld(33), "0,7");
    d.menu("Flächenblatt", "Tasten", 2);
    // Makes field 15 the current one. Typing there sets the origin to 1, so a refill mistaken for
    // typing would turn the 2 from the area sheet into 1. The value itself is 963 * 0,7 = 674,1,
    // shown as 674.
    d.click(feld(15));
    menue("ZuEnde");
    d.menu("Startblatt", "Menue", 1);
    EXPECT_EQ(text(15), "674");
    EXPECT_EQ(text(17), "nach Flächenermittlung");
    EXPECT_EQ(p.projekt.AuHerkunft, 2);
    EXPECT_EQ(p.projekt.AuHerkunftText, "nach Flächenermittlung");

    // "Neu" with the caret in field 15: the new project has no origin of A_u yet.
    d.click(feld(15));
    d.answerYes();
    menue("TastenD1", 0);
    EXPECT_EQ(p.projekt.AuHerkunftText, "");

    // The area sheet filled while the field last current has the number of a runoff
    // coefficient: a stored value above 1 is shown as stored, without a box.
    p.projekt.FlaechenAE[0] = "100";
    p.projekt.FlaechenPsi[0] = "1,5";
    // Set directly, since the case needs the number 33 to be current before the sheet is filled.
    // The stored 1,5 still counts in full: 100 * 1,5 = 150.
    p.blatt.AktFeld = 33;
    d.clearMessages();
    menue("TastenF");
    EXPECT_EQ(d.form("Flächenblatt").Fld(33).Text(), "1,5");
    EXPECT_EQ(d.form("Flächenblatt").Fld(54).Text(), "150");
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(Projekt, ZurueckKeepsTheProjectForTheNextOpening)
{
    tippen(0, "Hafen");
    tippen(15, "250");
    d.tab();
    // Written by the program and not typed, so closing the form must take over what the fields
    // show, not just what the user's edits have already passed on.
    feld(19).setText("1 km östlich");
    menue("ZuEnde");

    EXPECT_FALSE(offen("Versickerung"));
    EXPECT_EQ(p.blatt.Fensterebene, 0);
    EXPECT_EQ(p.projekt.Projektname, "Hafen");
    EXPECT_EQ(p.projekt.MittelpunktOstWest, "1 km östlich");
    EXPECT_EQ(d.desktop().activeChild(), &d.form("Startblatt"));

    d.menu("Startblatt", "Menue", 1);
    EXPECT_EQ(text(0), "Hafen");
    EXPECT_EQ(text(15), "250");
    EXPECT_EQ(text(17), "ohne genaue Flächenermittlung");
}

} // namespace
