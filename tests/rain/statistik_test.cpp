/*
 * Compares the rain statistics window with texts and numbers worked out beforehand from known u
 * and w. StandardstatistikBerechnen fills the depth and intensity tables in p.regen with full
 * precision; StandardstatistikAnzeigen then rounds those same tables in place and fills the
 * window, so it has to run second. The tests look at both ends, the texts in the form and the
 * stored tables. The last test reaches the calculation through RegenhoehenAusUW and
 * RegenParameterBerechnen instead of calling it directly.
 */
#include "support/driver.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "rain/regenparameter.h"
#include "rain/statistik.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Zeile = std::array<const char *, 8>;

// u and w of the 18 durations: the 5- and the 60-minute rows (10 and 5) show the rounding from the
// unrounded depth, the 3-hour row a tie (0,25 goes to 0,2) and the 9-hour row negative values and
// values below 1.
constexpr std::array<float, 18> U = {10.0f, 8.1f,  10.0f, 11.2f, 13.0f, 14.6f, 10.0f, 17.4f, 18.6f,
                                     0.25f, 21.7f, 23.6f, 1.0f,  27.2f, 29.4f, 31.0f, 36.2f, 39.6f};
// Row 0 with T = 0,5 gives 10 + 5 ln 0,5 = 6,534, shown as 6,5, and 6,534 / (0,006 · 5) = 217,8;
// dividing the rounded 6,5 would give 216,7. The w of 0 in the 3-hour row keeps its depth at 0,25
// in all eight columns.
constexpr std::array<float, 18> W = {5.0f, 3.105f, 5.0f, 4.4f, 5.1f,  5.9f,  5.0f,  7.1f,  7.5f,
                                     0.0f, 8.4f,   9.0f, 5.0f, 10.1f, 10.8f, 11.3f, 12.9f, 14.0f};

// The window's texts for T = 0,5 ... 100 years, worked out from hN = u + w ln T and
// rN = hN / (0,006 D) by a separate script (single-precision u, w and n; half to even).
constexpr std::array<std::array<Zeile, 2>, 18> Erwartet = {{
    {{{"6,5", "10,0", "13,5", "18,0", "21,5", "25,0", "29,6", "33,0"},
      {"217,8", "333,3", "448,9", "601,6", "717,1", "832,6", "985,3", "1100,9"}}},
    {{{"5,9", "8,1", "10,3", "13,1", "15,2", "17,4", "20,2", "22,4"},
      {"99,1", "135,0", "170,9", "218,3", "254,2", "290,0", "337,4", "373,3"}}},
    {{{"6,5", "10,0", "13,5", "18,0", "21,5", "25,0", "29,6", "33,0"},
      {"72,6", "111,1", "149,6", "200,5", "239,0", "277,5", "328,4", "367,0"}}},
    {{{"8,2", "11,2", "14,2", "18,3", "21,3", "24,4", "28,4", "31,5"},
      {"67,9", "93,3", "118,7", "152,3", "177,8", "203,2", "236,8", "262,2"}}},
    {{{"9,5", "13,0", "16,5", "21,2", "24,7", "28,3", "33,0", "36,5"},
      {"52,6", "72,2", "91,9", "117,8", "137,5", "157,1", "183,1", "202,7"}}},
    {{{"10,5", "14,6", "18,7", "24,1", "28,2", "32,3", "37,7", "41,8"},
      {"38,9", "54,1", "69,2", "89,2", "104,4", "119,5", "139,6", "154,7"}}},
    {{{"6,5", "10,0", "13,5", "18,0", "21,5", "25,0", "29,6", "33,0"},
      {"18,2", "27,8", "37,4", "50,1", "59,8", "69,4", "82,1", "91,7"}}},
    {{{"12,5", "17,4", "22,3", "28,8", "33,7", "38,7", "45,2", "50,1"},
      {"23,1", "32,2", "41,3", "53,4", "62,5", "71,6", "83,7", "92,8"}}},
    {{{"13,4", "18,6", "23,8", "30,7", "35,9", "41,1", "47,9", "53,1"},
      {"18,6", "25,8", "33,1", "42,6", "49,8", "57,0", "66,6", "73,8"}}},
    {{{",2", ",2", ",2", ",2", ",2", ",2", ",2", ",2"},
      {",2", ",2", ",2", ",2", ",2", ",2", ",2", ",2"}}},
    {{{"15,9", "21,7", "27,5", "35,2", "41,0", "46,9", "54,6", "60,4"},
      {"11,0", "15,1", "19,1", "24,5", "28,5", "32,5", "37,9", "41,9"}}},
    {{{"17,4", "23,6", "29,8", "38,1", "44,3", "50,6", "58,8", "65,0"},
      {"8,0", "10,9", "13,8", "17,6", "20,5", "23,4", "27,2", "30,1"}}},
    {{{"-2,5", "1,0", "4,5", "9,0", "12,5", "16,0", "20,6", "24,0"},
      {"-,8", ",3", "1,4", "2,8", "3,9", "4,9", "6,3", "7,4"}}},
    {{{"20,2", "27,2", "34,2", "43,5", "50,5", "57,5", "66,7", "73,7"},
      {"4,7", "6,3", "7,9", "10,1", "11,7", "13,3", "15,4", "17,1"}}},
    {{{"21,9", "29,4", "36,9", "46,8", "54,3", "61,8", "71,6", "79,1"},
      {"3,4", "4,5", "5,7", "7,2", "8,4", "9,5", "11,1", "12,2"}}},
    {{{"23,2", "31,0", "38,8", "49,2", "57,0", "64,9", "75,2", "83,0"},
      {"2,7", "3,6", "4,5", "5,7", "6,6", "7,5", "8,7", "9,6"}}},
    {{{"27,3", "36,2", "45,1", "57,0", "65,9", "74,8", "86,7", "95,6"},
      {"1,6", "2,1", "2,6", "3,3", "3,8", "4,3", "5,0", "5,5"}}},
    {{{"29,9", "39,6", "49,3", "62,1", "71,8", "81,5", "94,4", "104,1"},
      {"1,2", "1,5", "1,9", "2,4", "2,8", "3,1", "3,6", "4,0"}}},
}};

// Each test gets a fresh program, so tables filled by one test are not seen by the next.
struct Standardstatistik : ::testing::Test
{
    Standardstatistik() { ruvo::FormulareAnmelden(p); }

    // Row i means the same duration in U, W and Erwartet, so the arrays must keep their common
    // order.
    void uwSetzen()
    {
        p.regen.ParameterU = U;
        p.regen.ParameterW = W;
    }
    platform::Form &fenster() { return p.formular("Starkreg"); }
    // Each return period has its own control array, hn0 to hn7, and the duration is the index in
    // it: hn(7, 1) reads the 100-year depth of the second duration, 22,4.
    std::string hn(int c, int i)
    {
        return fenster().control("hn" + std::to_string(c), i).Caption();
    }
    std::string rn(int c, int i)
    {
        return fenster().control("rn" + std::to_string(c), i).Caption();
    }

    // p is built from d's desktop, so d has to be declared first; it is then also destroyed last.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Standardstatistik, TheWindowShowsDepthsAndIntensitiesOfEveryDurationAndReturnPeriod)
{
    uwSetzen();
    ruvo::StandardstatistikBerechnen(p);
    ruvo::StandardstatistikAnzeigen(p);
    for (int i = 0; i < 18; ++i)
        for (int c = 0; c < 8; ++c) {
            // Erwartet is indexed by duration, then depth or intensity, then column, whereas the
            // stored tables take the column first.
            EXPECT_EQ(hn(c, i), Erwartet[i][0][c]) << "hN, Dauer " << i << ", Spalte " << c;
            EXPECT_EQ(rn(c, i), Erwartet[i][1][c]) << "rN, Dauer " << i << ", Spalte " << c;
        }
    // Filled, not shown: the openers show it.
    EXPECT_FALSE(fenster().Visible());
}

TEST_F(Standardstatistik, TheTableHoldsUnroundedValuesUntilItIsShown)
{
    uwSetzen();
    ruvo::StandardstatistikBerechnen(p);
    const auto &r = p.regen;
    EXPECT_DOUBLE_EQ(r.StatistikRegenhoehe[0][0], 6.534264097200273);
    EXPECT_DOUBLE_EQ(r.StatistikRegenspende[0][0], 217.8088032400091);
    // Column 7 is 100 years, row 1 the second duration: 8,1 + 3,105 ln 100. Exact decimals would
    // give 22,3990534; the seventh decimal differs because u and w are single precision.
    EXPECT_DOUBLE_EQ(r.StatistikRegenhoehe[7][1], 22.399053966201564);
    // The ninth column and the nineteenth row are never written.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(r.StatistikRegenhoehe[8][i], 0.0);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(r.StatistikRegenspende[c][18], 0.0);

    ruvo::StandardstatistikAnzeigen(p);
    EXPECT_DOUBLE_EQ(r.StatistikRegenhoehe[0][0], 6.5);
    EXPECT_DOUBLE_EQ(r.StatistikRegenspende[0][0], 217.8);
    // 0,25 lies halfway and goes to the even digit, and the rounded value replaces the stored one.
    EXPECT_DOUBLE_EQ(r.StatistikRegenhoehe[0][9], 0.2);

    // A new calculation starts from u and w, not from the rounded table, so the digits lost by
    // showing the window come back.
    ruvo::StandardstatistikBerechnen(p);
    EXPECT_DOUBLE_EQ(r.StatistikRegenhoehe[0][0], 6.534264097200273);
}

// The texts come from two places, p.regen and p.projekt, and must arrive unchanged: the blank
// after the remark and those before the grid numbers are part of the check.
TEST_F(Standardstatistik, TheHeaderFieldsShowTheRainSeriesAsItStands)
{
    auto &r = p.regen;
    auto &pd = p.projekt;
    r.RegenStationsname = "Station";
    r.RegenDatum = "01.02.2010";
    r.RegenKennung = "K1";
    r.RegenBemerkung = "Bemerkung ";
    pd.GKKoordinatenText = {"3500000", "5600000"};
    // Longitude comes first here as degrees, minutes and seconds, then latitude. Fields 6 to 8
    // show elements 3 to 5, and fields 9 to 11 show elements 0 to 2.
    pd.GeoKoordinatenText = {"9", "30", "15", "51", "12", "5"};
    pd.RaeumlichInterpoliert = "ja";
    pd.MittelpunktOstWest = "0,647 km westlich";
    pd.MittelpunktNordSued = "0,381 km nördlich";
    r.RegenRasterHorizontal = " 11";
    r.RegenRasterVertikal = " 20";
    // u and w are not set in this test, as only the header fields are compared.
    ruvo::StandardstatistikBerechnen(p);
    ruvo::StandardstatistikAnzeigen(p);
    // The window's own numbering: the north latitude before the east longitude.
    const std::array<std::string, 17> felder = {"Station",
                                                "01.02.2010",
                                                "K1",
                                                "Bemerkung ",
                                                "3500000",
                                                "5600000",
                                                "51",
                                                "12",
                                                "5",
                                                "9",
                                                "30",
                                                "15",
                                                "ja",
                                                "0,647 km westlich",
                                                "0,381 km nördlich",
                                                " 11",
                                                " 20"};
    for (int k = 0; k <= 16; ++k)
        EXPECT_EQ(fenster().Fld(k).Text(), felder[k]) << k;
}

// RegenArt decides here, while RegenArtAktiv stays at RegenArtUW throughout. With kinds 1 to 8 the
// depth table keeps its 0, which the calculation would have replaced by 6,534.
TEST_F(Standardstatistik, TheDispatcherHandsOverToTheStatisticsOnlyWhileTheyAreWanted)
{
    uwSetzen();
    p.regen.RegenArtAktiv = ruvo::RegenArtUW;
    for (int16_t art : {1, 2, 3, 4, 5, 6, 7, 8}) {
        p.regen.RegenArt = art;
        ruvo::RegenhoehenAusUW(p);
        EXPECT_EQ(p.regen.StatistikRegenhoehe[0][0], 0.0) << art;
    }
    EXPECT_FALSE(d.desktop().isLoaded("Starkreg"));

    // Through the dispatcher, as the rain-entry form prepares the statistics.
    p.regen.RegenArt = ruvo::RegenArtStatistik;
    ruvo::RegenParameterBerechnen(p);
    EXPECT_DOUBLE_EQ(p.regen.StatistikRegenhoehe[0][0], 6.534264097200273);
    // With RegenArtUW active, u passes through unchanged, and the text of w keeps three decimals.
    EXPECT_EQ(p.regen.ParameterU, U);
    EXPECT_EQ(p.regen.KostraWText[1], "3,105");
    // Calculating fills the tables only; the window is not loaded for it.
    EXPECT_FALSE(d.desktop().isLoaded("Starkreg"));
}

} // namespace
