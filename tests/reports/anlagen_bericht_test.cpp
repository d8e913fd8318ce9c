/*
 * Prints the design report for the six facility sheets and checks the recorded page text by text,
 * with position and weight. A test activates a sheet with blatt, fills fields and project values,
 * calls drucken and picks lines out of the result with bei or finde. The sheet has to be active
 * before it is filled, because fuellen writes to the current form. Positions are in twips, and
 * result lines follow each other 250 apart, so one added or dropped line moves everything below
 * it.
 */
#include "bericht_fixture.h"

#include "common/typen.h"

using namespace berichttest;

namespace {

// letzteZeile is the y of the sheet's last result line. The closing section hangs on it: with 7600
// the heading stands at 8250 and its text at 8550.
struct Berichtsblatt
{
    int16_t blatt;
    const char *ueberschrift;
    int16_t letzteZeile;
};

class JedesBlatt : public BerichtTest, public ::testing::WithParamInterface<Berichtsblatt>
{
};

// No warnings are set, so the section holds just its heading and the line saying there are none.
TEST_P(JedesBlatt, HeadsThePageWithItsCaptionAndEndsTheSectionAtItsLastLine)
{
    const Berichtsblatt &b = GetParam();
    blatt(b.blatt);
    auto seite = drucken();

    // The title and the version come first, so the caption is the third text; the size is asserted
    // before it is indexed.
    ASSERT_GE(seite.size(), 3u);
    EXPECT_EQ(seite[2], (Zeile{1450, 1150, true, b.ueberschrift}));
    const Zeile *kopf = finde(seite, "Warnungen und Hinweise");
    ASSERT_TRUE(kopf);
    // finde has already matched the text, so it is copied into the expected value and the
    // comparison is about position and weight.
    EXPECT_EQ(*kopf, (Zeile{static_cast<float>(b.letzteZeile + 650), 1150, true, kopf->text}));
    // The print position stays at the heading and is not moved on to the text 300 below it.
    EXPECT_EQ(p.bericht.DruckZeileY, b.letzteZeile + 650);
    EXPECT_EQ(seite.back(),
              (Zeile{static_cast<float>(b.letzteZeile + 950), 1150, false, "Keine vorhanden."}));
    // Bold only for the title, caption and headings.
    std::vector<std::string> fett;
    for (const auto &z : seite)
        if (z.fett)
            fett.push_back(z.text);
    // Comparing the whole list checks the order too, and a single value printed bold by mistake
    // would make it longer.
    EXPECT_EQ(fett, (std::vector<std::string>{"Ruvo - Programm des Morvat", "Version 01/2018",
                                              b.ueberschrift, "Bemessungsgrundlagen", "Starkregen",
                                              "Berechnungsergebnisse", "Warnungen und Hinweise"}));
    // Bold is a state of the printer, so it has to be switched off again once the last heading is
    // out.
    EXPECT_FALSE(druck.device("Standarddrucker").fontBold());
}

// The sheet number goes into the test name and must therefore be unique in this list.
INSTANTIATE_TEST_SUITE_P(
    Blaetter, JedesBlatt,
    ::testing::Values(Berichtsblatt{ruvo::BlattFlaeche, "Flächenversickerung", 7600},
                      Berichtsblatt{ruvo::BlattMulde, "Muldenversickerung", 9150},
                      Berichtsblatt{ruvo::BlattRigole, "Rigolen- und Rohr-Rigolenversickerung",
                                    9600},
                      Berichtsblatt{ruvo::BlattRigMul, "Mulden-Rigolen Versickerung", 12050},
                      Berichtsblatt{ruvo::BlattSchacht, "Schachtversickerung", 10350},
                      Berichtsblatt{ruvo::BlattBecken, "Beckenversickerung", 10750}),
    [](const auto &info) { return "Blatt" + std::to_string(info.param.blatt); });

using RigolenBericht = BerichtTest;

// Field 32 and the project value get different numbers, 99 and 15, so that the page tells which of
// them was printed.
TEST_F(RigolenBericht, PrintsThePipeLinesAndTheOutletAreaOfTheCalculation)
{
    blatt(ruvo::BlattRigole);
    ortFuellen();
    fuellen({{19, "100"}, {20, "110"}, {21, "ohne genaue Flächenermittlung"}, {31, "12"}});
    // fuellen writes in index order, so in a single call 22 would be written before 31. The second
    // call puts the results after the inputs, whose change would empty them.
    fuellen({{22, "25,5"}, {32, "99"}});
    p.projekt.WasseraustrittErforderlich = "15";
    auto seite = drucken();

    // Values in the right column end at x = 9608,825, each character taking 97,75: "100" starts at
    // 9608,825 - 3 · 97,75 = 9315,575. The subscript is printed before its symbol, 70 lower, and
    // bei keeps that order.
    EXPECT_EQ(bei(seite, 4200), (std::vector<Zeile>{
                                    {4200, 1150, false, "Anzahl der Sickerrohre"},
                                    {4200, 3680, false, "12"},
                                    {4200, 4600, false, "Sickerrohr - Innendurchmesser"},
                                    {4270, 8430, false, "i"},
                                    {4200, 8280, false, "d"},
                                    {4200, 8855, false, ":"},
                                    {4200, 9315.575f, false, "100"},
                                    {4200, 9775, false, "mm"},
                                }));
    EXPECT_EQ(bei(seite, 4450), (std::vector<Zeile>{
                                    {4450, 4600, false, "Sickerrohr - Aussendurchmesser"},
                                    {4520, 8430, false, "a"},
                                    {4450, 8280, false, "d"},
                                    {4450, 8855, false, ":"},
                                    {4450, 9315.575f, false, "110"},
                                    {4450, 9775, false, "mm"},
                                }));
    // The comma takes a full character width, so "25,5" counts as four: 9608,825 - 391 = 9217,825.
    EXPECT_EQ(bei(seite, 8100), (std::vector<Zeile>{
                                    {8100, 1150, false, "Rigolenlänge"},
                                    {8170, 8380, false, "R"},
                                    {8100, 8280, false, "l"},
                                    {8100, 8855, false, ":"},
                                    {8100, 9217.825f, false, "25,5"},
                                    {8100, 9775, false, "m"},
                                }));
    // No symbol, no colon; the value is the calculation's, not the form's field.
    EXPECT_EQ(bei(seite, 9600),
              (std::vector<Zeile>{
                  {9600, 1150, false, "erforderliche Wasseraustrittsfläche der Sickerrohre"},
                  {9600, 9413.325f, false, "15"},
                  {9600, 9775, false, "cm²/m"},
              }));
    EXPECT_FALSE(finde(seite, "99"));
    EXPECT_EQ(finde(seite, "ohne genaue Flächenermittlung")->x, 4715);
    // With one frequency on the sheet, n has no subscript and follows the label directly.
    EXPECT_EQ(bei(seite, 7150)[1], (Zeile{7150, 8280, false, "n"}));
}

// One digit starts at 3680 just as the two digits of "12" do; right alignment would have shifted
// it by 97,75.
TEST_F(RigolenBericht, ThePipeCountIsNotRightAligned)
{
    blatt(ruvo::BlattRigole);
    fuellen({{31, "1"}});
    auto seite = drucken();
    EXPECT_EQ(bei(seite, 4200)[1], (Zeile{4200, 3680, false, "1"}));
}

using MuldenRigolenBericht = BerichtTest;

// This sheet has two frequencies, told apart by subscripts: field 15, set by ortFuellen, belongs
// to the trough and field 16 to the trench. As on the trench sheet, the outlet area comes from the
// project, so the 77 in field 31 must not appear.
TEST_F(MuldenRigolenBericht, PrintsBothFrequenciesAndTheBlock50TwipsLower)
{
    blatt(ruvo::BlattRigMul);
    ortFuellen();
    fuellen({{16, "0,1"}, {26, "nach Flächenermittlung"}, {27, "2"}, {28, "100"}});
    fuellen({{34, "18,3"}, {42, "4,2"}, {31, "77"}});
    p.projekt.WasseraustrittMuldenRigole = "0";
    auto seite = drucken();

    EXPECT_EQ(finde(seite, "Starkregen")->y, 6550);
    EXPECT_EQ(finde(seite, "DWD Station : ")->y, 6900);
    EXPECT_EQ(finde(seite, "Rasterfeldmittelpunkt liegt : ")->y, 7900);
    EXPECT_EQ(bei(seite, 8150), (std::vector<Zeile>{
                                    {8150, 1150, false, "Überschreitungshäufigkeit der Mulde"},
                                    {8220, 7855, false, "M"},
                                    {8150, 7705, false, "n"},
                                    {8150, 8855, false, ":"},
                                    {8150, 9315.575f, false, "0,2"},
                                    {8150, 9775, false, "1/a"},
                                }));
    EXPECT_EQ(bei(seite, 8400)[0].text, "Überschreitungshäufigkeit der Rigole ");
    // Label, subscript, symbol and colon come first, which makes the value the fifth text of the
    // line.
    EXPECT_EQ(bei(seite, 8400)[4], (Zeile{8400, 9315.575f, false, "0,1"}));
    EXPECT_EQ(bei(seite, 5200)[1], (Zeile{5200, 3680, false, "2"}));
    EXPECT_EQ(bei(seite, 10800)[0].text, "Rigolenlänge");
    EXPECT_EQ(bei(seite, 10800)[1], (Zeile{10870, 7805, false, "R"}));
    // This line has neither symbol nor colon, so the value directly follows the label.
    EXPECT_EQ(bei(seite, 11800)[1], (Zeile{11800, 9511.075f, false, "0"}));
    EXPECT_FALSE(finde(seite, "77"));
    // Two symbols share one text, and the blanks in the subscript text place its two parts under
    // them.
    EXPECT_EQ(bei(seite, 12050), (std::vector<Zeile>{
                                     {12050, 1150, false, "Flächenbelastung"},
                                     {12120, 7855, false, "u    S,M"},
                                     {12050, 7705, false, "A   /A"},
                                     {12050, 8855, false, ":"},
                                     {12050, 9315.575f, false, "4,2"},
                                     {12050, 9775, false, "-"},
                                 }));
}

using SchachtBericht = BerichtTest;

// An empty value is missing from the list, as sichtbar drops empty texts. Such a line keeps label,
// subscript, symbol, colon and unit, five texts instead of six.
TEST_F(SchachtBericht, PrintsTheTypeTwiceAndLeavesTheTypeBValuesOfTypeAEmpty)
{
    blatt(ruvo::BlattSchacht);
    p.projekt.SchachtartText = "Schacht Typ A";
    ortFuellen();
    fuellen({{16, "1000"}, {17, "1200"}, {30, "0,5"}, {31, "0,5"}, {26, ""}, {32, ""}});
    auto seite = drucken();

    EXPECT_EQ(bei(seite, 1450), (std::vector<Zeile>{{1450, 1150, true, "Schachtversickerung"},
                                                    {1450, 3450, false, "Schacht Typ A"}}));
    EXPECT_EQ(bei(seite, 2950),
              (std::vector<Zeile>{{2950, 1150, false, "Schachttyp nach DWA-A 138"},
                                  {2950, 8280, false, "Schacht Typ A"}}));
    EXPECT_EQ(bei(seite, 3700), (std::vector<Zeile>{
                                    {3700, 1150, false, "Innendurchmesser Versickerungsschacht"},
                                    {3770, 8085, false, "i"},
                                    {3700, 7935, false, "d"},
                                    {3700, 8855, false, ":"},
                                    {3700, 9217.825f, false, "1000"},
                                    {3700, 9775, false, "mm"},
                                }));
    EXPECT_EQ(bei(seite, 4700).size(), 5u);
    EXPECT_EQ(bei(seite, 5200).size(), 5u);
    EXPECT_EQ(bei(seite, 5450)[1], (Zeile{5520, 8035, false, "Z"}));
    EXPECT_EQ(bei(seite, 7650)[0].text, "Überschreitungshäufigkeit ");
    EXPECT_EQ(bei(seite, 9350)[1], (Zeile{9420, 8085, false, "GW,erf"}));
}

// With every field filled, the ten lines from 3200 to 5450 must each have all six texts. The
// inputs hold "1" and the eight results "2", so a result line showing an input would be noticed.
TEST_F(SchachtBericht, TypeBPrintsEveryValue)
{
    blatt(ruvo::BlattSchacht);
    p.projekt.SchachtartText = "Schacht Typ B";
    // The surcharge factor is a combo box and not one of the Fld fields, so fuellen cannot set it.
    p.aktuell().combo("FaktorFz").setText("1,20");
    for (int i : {0, 1, 2, 15, 16, 17, 26, 30, 31, 32})
        fuellen({{i, "1"}});
    for (int i = 19; i <= 25; ++i)
        fuellen({{i, "2"}});
    fuellen({{33, "2"}});
    auto seite = drucken();

    EXPECT_EQ(bei(seite, 1450)[1].text, "Schacht Typ B");
    for (int y = 3200; y <= 5450; y += 250)
        EXPECT_EQ(bei(seite, static_cast<float>(y)).size(), 6u) << y;
    for (int y = 8600; y <= 10350; y += 250) {
        auto zeile = bei(seite, static_cast<float>(y));
        ASSERT_GE(zeile.size(), 5u) << y;
        // The value is counted from the end, just before the unit, so it is found whether or not
        // the line has a subscript.
        EXPECT_EQ(zeile[zeile.size() - 2].text, "2") << y;
    }
}

// zeile2950 is empty when the report is expected to print nothing on that line.
struct Beckenfall
{
    const char *name;
    std::string beckenart;
    std::vector<Zeile> zeile2950;
};

class BeckenBericht : public BerichtTest, public ::testing::WithParamInterface<Beckenfall>
{
};

// The next line must stay at 3200 in all cases: an unprinted line still takes up its 250.
TEST_P(BeckenBericht, SaysWhetherASettlingSpaceIsThere)
{
    blatt(ruvo::BlattBecken);
    p.projekt.BeckenartText = GetParam().beckenart;
    auto seite = drucken();
    EXPECT_EQ(bei(seite, 2950), GetParam().zeile2950);
    EXPECT_EQ(finde(seite, "Angeschlossene undurchlässige Fläche")->y, 3200);
}

// The printed sentence is not a copy of the project text: "20 %" there appears as "20%" on the
// page. The lower-case text matches neither case and leaves the line empty, just as no text does.
INSTANTIATE_TEST_SUITE_P(
    Beckenarten, BeckenBericht,
    ::testing::Values(
        Beckenfall{"Ja",
                   "Ja, Beckensohle ist 100 % durchlässig",
                   {{2950, 1150, false,
                     "Vorgeschalteter Absetzraum vorhanden, Beckensohle ist 100 % durchlässig"}}},
        Beckenfall{
            "Nein",
            "Nein, Beckensohle ist 20 % durchlässig",
            {{2950, 1150, false,
              "Kein vorgeschalteter Absetzraum vorhanden, Beckensohle ist 20% durchlässig"}}},
        Beckenfall{"Anders", "ja, beckensohle ist 100 % durchlässig", {}},
        Beckenfall{"Leer", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

using BeckenErgebnisse = BerichtTest;

// Each field holds its own number as text, so the page shows which field landed on which line.
TEST_F(BeckenErgebnisse, StandInTheOrderOfTheReport)
{
    blatt(ruvo::BlattBecken);
    for (int i = 31; i <= 42; ++i)
        fuellen({{i, "F" + std::to_string(i)}});
    auto seite = drucken();

    // Place k stands at 8000 + 250 k: field 36 comes second at 8250, and field 33 last at 10750,
    // the basin's last line in the list above.
    const std::vector<int> felder = {31, 36, 32, 37, 34, 38, 35, 39, 40, 41, 42, 33};
    for (std::size_t k = 0; k < felder.size(); ++k) {
        const Zeile *wert = finde(seite, "F" + std::to_string(felder[k]));
        ASSERT_TRUE(wert) << felder[k];
        EXPECT_EQ(wert->y, 8000 + 250 * static_cast<float>(k)) << felder[k];
        EXPECT_NEAR(wert->x, 9608.825 - 97.75 * 3, 0.01) << felder[k];
    }
    EXPECT_EQ(bei(seite, 9750)[1], (Zeile{9820, 7805, false, "E"}));
    // The gap after t leaves room for the subscript E, which is a text of its own.
    EXPECT_EQ(bei(seite, 9750)[2], (Zeile{9750, 7705, false, "t    für n=1"}));
    EXPECT_EQ(bei(seite, 10750)[1], (Zeile{10820, 7805, false, "s    s"}));
    EXPECT_EQ(bei(seite, 10750)[2], (Zeile{10750, 7705, false, "l   *b"}));
}

} // namespace
