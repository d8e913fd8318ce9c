/*
 * Checks the trench design from typed field texts to the texts shown, the warning slots and the
 * values stored for the report. A parameterised suite runs whole designs against a table of
 * expected results. A second fixture starts from the first row of that table, changes single
 * inputs and probes the limits: pipes that do not fit, a length shown as zero, groundwater
 * distance, a trench wider than long, and the longest rain duration. Both follow the same order:
 * select the sheet, fill the fields, set factor and pipe count, run, then read fields, messages
 * and slots.
 */
#include "design_fixture.h"

#include "common/typen.h"
#include "common/zahlen.h"

using namespace designtest;

namespace {

// The inputs of a trench design; the pipe count is what the input check leaves behind.
struct Rigolenfall
{
    const char *name;
    // Field index to typed text, with a decimal comma as on the form.
    std::map<int, std::string> eingaben;
    int16_t rohre;
    std::string fz;
    // Field index to the text shown, so rounding and trailing zeros count. Key 32 must be in each
    // row, because the test reads it with at(), which throws when the key is missing.
    std::map<int, std::string> ergebnisse;
    int16_t massgebenderIndex;
    // The slot numbers expected to be set after the run; an empty list demands that none is.
    std::vector<int> warnungen;
};

// Expected values worked out apart from this program, from the formulas of the method.
const std::vector<Rigolenfall> Rigolenfaelle = {
    {"ein Sickerrohr",
     {{0, "1000"},
      {1, "3"},
      {2, "1E-5"},
      {15, "0,2"},
      {16, "1"},
      {17, "1"},
      {18, "0,35"},
      {19, "100"},
      {20, "110"}},
     1,
     "1,20",
     {{22, "95,28"}, {23, "0,35"}, {24, "3,6"}, {25, "7,1"}, {26, "32,5"}, {27, "185"}, {32, "21"}},
     36,
     {}},
    {"zwei Sickerrohre",
     {{0, "1000"},
      {1, "3"},
      {2, "1E-5"},
      {15, "0,2"},
      {16, "1"},
      {17, "1"},
      {18, "0,35"},
      {19, "100"},
      {20, "110"}},
     2,
     "1,20",
     {{22, "94,35"}, {23, "0,36"}, {24, "3,5"}, {25, "7,1"}, {26, "31,8"}, {27, "190"}, {32, "11"}},
     37,
     {}},
    // The groundwater 0,9 m below the trench's floor.
    {"ohne Rohr, Grundwasser nah",
     {{0, "2000"},
      {1, "1,5"},
      {2, "5E-6"},
      {15, "0,1"},
      {16, "0,8"},
      {17, "0,6"},
      {18, "0,3"},
      {19, "0"},
      {20, "0"}},
     0,
     "1,15",
     {{22, "543,4"}, {23, "0,30"}, {24, "8,1"}, {25, "7,5"}, {26, "33,2"}, {27, "220"}, {32, "0"}},
     43,
     {0}},
};

class RigoleDesign : public DesignTest, public ::testing::WithParamInterface<Rigolenfall>
{
};

// The factor and the pipe count are set apart from the numbered fields: the factor sits in a combo
// box, the count directly in the design data. Both must be in place before run().
TEST_P(RigoleDesign, GivesTheResultsOfTheMethod)
{
    const Rigolenfall &f = GetParam();
    sheet(ruvo::BlattRigole);
    fill(f.eingaben);
    p.aktuell().combo("FaktorFz").setText(f.fz);
    p.bemessung.RohrAnzahlRigole = f.rohre;
    run();
    for (const auto &[index, text] : f.ergebnisse)
        EXPECT_EQ(field(index), text) << "Fld(" << index << ")";
    EXPECT_EQ(p.bemessung.MassgebenderIndex, f.massgebenderIndex);
    EXPECT_EQ(setSlots(), f.warnungen);
    // The report prints the outlet area as this text.
    EXPECT_EQ(p.projekt.WasseraustrittErforderlich, f.ergebnisse.at(32));
    // The expected value goes through the same text conversion, so two equal floats are compared
    // and no tolerance is needed.
    EXPECT_EQ(p.bemessung.Haeufigkeit, ruvo::CSng(f.eingaben.at(15)));
}

// The tests are named by index, Fall0 to Fall2, because the row names contain blanks and a comma,
// which GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Faelle, RigoleDesign, ::testing::ValuesIn(Rigolenfaelle),
                         [](const auto &info) { return "Fall" + std::to_string(info.index); });

// The first design above, with single inputs changed.
class RigoleGrenzen : public DesignTest
{
protected:
    // Runs one design and may be called several times in a test. Each call starts again from the
    // unchanged first row, so the changes of one call do not reach the next.
    void design(std::map<int, std::string> changes, int16_t rohre = 1,
                const std::string &fz = "1,20")
    {
        std::map<int, std::string> inputs = Rigolenfaelle[0].eingaben;
        for (const auto &[i, t] : changes)
            inputs[i] = t;
        sheet(ruvo::BlattRigole);
        fill(inputs);
        // Stale texts in the seven result fields. A field that is empty afterwards was emptied by
        // the run, and one that still shows x was not touched.
        fill({{22, "x"}, {23, "x"}, {24, "x"}, {25, "x"}, {26, "x"}, {27, "x"}, {32, "x"}});
        p.aktuell().combo("FaktorFz").setText(fz);
        p.bemessung.RohrAnzahlRigole = rohre;
        // Messages of an earlier call are dropped, so messages()[0] is the first one of this run.
        d.clearMessages();
        run();
    }
    std::vector<std::string> results()
    {
        std::vector<std::string> v;
        for (int i : {22, 23, 24, 25, 26, 27, 32})
            v.push_back(field(i));
        return v;
    }
};

// Each row breaks one condition. The outer diameter is 110 mm, so a depth or width of 0,1 m = 100
// mm is too small for the pipe. A failed design must give exactly one error, replace the seven
// stale texts by empty ones and set no warning slot.
TEST_F(RigoleGrenzen, PipesThatDoNotFitEndTheDesign)
{
    struct
    {
        std::map<int, std::string> eingaben;
        int16_t rohre;
        const char *meldung;
    } const faelle[] = {
        {{{17, "0,1"}}, 1, "Rohraussendurchmesser > Rigolentiefe."},
        {{{16, "0,1"}}, 1, "Rohraussendurchmesser > Rigolenbreite."},
        // Made whatever the count says.
        {{{16, "0,1"}}, 0, "Rohraussendurchmesser > Rigolenbreite."},
        {{{19, "0"}}, 1, "Sickerrohr - Innendurchmesser = 0."},
        {{}, 10, "Rigolenbreite zu klein."}, // 10 · 0,11 m in a trench 1 m wide
        {{{2, "1E-6"}},
         1,
         "Spezifische Versickerungsrate < 2 l/(s·ha).\r\nGrenzen des einfachen "
         "Bemessungsverfahrens überschritten. Rigolenhöhe verringern oder Nachweisverfahren "
         "durchführen."},
    };
    for (const auto &f : faelle) {
        design(f.eingaben, f.rohre);
        // The size is asserted before messages()[0] is read. A failure here ends the test, so the
        // remaining rows are not tried.
        ASSERT_EQ(d.messages().size(), 1u) << f.meldung;
        EXPECT_EQ(d.messages()[0].prompt, f.meldung);
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(results(), std::vector<std::string>(7, "")) << f.meldung;
        EXPECT_EQ(setSlots(), std::vector<int>{}) << f.meldung;
    }
}

// The first run leaves an outlet area of 21 behind. The second must overwrite it in the field, in
// the report text and in the number, or a design without pipes would carry the area of the one
// before.
TEST_F(RigoleGrenzen, WithoutPipesTheOutletAreaIsZeroAgain)
{
    design({});
    EXPECT_EQ(field(32), "21");
    design({{19, "0"}, {20, "0"}}, 0);
    EXPECT_EQ(field(23), "0,35"); // s_RR = s_R
    EXPECT_EQ(field(32), "0");
    EXPECT_EQ(p.projekt.WasseraustrittErforderlich, "0");
    EXPECT_EQ(p.bemessung.WasseraustrittErforderlichWert, 0.0f);
}

// A very permeable soil under a small area: a trench of a few millimetres, shown as 0 m, has
// no pipes to size.
TEST_F(RigoleGrenzen, ALengthShownAsZeroHasNoOutletArea)
{
    // The pipe count stays at its default of 1 here, so the zero outlet area comes from the length
    // and not from missing pipes.
    design({{0, "1"}, {2, "1E-2"}, {16, "3"}});
    EXPECT_EQ(field(22), "0");
    EXPECT_EQ(field(32), "0");
    EXPECT_EQ(p.projekt.WasseraustrittErforderlich, "0");
}

// The trench is 1 m deep, so the distance is field 1 minus 1: 2 gives 1,0 m and no warning, 1,5
// gives 0,5 m and 1 gives 0 m, both slot 0, and 0,9 gives -0,1 m and slot 1.
TEST_F(RigoleGrenzen, GroundwaterDistanceIsMeasuredFromTheTrenchFloor)
{
    struct
    {
        const char *hGW;
        std::vector<int> slots;
    } const faelle[] = {
        {"2", {}},    // exactly 1 m below the floor
        {"1,5", {0}}, //
        {"1", {0}},   // level with the floor: too close, not in the groundwater
        {"0,9", {1}},
    };
    for (const auto &f : faelle) {
        design({{1, f.hGW}});
        EXPECT_EQ(setSlots(), f.slots) << f.hGW;
        // The warning does not stop the design: the length is that of the first table row whatever
        // the groundwater.
        EXPECT_EQ(field(22), "95,28") << f.hGW;
    }
    design({{1, "1"}});
    EXPECT_EQ(d.messages()[0].prompt,
              "Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Warnung");
    EXPECT_EQ(p.bemessung.Warntexte[0],
              " Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!");
    design({{1, "0,9"}});
    EXPECT_EQ(d.messages()[0].prompt, "Rigole im Grundwasser. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
}

TEST_F(RigoleGrenzen, ATrenchWiderThanLongGetsOneBoxForTwoSlots)
{
    // A wide trench for a small area: 1,9 m long, 3 m wide.
    design({{0, "58"}, {16, "3"}, {19, "0"}, {20, "0"}}, 0, "1,15");
    // 1,9 + 1 = 2,9 is less than the width of 3, so the hint is due. The box holds the whole text,
    // while the stored warning is split over slots 3 and 4.
    EXPECT_EQ(field(22), "1,9");
    EXPECT_EQ(field(25), "5,7");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Rigolenbreite > Rigolenlänge. Um eine Überdimensionierung zu vermeiden, ist "
              "nochmals \r\nmit der Rigolenbreite = 1,9 m (entspricht der Rigolenlänge) zu "
              "rechnen.");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
    EXPECT_EQ(setSlots(), (std::vector<int>{3, 4}));
    EXPECT_EQ(p.bemessung.Warntexte[3], "Rigolenbreite > Rigolenlänge. Um eine "
                                        "Überdimensionierung zu vermeiden, ist nochmals mit der");
    EXPECT_EQ(p.bemessung.Warntexte[4],
              "Rigolenbreite = 1,9 m (entspricht der Rigolenlänge) zu rechnen.");

    // 2,00 m long: length + 1 equals the width, no hint.
    design({{0, "59"}, {16, "3"}, {19, "0"}, {20, "0"}}, 0);
    EXPECT_EQ(field(22), "2");
    EXPECT_EQ(setSlots(), std::vector<int>{});
}

TEST_F(RigoleGrenzen, GoverningLongestDurationWarns)
{
    // Raises u at the two last rain supports, so that the longest duration, 4320 minutes or 72
    // hours, becomes the governing one. The change must come before design(), which runs the
    // calculation.
    p.regen.ParameterU[16] = 60.0f;
    p.regen.ParameterU[17] = 120.0f;
    design({{2, "2E-6"}, {0, "100"}});
    EXPECT_EQ(field(27), "4320");
    EXPECT_EQ(setSlots(), std::vector<int>{15});
    EXPECT_EQ(p.bemessung.Warntexte[15],
              "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein ?");
}

} // namespace
