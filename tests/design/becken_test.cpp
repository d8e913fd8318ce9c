/*
 * Runs the basin design through its form and compares the result fields, the warning slots and the
 * message boxes. Each case enters the inputs, marks the results as stale and starts the
 * calculation; the test then reads what the form shows. The cases cover the depth search, the two
 * ways of counting the floor, the notes that leave the results standing and the fatal ends that
 * empty them. Some cases calculate twice, and the slots then belong to the latest run.
 */
#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

// Both texts must match the entries of the form's Beckenart box word for word, because the option
// is passed on as text.
const std::string Voll = "Ja, Beckensohle ist 100 % durchlässig";
const std::string Zwanzig = "Nein, Beckensohle ist 20 % durchlässig";

// Holds the input and output field numbers of the basin sheet in one place, so that the cases can
// name quantities instead of indexes.
class Becken : public DesignTest
{
protected:
    // Au, h_GW, k_f; L, B, m of the floor and slope.
    void design(const std::string &au, const std::string &kf, const std::string &L,
                const std::string &B, const std::string &m, const std::string &art = Voll,
                const std::string &tEmax = "24")
    {
        sheet(ruvo::BlattBecken);
        // Field 15 is the frequency n, held at 0,2, and field 16 the permitted emptying time. The
        // groundwater distance of 4 m is large enough to keep its warnings out of the cases that
        // do not test them.
        fill({{0, au}, {1, "4"}, {2, kf}, {15, "0,2"}, {16, tEmax}, {17, L}, {29, B}, {30, m}});
        // The form shows the stored option, as on opening. Both boxes empty the results, so
        // they are set before the stale results below.
        p.projekt.BeckenartText = art;
        p.aktuell().combo("Beckenart").setText(art);
        p.aktuell().combo("FaktorFz").setText("1,20");
        // A result that the run neither writes nor empties would still show this x and fail the
        // comparison.
        for (int i = 31; i <= 42; ++i)
            p.aktuell().Fld(i).setText("x");
        // Drops what the preparation may have reported, so that message counts and indexes refer
        // to the calculation alone.
        d.clearMessages();
        run();
    }
    std::map<int, std::string> results()
    {
        return fields({31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42});
    }
};

// Expected values worked out apart from this program, from the formulas of the method.
TEST_F(Becken, BasinWithSettlingSpaceCountsTheWholeFloor)
{
    design("5000", "2E-5", "20", "10", "2");
    // The surface follows from the depth and the slope: 20 + 2·2·0,79 gives 23,2 m and 10 +
    // 2·2·0,79 gives 13,2 m, together about 305 m². The loading in field 35 divides A_u by the
    // mean of floor and surface: 5000 / 252 is about 19,8.
    EXPECT_EQ(results(), (std::map<int, std::string>{{31, "198"},
                                                     {32, "11,8"},
                                                     {33, "200"},
                                                     {34, "22,3"},
                                                     {35, "19,8"},
                                                     {36, "0,79"},
                                                     {37, "5,0"},
                                                     {38, "300"},
                                                     {39, "12,9"},
                                                     {40, "23,2"},
                                                     {41, "13,2"},
                                                     {42, "305"}}));
    EXPECT_EQ(p.bemessung.MassgebenderIndex, 59);
    EXPECT_EQ(setSlots(), std::vector<int>{});
    // The emptying time leaves the table of n = 1 behind.
    EXPECT_EQ(p.bemessung.Haeufigkeit, 1.0f);
    EXPECT_EQ(p.bemessung.Entleerungszeit, 12.9f);
}

TEST_F(Becken, WithoutSettlingSpaceTheFloorCountsAFifth)
{
    // The comparison run: the same basin with the whole floor counted needs less depth and empties
    // much sooner.
    design("5000", "5E-5", "20", "10", "2", Voll);
    EXPECT_EQ(field(36), "0,64");
    EXPECT_EQ(field(39), "4,0");
    design("5000", "5E-5", "20", "10", "2", Zwanzig);
    // The infiltration area takes a fifth of the 200 m² floor, 40 m², plus half of the 107 m² by
    // which the surface exceeds it, about 94 m². At k_f/2 this is 2,3 l/s, or 4,7 l/(s·ha) on 0,5
    // ha, as field 37 shows. The loading in field 35 still uses the whole floor: 5000 / 254 =
    // 19,7.
    EXPECT_EQ(results(), (std::map<int, std::string>{{31, "203"},
                                                     {32, "11,0"},
                                                     {33, "200"},
                                                     {34, "20,7"},
                                                     {35, "19,7"},
                                                     {36, "0,81"},
                                                     {37, "4,7"},
                                                     {38, "330"},
                                                     {39, "17,7"},
                                                     {40, "23,2"},
                                                     {41, "13,2"},
                                                     {42, "307"}}));
    EXPECT_EQ(p.bemessung.MassgebenderIndex, 65);
}

TEST_F(Becken, AVolumeMetAtTheStartDepthIsAcceptedAtOnce)
{
    design("3654", "2E-5", "10", "5", "1");
    // The catchment is chosen so that a depth of 2,00 m fits the volume: the surface is 14 m by 9
    // m, and the truncated pyramid holds 2/3·(50 + 126 + 79,4), about 170 m³.
    EXPECT_EQ(results(), (std::map<int, std::string>{{31, "170"},
                                                     {32, "4,3"},
                                                     {33, "50"},
                                                     {34, "11,4"},
                                                     {35, "41,5"},
                                                     {36, "2,00"},
                                                     {37, "2,4"},
                                                     {38, "695"},
                                                     {39, "36,0"},
                                                     {40, "14,0"},
                                                     {41, "9,0"},
                                                     {42, "126"}}));
    // Slot 3 is set because 36,0 hours exceed the permitted 24; the results stay on the form all
    // the same.
    EXPECT_EQ(setSlots(), std::vector<int>{3});
    EXPECT_EQ(p.bemessung.Warntexte[3], "maximale Entleerungszeit überschritten!");
}

TEST_F(Becken, TheVolumeShowsFewerDecimalsTheLargerItIs)
{
    // About two significant digits remain for small volumes: 0,32 has two decimals, 4,7 has one
    // and 45 has none.
    struct
    {
        const char *au, *L, *B, *m;
        const char *volumen;
    } const faelle[] = {
        {"7", "1", "1", "0,5", "0,32"},
        {"151", "10", "5", "1", "4,7"},
        {"1151", "10", "5", "1", "45"},
    };
    for (const auto &f : faelle) {
        design(f.au, "2E-5", f.L, f.B, f.m);
        EXPECT_EQ(field(31), f.volumen) << f.au;
    }
}

TEST_F(Becken, AShallowBasinIsNotNeeded)
{
    // The two catchments lie close on either side of the limit: 0,29 m brings the note, 0,30 m
    // does not. It is a hint, so the depth is still shown.
    design("460", "2E-5", "10", "5", "1"); // z = 0,29 m
    EXPECT_EQ(field(36), "0,29");
    EXPECT_EQ(setSlots(), std::vector<int>{4});
    EXPECT_EQ(p.bemessung.Warntexte[4], "Becken nicht notwendig.");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
    design("475", "2E-5", "10", "5", "1"); // z = 0,30 m
    EXPECT_EQ(field(36), "0,30");
    EXPECT_EQ(setSlots(), std::vector<int>{});
}

TEST_F(Becken, NoStorageNeededLeavesTheFloorAsTheSurface)
{
    // The floor infiltrates more than any rain brings; depths below 0 are not tried.
    design("100", "1E-3", "10", "10", "2");
    EXPECT_EQ(results(), (std::map<int, std::string>{{31, "0,00"},
                                                     {32, "5,8"},
                                                     {33, "100"},
                                                     {34, "290,6"},
                                                     {35, "1,0"},
                                                     {36, "0,00"},
                                                     {37, "581,3"},
                                                     {38, "5"},
                                                     {39, "0,0"},
                                                     {40, "10,0"},
                                                     {41, "10,0"},
                                                     {42, "100"}}));
    // Slot 4 is shared with the shallow basin but carries a longer text when the depth is 0. Slot
    // 12 comes from k_f, which lies at the upper end of the relevant range.
    EXPECT_EQ(setSlots(), (std::vector<int>{4, 12}));
    EXPECT_EQ(p.bemessung.Warntexte[4], "Becken nicht notwendig, Flächenversickerung genügt.");
}

TEST_F(Becken, PermeabilityNoteHasTheBasinsLowerBound)
{
    // The lower limit lies between 0,00001 and 0,00002. The swale accepts 0,000002 without a note,
    // so the limits of the two kinds must not be merged.
    struct
    {
        const char *kf;
        bool hinweis;
    } const faelle[] = {
        {"0,001", true},   {"0,0005", false},  {"0,00002", false},
        {"0,00001", true}, {"0,000005", true}, // the other kinds give no note here
    };
    for (const auto &f : faelle) {
        design("1000", f.kf, "30", "30", "2", Voll, "100");
        EXPECT_EQ(p.bemessung.WarnungAktiv[12] > 0, f.hinweis) << f.kf;
        // The note does not stop the design; a depth has to be found for each k_f.
        EXPECT_NE(field(36), "") << f.kf;
    }
}

TEST_F(Becken, GroundwaterIsMeasuredFromTheBasinFloor)
{
    // z = 0,79 m.
    struct
    {
        const char *hGW;
        std::vector<int> slots;
    } const faelle[] = {{"2", {}}, {"1,5", {1}}, {"0,79", {1}}, {"0,78", {2}}};
    // What counts is the distance left below the floor. From 2 m the depth leaves 1,21 m and no
    // warning, from 1,5 m it leaves 0,71 m and sets slot 1, and 0,78 m puts the floor below the
    // groundwater.
    for (const auto &f : faelle) {
        design("5000", "2E-5", "20", "10", "2");
        // The helper has no parameter for the groundwater distance, so the field is changed after
        // a first run and the calculation repeated.
        p.aktuell().Fld(1).setText(f.hGW);
        d.clearMessages();
        run();
        EXPECT_EQ(setSlots(), f.slots) << f.hGW;
    }
    EXPECT_EQ(p.bemessung.Warntexte[2], "Becken im Grundwasser. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
}

TEST_F(Becken, AreaLoadingAboveFiftyWarns)
{
    design("5000", "5E-5", "5", "5", "1");
    EXPECT_EQ(p.bemessung.WarnungAktiv[0], 1) << field(35);
    EXPECT_EQ(p.bemessung.Warntexte[0], "Flächenbelastung A_u/A_s > 50!");
}

TEST_F(Becken, TooLittleInfiltrationIsFatalOnTheBasinsOwnRate)
{
    // For 2 l/(s·ha) on 0,5 ha the basin must infiltrate 1 l/s, which at k_f/2 takes 200 m². The
    // floor counts for just 40 m² of that here.
    design("5000", "1E-5", "20", "10", "2", Zwanzig);
    // ASSERT ends the test when the count is wrong, so the index 0 below cannot reach into an
    // empty list.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Spezifische Versickerungsrate < 2 l/(s·ha).\r\nGrenzen des einfachen "
              "Bemessungsverfahrens überschritten. Beckengeometrie vergrössern oder "
              "Nachweisverfahren durchführen.");
    EXPECT_EQ(results(), (std::map<int, std::string>{{31, ""},
                                                     {32, ""},
                                                     {33, ""},
                                                     {34, ""},
                                                     {35, ""},
                                                     {36, ""},
                                                     {37, ""},
                                                     {38, ""},
                                                     {39, ""},
                                                     {40, ""},
                                                     {41, ""},
                                                     {42, ""}}));
}

TEST_F(Becken, ASearchThatCannotEndIsFatal)
{
    // So large a floor that no depth single precision can hold meets the volume within 0,1 m³.
    design("1000", "1E-5", "20000", "20000", "2");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Einstauhöhe des Beckens nicht bestimmbar. Beckengeometrie ändern.");
    EXPECT_EQ(d.messages()[0].title, "Fehler");
    EXPECT_EQ(field(36), "");
}

TEST_F(Becken, GoverningLongestDurationWarnsInTheBasinsWords)
{
    // Raised before the run so that the longest rain, 4320 minutes or 72 hours, becomes the
    // governing one. The permitted emptying time of 1000 hours is generous for the same case.
    p.regen.ParameterU[16] = 60.0f;
    p.regen.ParameterU[17] = 120.0f;
    design("1000", "2E-6", "20", "20", "1", Voll, "1000");
    EXPECT_EQ(field(38), "4320");
    EXPECT_EQ(p.bemessung.WarnungAktiv[15], 1);
    EXPECT_EQ(p.bemessung.Warntexte[15], "Längste Regendauer erreicht, Ergebnisse zweifelhaft! "
                                         "kf-Wert zu klein; eventuell Beckenabmessungen "
                                         "vergrössern.");
}

} // namespace
