#include "regeneingabe_fixture.h"

#include "common/textdatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using regeneingabe::fs::path;

class Regeneingabe : public regeneingabe::Programmlauf
{
protected:
    // "Speichern" into a file of the documents folder; its lines, or none when nothing was written.
    std::vector<std::string> speichernUnter(const std::string &name)
    {
        // The name should be new to the test: a file left by an earlier save would be read as if
        // this save had written it.
        const path ziel = dokumente / name;
        d.chooseFile(ziel.string());
        speichern();
        if (!regeneingabe::fs::exists(ziel))
            return {};
        return ruvo::DateiLesen(ziel);
    }

    // Rows 0 to 6 (5' to 60'): the least a local series must reach.
    void bisSechzigMinuten(const std::string &linksText, const std::string &rechtsText)
    {
        // Gives all seven rows the same pair. The Tab at the end matters because it leaves the
        // last cell, as a user would before going on.
        for (int k = 0; k <= 6; ++k) {
            d.type(links(k), linksText);
            d.type(rechts(k), rechtsText);
        }
        d.tab();
    }

    // u and w from two depths by the rain law hN = u + w ln T.
    static std::pair<double, double> uw(double h1, double t1, double h2, double t2)
    {
        // Subtracting the law for two return periods cancels u and leaves w. For 10 mm at 2 a and
        // 20 mm at 50 a, w = 10 / ln 25 = 3,107 and u = 20 - 3,107 · ln 50 = 7,847. t1 and t2 must
        // differ, or the divisor is 0.
        const double w = (h1 - h2) / (std::log(t1) - std::log(t2));
        return {h2 - w * std::log(t2), w};
    }
};

// Kind A fixes the return periods at 1 and 100 years and takes depths in six support rows only;
// the other durations are derived. As ln 1 = 0, u equals the typed left value.
TEST_F(Regeneingabe, KostraSupportValuesGiveUAndWOfAllDurations)
{
    eingabeOeffnen(1);
    EXPECT_EQ(fld(9).Text(), "1");
    EXPECT_EQ(fld(10).Text(), "100");
    EXPECT_FALSE(fld(9).Enabled());
    EXPECT_FALSE(links(0).Enabled());
    zeilen({{2, {"9,5", "27,2"}},
            {6, {"14,5", "44,9"}},
            {13, {"26,9", "79,7"}},
            {15, {"32", "92,1"}},
            {16, {"41", "111"}},
            {17, {"47,3", "123,9"}}});
    d.type(fld(14), "35");
    d.type(fld(15), "22");

    const std::vector<std::string> datei = speichernUnter("a.str");
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    ASSERT_EQ(datei.size(), 22u);
    const auto &r = p.regen;
    // u runs through the typed hN(1 a); w is (hN(100 a) - hN(1 a)) / ln 100.
    EXPECT_NEAR(r.ParameterU[2], 9.5, 1e-4);
    EXPECT_NEAR(r.ParameterU[6], 14.5, 1e-4);
    EXPECT_NEAR(r.ParameterU[13], 26.9, 1e-3);
    EXPECT_EQ(r.ParameterU[15], 32.0f);
    EXPECT_NEAR(r.ParameterW[15], (92.1 - 32) / std::log(100.0), 1e-5);
    // Row 14 has no input of its own; its u is the mean of its neighbours, here (26,9 + 32) / 2 =
    // 29,45.
    EXPECT_NEAR(r.ParameterU[14], (r.ParameterU[13] + r.ParameterU[15]) / 2, 1e-5);
    EXPECT_EQ(r.KostraUText[15], "32");
    EXPECT_EQ(r.KostraWText[15], "13,051");
    // Texts are padded with blanks to the width of their field, so the comparison includes the
    // blanks. For row 15, w is 60,1 / 4,605 = 13,051.
    EXPECT_EQ(datei[19].substr(17, 5), "32   ");
    EXPECT_EQ(datei[19].substr(30, 6), "13,051");
    EXPECT_EQ(datei[3].substr(45, 3), "35 ");
    EXPECT_EQ(datei[3].substr(51, 3), "22 ");
    EXPECT_EQ(datei[3].substr(74, 1), "A");
    EXPECT_EQ(datei[10].substr(74, 3), "100");
}

TEST_F(Regeneingabe, LocalDepthsGiveUAndWByTheRainLaw)
{
    eingabeOeffnen(2);
    d.type(fld(9), "2");
    d.type(fld(10), "50");
    bisSechzigMinuten("10", "20");

    const std::vector<std::string> datei = speichernUnter("b.str");
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    ASSERT_EQ(datei.size(), 22u);
    const auto [u, w] = uw(10, 2, 20, 50);
    EXPECT_NEAR(p.regen.ParameterU[6], u, 1e-4);
    EXPECT_NEAR(p.regen.ParameterW[6], w, 1e-5);
    EXPECT_EQ(p.regen.KostraUText[6], "7,847");
    // Line index 10 serves twice: it holds u and w of the 60' row and, further right, T2.
    EXPECT_EQ(datei[10].substr(17, 5), "7,847");
    EXPECT_EQ(datei[10].substr(30, 6), "3,107 ");
    EXPECT_EQ(datei[9].substr(74, 3), "2  ");
    EXPECT_EQ(datei[10].substr(74, 3), "50 ");
    EXPECT_EQ(datei[3].substr(74, 1), "B");
}

// 1 l/(s·ha) over one minute brings 60 l onto 10000 m², which is 0,006 mm, so 200 over 5 minutes
// gives 200 · 5 · 0,006 = 6 mm. The derivation has to use these depths; the same typed intensity
// therefore yields a different u and w in each row.
TEST_F(Regeneingabe, LocalIntensitiesGiveUAndWFromTheirDepths)
{
    eingabeOeffnen(3);
    EXPECT_EQ(d.control("NurEins", "Txt", 21).Caption(), "r(T1)");
    d.type(fld(9), "1");
    d.type(fld(10), "10");
    bisSechzigMinuten("200", "400");

    const std::vector<std::string> datei = speichernUnter("c.str");
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    ASSERT_EQ(datei.size(), 22u);
    // At 5 minutes: 200 and 400 l/(s·ha) are 6 and 12 mm; at 60 minutes 72 and 144 mm.
    const auto [u0, w0] = uw(6, 1, 12, 10);
    EXPECT_NEAR(p.regen.ParameterU[0], u0, 1e-4);
    EXPECT_NEAR(p.regen.ParameterW[0], w0, 1e-4);
    const auto [u6, w6] = uw(72, 1, 144, 10);
    EXPECT_NEAR(p.regen.ParameterU[6], u6, 1e-3);
    EXPECT_NEAR(p.regen.ParameterW[6], w6, 1e-3);
    EXPECT_EQ(datei[3].substr(74, 1), "C");
}

// Kind D has no return periods, so their fields are hidden. The number keeps 3,5678 while its text
// is rounded to 3,568, and "12,00" loses its zeros.
TEST_F(Regeneingabe, TypedUAndWPassThroughWithTheirTextsRounded)
{
    eingabeOeffnen(4);
    EXPECT_FALSE(fld(9).Visible());
    EXPECT_FALSE(d.control("NurEins", "Frame1", 0).Visible());
    bisSechzigMinuten("12,00", "3,5678");

    const std::vector<std::string> datei = speichernUnter("d.str");
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    ASSERT_EQ(datei.size(), 22u);
    EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 12.0f);
    EXPECT_FLOAT_EQ(p.regen.ParameterW[0], 3.5678f);
    EXPECT_EQ(p.regen.KostraUText[0], "12");
    EXPECT_EQ(p.regen.KostraWText[0], "3,568");
    EXPECT_EQ(datei[4].substr(17, 5), "12   ");
    EXPECT_EQ(datei[4].substr(30, 6), "3,568 ");
    EXPECT_EQ(datei[3].substr(74, 1), "D");
    // Without a length, substr takes the rest of the line: the T2 field is blank and nothing
    // follows it.
    EXPECT_EQ(datei[10].substr(74), "   ");
}

TEST_F(Regeneingabe, SavingRefusesLocalSeriesThatStopTooEarly)
{
    eingabeOeffnen(2);
    d.type(fld(9), "2");
    d.type(fld(10), "50");
    bisSechzigMinuten("12,5", "20");
    d.selectAll(rechts(6));
    // The depth now falls from 12,5 at 2 a to 0,5 at 50 a, which gives a negative w of about
    // -3,73. The row is filled but does not count, so the series is taken to end before 60'.
    d.type(rechts(6), "0,5");
    d.tab();
    EXPECT_TRUE(speichernUnter("zu-kurz.str").empty());
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Bitte Daten bis mindestens 60' eingeben !!");
    EXPECT_EQ(d.messages()[0].title, "");
    EXPECT_EQ(d.messages()[0].style, 0);

    // Beyond 60' the series must go on to 12h.
    d.selectAll(rechts(6));
    // Repairs the 60' row and starts the next one, so the first message no longer applies and the
    // rule for longer series does.
    d.type(rechts(6), "20");
    d.type(links(7), "30");
    d.tab();
    d.clearMessages();
    EXPECT_TRUE(speichernUnter("zu-kurz.str").empty());
    EXPECT_EQ(
        d.messageTexts(),
        std::vector<std::string>{"Bitte Daten bis mindestens 12h eingeben, oder nur bis 60' !!"});
}

// Depths were typed: no u above 0 is the fault of the return periods, not a missing input.
TEST_F(Regeneingabe, SavingLocalDepthsWithoutAnyPositiveUBlamesTheReturnPeriods)
{
    eingabeOeffnen(2);
    d.type(fld(9), "2");
    d.type(fld(10), "50");
    bisSechzigMinuten("1", "100");
    EXPECT_TRUE(speichernUnter("negativ.str").empty());
    EXPECT_EQ(
        d.messageTexts(),
        std::vector<std::string>{"Aus den Wiederkehrzeiten lassen sich u und w nicht ableiten."});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
}

TEST_F(Regeneingabe, KindAWithOnlyTheFixedReturnPeriodsReportsTheMissingSupportValues)
{
    // The form fills in 1 and 100 by itself; these two values alone must not pass for input.
    eingabeOeffnen(1);
    EXPECT_TRUE(speichernUnter("leer.str").empty());
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"unvollständige Eingaben."});
}

// A typed point becomes a comma in number fields and cells but stays in a text field such as
// fld(1). Enter goes from the left cell to the right cell of the same row.
TEST_F(Regeneingabe, KeysOfFieldsAndCells)
{
    eingabeOeffnen(2);
    d.type(fld(9), "2.5");
    EXPECT_EQ(fld(9).Text(), "2,5");
    d.type(fld(1), "44.7");
    EXPECT_EQ(fld(1).Text(), "44.7");
    d.type(links(3), "1.5");
    EXPECT_EQ(links(3).Text(), "1,5");
    d.enter(links(3));
    EXPECT_EQ(d.desktop().focus(), &rechts(3));

    // The empty date field takes today's date at the first key; a double click renews it.
    d.selectAll(fld(13));
    d.backspace(fld(13));
    EXPECT_EQ(fld(13).Text(), "");
    // The key only triggers the date; the x itself does not appear in the field.
    d.key(fld(13), 'x');
    EXPECT_EQ(fld(13).Text(), "21.12.2026");
    d.selectAll(fld(13));
    d.type(fld(13), "1.1.99");
    d.dblClick(fld(13));
    EXPECT_EQ(fld(13).Text(), "21.12.2026");
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 1);
}

// A paste is converted as the keys it stands for, in the fields and in the cells.
TEST_F(Regeneingabe, APasteIsConvertedAsTyped)
{
    eingabeOeffnen(2);
    d.paste(fld(9), "2.5");
    EXPECT_EQ(fld(9).Text(), "2,5");
    d.paste(fld(1), "44.7");
    EXPECT_EQ(fld(1).Text(), "44.7");
    d.paste(links(3), "1.25");
    EXPECT_EQ(links(3).Text(), "1,25");
    // The empty date field takes today's date at the first pasted key, as typed, and the keys
    // after it go on from there.
    d.selectAll(fld(13));
    d.backspace(fld(13));
    d.paste(fld(13), "x");
    EXPECT_EQ(fld(13).Text(), "21.12.2026");
}

// A value that does not fit its cell or field is told instead of cut short, a paste of one
// refused whole, told once.
TEST_F(Regeneingabe, AValueLongerThanItsCellIsToldNotCut)
{
    eingabeOeffnen(2);
    auto begrenzt = [](int n) {
        return "Die Eingabe ist auf " + std::to_string(n) + " Zeichen begrenzt.";
    };
    struct Fall
    {
        platform::Control &wert;
        bool einfuegen;
        std::string eingabe, erwartet;
        std::vector<std::string> gesagt;
    };
    for (const Fall &fall : std::vector<Fall>{
             {links(2), false, "12.345", "12,34", {begrenzt(5)}},
             {rechts(2), true, "123.456", "", {begrenzt(6)}},
             {rechts(4), true, "12.345", "12,345", {}},
             {fld(9), false, "1000", "100", {begrenzt(3)}},
         }) {
        d.clearMessages();
        if (fall.einfuegen)
            d.paste(fall.wert, fall.eingabe);
        else
            d.type(fall.wert, fall.eingabe);
        EXPECT_EQ(fall.wert.Text(), fall.erwartet) << fall.eingabe;
        EXPECT_EQ(d.messageTexts(), fall.gesagt) << fall.eingabe;
        for (const auto &m : d.messages())
            EXPECT_EQ(m.title, "Fehler");
    }
}

// The rain file keeps 20 characters of each: the fields take no more, typed or pasted, and the
// file holds what the fields show.
TEST_F(Regeneingabe, StationAndRemarkTakeWhatTheRainFileKeeps)
{
    eingabeOeffnen(4);
    d.type(fld(0), "Musterstadt-Nordwest Pegel");
    d.paste(fld(12), "Reihe 1961 bis 1990, geprüft");
    EXPECT_EQ(fld(0).Text(), "Musterstadt-Nordwest");
    EXPECT_EQ(fld(12).Text(), "Reihe 1961 bis 1990,");
    EXPECT_EQ(fld(0).MaxLength(), 20);
    EXPECT_EQ(fld(12).MaxLength(), 20);
    bisSechzigMinuten("12", "3");
    const std::vector<std::string> datei = speichernUnter("s.str");
    ASSERT_EQ(datei.size(), 22u) << letzteMeldung();
    EXPECT_EQ(datei[0].substr(21, 21), "Musterstadt-Nordwest ");
    EXPECT_EQ(datei[2].substr(21, 21), "Reihe 1961 bis 1990, ");
}

TEST_F(Regeneingabe, AfterSavingAKeyInTheCellWithTheCaretMarksTheDataAsChanged)
{
    eingabeOeffnen(4);
    bisSechzigMinuten("12", "3");
    d.type(links(6), "5");
    ASSERT_EQ(speichernUnter("d.str").size(), 22u);
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);
    d.type(links(6), "1");
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 1);
    p.vorgaben.DatenGeaendert = 0;
    d.click(rechts(6));
    d.type(rechts(6), "2");
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 1);
}

TEST_F(Regeneingabe, NewAsksBeforeUnsavedDataAreLostAndEmptiesTheForm)
{
    eingabeOeffnen(1);
    const std::string titel = eingabe().Caption();
    d.type(links(2), "9");
    d.tab();

    d.answerNo();
    menue("Tasten", 0);
    EXPECT_EQ(links(2).Text(), "9");

    d.answerYes();
    menue("Tasten", 0);
    ASSERT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(d.messages()[1].prompt, "Erfasste Daten gehen verloren.\r\nWeitermachen ?");
    EXPECT_EQ(d.messages()[1].title, "Frage");
    EXPECT_EQ(d.messages()[1].style, 36 + 256); // "Nein" is the default
    EXPECT_EQ(links(2).Text(), "");
    EXPECT_EQ(fld(13).Text(), "");
    EXPECT_EQ(fld(9).Text(), "1");
    EXPECT_EQ(fld(10).Text(), "100");
    EXPECT_EQ(eingabe().Caption(), titel);
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);
}

TEST_F(Regeneingabe, NewAfterAnOpenedFileNamesNoFileInTheCaption)
{
    eingabeOeffnen(2);
    d.chooseFile(fixture("dornalt_b.str").string());
    oeffnen();
    ASSERT_EQ(eingabe().Caption(), "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B "
                                   "-    Datei: dornalt_b.str");
    menue("Tasten", 0);
    EXPECT_EQ(eingabe().Caption(),
              "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B - ");
    EXPECT_EQ(p.vorgaben.DateiName, "");
}

// After "Speichern" the caption names the file that the next "Speichern" offers, whether the
// series came from another file or from the keyboard.
TEST_F(Regeneingabe, SavingNamesTheSavedFileInTheCaption)
{
    eingabeOeffnen(2);
    d.chooseFile(fixture("dornalt_b.str").string());
    oeffnen();
    ASSERT_EQ(speichernUnter("neu.str").size(), 22u) << letzteMeldung();
    EXPECT_EQ(eingabe().Caption(), "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B "
                                   "-    Datei: neu.str");
    EXPECT_EQ(p.vorgaben.DateiName, (dokumente / "neu.str").string());

    menue("Tasten", 0);
    d.type(fld(9), "2");
    d.type(fld(10), "50");
    bisSechzigMinuten("12", "30");
    ASSERT_EQ(speichernUnter("getippt").size(), 0u); // saved as getippt.str
    ASSERT_TRUE(d.messages().empty()) << letzteMeldung();
    EXPECT_EQ(eingabe().Caption(), "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B "
                                   "-    Datei: getippt.str");
}

TEST_F(Regeneingabe, StandardStatisticsOpenTheStatisticsWindowAndRestoreTheKind)
{
    eingabeOeffnen(4);
    d.type(fld(0), "Dornalt");
    bisSechzigMinuten("10", "5");
    menue("Tasten2");

    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Starkreg");
    EXPECT_EQ(p.blatt.AktuellesFormular, "Starkreg");
    EXPECT_EQ(p.blatt.Fensterebene, 3);
    EXPECT_EQ(p.blatt.LetztesFeld, 16);
    EXPECT_EQ(p.blatt.LetztesFeldGemerkt, 15);
    EXPECT_EQ(p.regen.RegenArt, 4);
    EXPECT_EQ(p.regen.RegenArtAktiv, 4);
    EXPECT_EQ(d.control("Starkreg", "Fld", 0).Text(), "Dornalt");
    // u = 10 and w = 5 at 60': 10 + 5 ln 2 for T = 2 a.
    EXPECT_EQ(d.control("Starkreg", "hn2", 6).Caption(), "13,5");
}

// A series that ends at 60' has no rain at 90' to 72h: the window and its printout leave those
// rows empty instead of showing 0 mm.
TEST_F(Regeneingabe, TheStatisticsOfASeriesEndingAt60LeaveTheLongerDurationsEmpty)
{
    eingabeOeffnen(4);
    bisSechzigMinuten("10", "5");
    menue("Tasten2");
    ASSERT_TRUE(d.messages().empty()) << letzteMeldung();
    for (int c = 0; c < 8; ++c)
        for (const std::string art : {"hn", "rn"})
            for (int i = 0; i < 18; ++i) {
                const std::string text =
                    d.control("Starkreg", art + std::to_string(c), i).Caption();
                EXPECT_EQ(text.empty(), i > 6) << art << c << " row " << i << ": " << text;
            }
    // 10 + 5 ln 100 at 60'.
    EXPECT_EQ(d.control("Starkreg", "hn7", 6).Caption(), "33,0");

    d.choosePrinter("Drucker");
    d.menu("Starkreg", "Tasten", 0);
    ASSERT_EQ(d.pages("Drucker").size(), 1u);
    // The texts behind the duration label of each row, in the table from Y 3200 and in the u and
    // w table from Y 8200; an empty one still takes its place.
    const float zeile = 9 * 20 * 1.15f;
    std::map<std::pair<int, int>, std::vector<std::string>> reihen;
    for (const auto &t : d.pages("Drucker").front())
        for (int tabelle : {0, 1}) {
            const float stelle = (t.y - (tabelle == 0 ? 3200.0f : 8200.0f)) / zeile;
            const long i = std::lround(stelle);
            if (std::abs(stelle - static_cast<float>(i)) < 0.01f && i >= 0 && i < 18 && t.x > 1151)
                reihen[{tabelle, static_cast<int>(i)}].push_back(t.text);
        }
    for (int tabelle : {0, 1})
        for (int i = 0; i < 18; ++i) {
            const std::vector<std::string> &texte = reihen[{tabelle, i}];
            ASSERT_EQ(texte.size(), tabelle == 0 ? 16u : 2u) << tabelle << " row " << i;
            for (const std::string &text : texte)
                EXPECT_EQ(text.empty(), i > 6) << tabelle << " row " << i << ": " << text;
        }
    EXPECT_EQ(reihen[std::make_pair(1, 6)], (std::vector<std::string>{"10,0", "5,000"}));
}

TEST_F(Regeneingabe, StandardStatisticsWithoutAPositiveUSayThereIsNoInput)
{
    eingabeOeffnen(4);
    d.type(fld(0), "Dornalt");
    d.tab();
    menue("Tasten2");
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Keine Eingabe vorhanden."});
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(p.regen.RegenArt, 4);
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "NurEins");

    // A u typed as 0 beside a w is no missing input but a row without rain.
    d.clearMessages();
    d.type(links(0), "0");
    d.type(rechts(0), "5");
    d.tab();
    menue("Tasten2");
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"In der Zeile 5' ist ein Wert 0."});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.regen.RegenArt, 4);
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "NurEins");
}

TEST_F(Regeneingabe, PrintingTakesTheFormsTextsWithoutChecks)
{
    eingabeOeffnen(2);
    d.type(fld(0), "Dornalt");
    // One left value without return periods would not be enough for saving. Printing accepts it
    // and copies the texts of the controls into the program's data, which the checks below read.
    d.type(links(0), "1");
    d.tab();
    d.choosePrinter("Drucker");
    menue("Tasten", 3);
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
    EXPECT_EQ(p.regen.RegenStationsname, "Dornalt");
    EXPECT_EQ(p.regen.RegenhoeheT1Text[0], "1");
    EXPECT_EQ(d.pages("Drucker").size(), 1u);
}

} // namespace
