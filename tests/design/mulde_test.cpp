/*
 * Designs a swale and checks volume, ponding depth, emptying time and the warnings. MuldeDesign
 * runs two complete designs from a table; MuldeGrenzen starts from the first of them and changes
 * single inputs to land on either side of a limit. Design volume and depth come from the rain of
 * the entered n, the emptying time from that of n = 1, and the duration giving the largest volume
 * governs.
 */
#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

// In the first case z = 39,9/150 = 0,27 m and A_u/A_s = 1000/150 = 6,7. In the second z is 0,48 m
// and t_E 23,3 h against 23 allowed, hence slots 4 and 2.
struct Muldenfall
{
    const char *name;
    std::map<int, std::string> eingaben; // Fld index -> text
    std::string fz;
    std::map<int, std::string> ergebnisse;
    int16_t massgebenderIndex;
    std::vector<int> warnungen;
};

// Expected values worked out apart from this program, from the formulas of the method.
const std::vector<Muldenfall> Muldenfaelle = {
    {"kleine Mulde, keine Warnung",
     {{0, "1000"}, {1, "3"}, {2, "1E-5"}, {15, "0,2"}, {16, "24"}, {17, "150"}},
     "1,20",
     {{19, "39,9"},
      {20, "0,27"},
      {21, "7,7"},
      {22, "3,4"},
      {23, "7,5"},
      {24, "29,5"},
      {25, "210"},
      {29, "6,7"}},
     41,
     {}},
    {"tiefe Mulde, Dauer im Potenzabschnitt",
     {{0, "2500"}, {1, "2"}, {2, "5E-6"}, {15, "0,1"}, {16, "23"}, {17, "300"}},
     "1,15",
     {{19, "143,4"},
      {20, "0,48"},
      {21, "23,3"},
      {22, "3,7"},
      {23, "3,0"},
      {24, "13,2"},
      {25, "705"},
      {29, "8,3"}},
     140,
     {2, 4}},
};

class MuldeDesign : public DesignTest, public ::testing::WithParamInterface<Muldenfall>
{
};

TEST_P(MuldeDesign, GivesTheResultsOfTheMethod)
{
    const Muldenfall &f = GetParam();
    sheet(ruvo::BlattMulde);
    fill(f.eingaben);
    p.aktuell().combo("FaktorFz").setText(f.fz);
    run();
    for (const auto &[index, text] : f.ergebnisse)
        EXPECT_EQ(field(index), text) << "Fld(" << index << ")";
    // The index belongs to the duration in field 25: 41 is 5·42 = 210 minutes, and 140 is 705.
    EXPECT_EQ(p.bemessung.MassgebenderIndex, f.massgebenderIndex);
    EXPECT_EQ(setSlots(), f.warnungen);
    // The emptying time leaves the table of n = 1 behind.
    EXPECT_EQ(p.bemessung.Haeufigkeit, 1.0f);
}

// GoogleTest allows only letters, digits and underscores in these names, so the position in the
// table is used instead of the descriptive text.
INSTANTIATE_TEST_SUITE_P(Faelle, MuldeDesign, ::testing::ValuesIn(Muldenfaelle),
                         [](const auto &info) { return "Fall" + std::to_string(info.index); });

} // namespace

namespace {

// The first design above, with single inputs changed.
class MuldeGrenzen : public DesignTest
{
protected:
    // Earlier messages are not cleared here; a test that counts boxes or reads the first one after
    // several designs has to clear them itself.
    void design(std::map<int, std::string> changes, const std::string &fz = "1,20")
    {
        std::map<int, std::string> inputs = {{0, "1000"}, {1, "3"},   {2, "1E-5"},
                                             {15, "0,2"}, {16, "24"}, {17, "150"}};
        for (const auto &[i, t] : changes)
            inputs[i] = t;
        sheet(ruvo::BlattMulde);
        fill(inputs);
        p.aktuell().combo("FaktorFz").setText(fz);
        run();
    }
};

TEST_F(MuldeGrenzen, VolumeAndPondingDepthAreRoundedAsShown)
{
    struct
    {
        const char *fz;
        const char *volumen, *tiefe;
        bool einstauWarnung;
    } const faelle[] = {
        {"0,3686", "12,3", "0,08", false}, // 12,248 m³: rounded to 12,25 first, so 12,3
        {"0,3685", "12,2", "0,08", false}, // 12,2447 m³
        {"1,3995", "46,5", "0,31", true},  // z = 0,31002
        {"1,3769", "45,8", "0,31", true},  // z = 0,30502 rounds up to 0,31
        {"1,3543", "45,0", "0,30", false}, // z = 0,30001
        {"1,343", "44,6", "0,30", false},  // z = 0,29751
    };
    // The volume grows in step with fz, about 33,23 m³ for each 1,0, so fz steers it to the
    // rounding edges. The depth warning goes by the rounded depth: 0,30001 m is shown as 0,30 and
    // brings none, while 0,30502 m becomes 0,31 and does.
    for (const auto &f : faelle) {
        d.clearMessages();
        design({}, f.fz);
        EXPECT_EQ(field(19), f.volumen) << f.fz;
        EXPECT_EQ(field(20), f.tiefe) << f.fz;
        EXPECT_EQ(p.bemessung.WarnungAktiv[4] > 0, f.einstauWarnung) << f.fz;
    }
}

TEST_F(MuldeGrenzen, PondingDepthWarningHasTwoLinesInTheBoxAndOneInTheList)
{
    design({}, "1,3995");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Einstauhöhe > 30 cm, Gefahr der Verschlickung und\r\nVerdichtung der Oberfläche.");
    EXPECT_EQ(d.messages()[0].title, "Warnung");
    EXPECT_EQ(d.messages()[0].style, 48);
    EXPECT_EQ(p.bemessung.Warntexte[4],
              "Einstauhöhe > 30 cm, Gefahr der Verschlickung und Verdichtung der Oberfläche.");
}

TEST_F(MuldeGrenzen, GroundwaterDistanceIsMeasuredFromTheSwaleFloor)
{
    // A permeable subsoil takes every rain: V = 0 and z = 0 at the 5-minute entry.
    struct
    {
        const char *hGW;
        std::vector<int> slots;
    } const faelle[] = {
        {"0", {0, 3}},   // h_GW equal to z: too close, not in the groundwater
        {"0,5", {0, 3}}, //
        {"1", {3}},      // exactly 1 m: no warning
    };
    // The 500 m² take in 500·k_f/2 = 125 l/s, while the 5-minute rain on 1500 m² brings only about
    // 44 l/s. The negative volume is shown as 0, so the distance to the groundwater is h_GW
    // itself.
    for (const auto &f : faelle) {
        d.clearMessages();
        design({{1, f.hGW}, {2, "5E-4"}, {17, "500"}});
        EXPECT_EQ(fields({19, 20, 21, 25}),
                  (std::map<int, std::string>{{19, "0,0"}, {20, "0,00"}, {21, "0,0"}, {25, "5"}}));
        EXPECT_EQ(setSlots(), f.slots) << f.hGW;
    }
    EXPECT_EQ(p.bemessung.Warntexte[3], "Keine Mulde erforderlich, Flächenversickerung genügt.");
    design({{1, "0"}, {2, "5E-4"}, {17, "500"}});
    EXPECT_EQ(p.bemessung.Warntexte[0],
              " Grundwasserabstand von der Muldensohle < 1,0 m. Unzulässig!");
    EXPECT_EQ(d.messages().back().prompt, "Keine Mulde erforderlich, Flächenversickerung genügt.");
    EXPECT_EQ(d.messages().back().title, "Hinweis");
}

TEST_F(MuldeGrenzen, ASwaleBelowTheGroundwaterIsRefusedWithANote)
{
    // z = 0,478 m on the second design above, the groundwater at 0,4 m.
    sheet(ruvo::BlattMulde);
    fill({{0, "2500"}, {1, "0,4"}, {2, "5E-6"}, {15, "0,1"}, {16, "24"}, {17, "300"}});
    p.aktuell().combo("FaktorFz").setText("1,15");
    run();
    // Slot 1 takes the place of slot 0, although the distance is below 1 m as well. Slot 4 follows
    // from the depth above 0,30 m. The 24 h allowed exceed the 23,3 h needed, which keeps slot 2
    // clear.
    EXPECT_EQ(setSlots(), (std::vector<int>{1, 4}));
    EXPECT_EQ(d.messages()[0].prompt, "Mulde im Grundwasser. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
}

TEST_F(MuldeGrenzen, EmptyingTimeAndAreaLoadingWarnOnlyAboveTheirLimits)
{
    design({{16, "7,7"}}); // t_E is 7,7 h
    EXPECT_EQ(setSlots(), std::vector<int>{});
    // t_E is 2·z/k_f, about 7,72 h before rounding. A limit of 7,7 h still passes above, so the
    // rounded value is what gets compared.
    design({{16, "7,6"}});
    EXPECT_EQ(setSlots(), std::vector<int>{2});
    EXPECT_EQ(p.bemessung.Warntexte[2], "Maximal zulässige Entleerungszeit überschritten.");

    design({{0, "5000"}, {2, "1E-4"}, {17, "100"}}); // A_u/A_s exactly 50
    EXPECT_EQ(field(29), "50,0");
    EXPECT_EQ(setSlots(), std::vector<int>{4});
    // The ratio 50,01 is still shown as 50,0 but warns: unlike the depth, it is compared
    // unrounded. Slot 4 is set in both designs by the deep ponding on only 100 m².
    design({{0, "5001"}, {2, "1E-4"}, {17, "100"}});
    EXPECT_EQ(field(29), "50,0");
    EXPECT_EQ(setSlots(), (std::vector<int>{4, 5}));
    EXPECT_EQ(p.bemessung.Warntexte[5], "Flächenbelastung A_u/A_s > 50!");
}

TEST_F(MuldeGrenzen, GoverningLongestDurationWarns)
{
    // A rain that keeps growing towards 72 hours on a nearly tight subsoil.
    p.regen.ParameterU[16] = 60.0f;
    p.regen.ParameterU[17] = 120.0f;
    // At 72 hours the depth is 120 + 16,5·1,609 = 146,6 mm. On 2000 m² that is 293,1 m³, less
    // 194,4 m³ infiltrated, times 1,2: the 118,5 m³ in field 19. The last table entry governs, so
    // slot 15 is set; the wide area and the generous t_E,max keep the other warnings away.
    design({{2, "1,5E-6"}, {16, "200"}, {17, "1000"}});
    EXPECT_EQ(fields({19, 20, 21, 22, 23, 24, 25, 29}), (std::map<int, std::string>{{19, "118,5"},
                                                                                    {20, "0,12"},
                                                                                    {21, "20,3"},
                                                                                    {22, "1,1"},
                                                                                    {23, "7,5"},
                                                                                    {24, "5,7"},
                                                                                    {25, "4320"},
                                                                                    {29, "1,0"}}));
    EXPECT_EQ(setSlots(), std::vector<int>{15});
    EXPECT_EQ(p.bemessung.Warntexte[15],
              "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein ?");
    EXPECT_EQ(d.messages().back().title, "Warnung");
}

} // namespace
