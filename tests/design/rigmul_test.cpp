/*
 * Drives the design of the swale and trench sheet as a user would: texts go into the form's
 * fields, the design runs, and the tests read back the result fields 31 to 42, the warning slots,
 * the message boxes and the text kept for the report. Inputs come mostly from one base case with
 * single fields replaced. A parameterised suite checks complete results, and the MuldenRigole
 * tests take the branches one by one: the question about the trench, the throttle, groundwater,
 * hints and fatal inputs. An answer to the question has to be set on the driver before the design
 * runs.
 */
#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

// One complete design: inputs by field index, the number of pipes, and the texts and warning slots
// expected afterwards.
struct MuldenRigolenfall
{
    const char *name;
    std::map<int, std::string> eingaben;
    int16_t rohre;
    // Needs an entry for field 31, because the test also reads it with at() to compare the
    // report's text.
    std::map<int, std::string> ergebnisse;
    // Compared as a whole list, so a warning too many fails just like a missing one.
    std::vector<int> warnungen;
};

// Has to be defined above the tables built with mit(): objects at namespace scope are initialised
// in the order of their definition within a file, and mit() copies this map.
const std::map<int, std::string> Grundfall = {
    {0, "1000"}, {1, "4"},     {2, "1E-5"},  {15, "0,2"}, {16, "0,1"}, {20, "100"}, {21, "1"},
    {22, "0,8"}, {23, "0,35"}, {24, "5E-5"}, {25, "24"},  {28, "100"}, {29, "110"}, {30, "2"},
};

// Can replace or add a field but not remove one, which is why the cases without pipes write "0"
// into 28, 29 and 30.
std::map<int, std::string> mit(std::map<int, std::string> changes)
{
    std::map<int, std::string> m = Grundfall;
    for (const auto &[i, t] : changes)
        m[i] = t;
    return m;
}

// Expected values worked out apart from this program, from the formulas of the method.
const std::vector<MuldenRigolenfall> MuldenRigolenfaelle = {
    // The swale overflows more often than the trench; the trench is narrower than the swale.
    {"ein Rohr mit Drossel",
     Grundfall,
     1,
     {{31, "27"},
      {32, "26,00"},
      {33, "0,26"},
      {34, "73,03"},
      {35, "78"},
      {36, "60"},
      {37, "30,1"},
      {38, "250"},
      {39, "1,4"},
      {40, "7,1"},
      {41, "3,3"},
      {42, "10,0"}},
     {5, 6}},
    // The swale takes everything: no swale needed.
    {"durchlässige Mulde",
     mit({{16, "0,2"}, {24, "1E-3"}, {28, "0"}, {29, "0"}, {30, "0"}}),
     0,
     {{31, "0"},
      {32, "0,00"},
      {33, "0,00"},
      {34, "127,96"},
      {35, "291"},
      {36, "5"},
      {37, "37,3"},
      {38, "155"},
      {39, "0,0"},
      {40, "9,0"},
      {41, "4,1"},
      {42, "10,0"}},
     {1}},
    // A small area on a wide trench: deep swale, short trench.
    {"kurze breite Rigole",
     mit({{0, "60"}, {16, "0,2"}, {20, "5"}, {21, "3"}, {28, "0"}, {29, "0"}, {30, "0"}}),
     0,
     {{31, "0"},
      {32, "1,65"},
      {33, "0,33"},
      {34, "1,26"},
      {35, "78"},
      {36, "60"},
      {37, "16,2"},
      {38, "450"},
      {39, "1,8"},
      {40, "3,6"},
      {41, "0,1"},
      {42, "12,0"}},
     {4, 6, 9, 10}},
};

class MuldenRigolenDesign : public DesignTest,
                            public ::testing::WithParamInterface<MuldenRigolenfall>
{
};

TEST_P(MuldenRigolenDesign, GivesTheResultsOfTheMethod)
{
    const MuldenRigolenfall &f = GetParam();
    sheet(ruvo::BlattRigMul);
    fill(f.eingaben);
    p.aktuell().combo("FaktorFz").setText("1,20");
    // The number of pipes is set in the program directly, not through a field of the form.
    p.bemessung.RohrAnzahlMuldenRigole = f.rohre;
    run();
    for (const auto &[index, text] : f.ergebnisse)
        EXPECT_EQ(field(index), text) << "Fld(" << index << ")";
    EXPECT_EQ(setSlots(), f.warnungen);
    EXPECT_EQ(p.projekt.WasseraustrittMuldenRigole, f.ergebnisse.at(31));
    // The swale's emptying time leaves the table of n = 1 behind.
    EXPECT_EQ(p.bemessung.Haeufigkeit, 1.0f);
}

// Names the cases by index, Fall0 to Fall2, because GoogleTest does not accept the blanks in the
// cases' own names as part of a test name.
INSTANTIATE_TEST_SUITE_P(Faelle, MuldenRigolenDesign, ::testing::ValuesIn(MuldenRigolenfaelle),
                         [](const auto &info) { return "Fall" + std::to_string(info.index); });

class MuldenRigole : public DesignTest
{
protected:
    // One complete run, callable several times in a test on the same program, so later runs also
    // show whether results of earlier ones are replaced.
    void design(const std::map<int, std::string> &inputs, int16_t rohre)
    {
        sheet(ruvo::BlattRigMul);
        fill(inputs);
        // A marker that no result equals: a field the design neither writes nor clears still shows
        // "x" and fails the comparison.
        for (int i = 31; i <= 42; ++i)
            p.aktuell().Fld(i).setText("x");
        p.aktuell().combo("FaktorFz").setText("1,20");
        p.bemessung.RohrAnzahlMuldenRigole = rohre;
        // Leaves only the boxes of this run, so that messages()[0] is the first one the design
        // itself raised.
        d.clearMessages();
        run();
    }
    // The results that become zero when there is no trench. The swale's own, such as 32 and 33,
    // keep their values and are checked apart.
    std::map<int, std::string> trenchResults() { return fields({31, 34, 37, 38, 40}); }
};

// Swale as permeable as the subsoil and the same frequency for both: the question.
const std::map<int, std::string> GleicheBoeden = mit({{16, "0,2"}, {24, "1E-5"}, {30, "0"}});

TEST_F(MuldenRigole, AnsweredYesTheTrenchIsSizedAndTheChoiceIsListed)
{
    d.answerYes();
    design(GleicheBoeden, 2);
    ASSERT_FALSE(d.messages().empty());
    EXPECT_EQ(d.messages()[0].prompt,
              "Keine Rigole erforderlich.\r\nSoll das Sickerwasser der Mulde trotzdem in eine "
              "Rigole eingeleitet werden?");
    EXPECT_EQ(d.messages()[0].title, "Frage");
    EXPECT_EQ(d.messages()[0].style, 36);
    EXPECT_EQ(p.blatt.FrageAntwort, 6);
    EXPECT_EQ(fields({31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}),
              (std::map<int, std::string>{{31, "30"},
                                          {32, "42,00"},
                                          {33, "0,42"},
                                          {34, "32,99"},
                                          {35, "21"},
                                          {36, "320"},
                                          {37, "10,3"},
                                          {38, "795"},
                                          {39, "12,3"},
                                          {40, "2,3"},
                                          {41, "1,1"},
                                          {42, "10,0"}}));
    // Slot 3 records the choice. Slot 4 goes with the swale's depth of 0,42 m, above 30 cm, and
    // slot 6 with a trench surface of 32,99 m x 1 m, less than the 100 in field 20.
    EXPECT_EQ(setSlots(), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(p.bemessung.Warntexte[3], "Bei k_f,M kleiner/gleich k_f und n_M gleich n_R wäre "
                                        "keine Rigole erforderlich. Berechnung wurde gewünscht.");
}

TEST_F(MuldenRigole, AnsweredNoTheFacilityHasNoTrench)
{
    d.answerNo();
    design(GleicheBoeden, 2);
    EXPECT_EQ(p.blatt.FrageAntwort, 7);
    EXPECT_EQ(trenchResults(), (std::map<int, std::string>{
                                   {31, "0"}, {34, "0,00"}, {37, "0"}, {38, "0"}, {40, "0,0"}}));
    // The same swale values as after the answer yes: the answer decides about the trench alone.
    // Field 33 is field 32 over field 20, here 42,00 / 100 = 0,42.
    EXPECT_EQ(fields({32, 33, 39, 41}),
              (std::map<int, std::string>{{32, "42,00"}, {33, "0,42"}, {39, "12,3"}, {41, "1,1"}}));
    EXPECT_EQ(p.projekt.WasseraustrittMuldenRigole, "0");
    // Without a trench no hint on its surface.
    EXPECT_EQ(setSlots(), std::vector<int>{4});
}

// Wherever the trench length is set to 0 the pipes go with it: the outlet area is 0 on the
// form and in the report's text, not the area of the length before.
TEST_F(MuldenRigole, NoTrenchNoOutletArea)
{
    struct
    {
        const char *fall;
        std::map<int, std::string> eingaben;
        int16_t rohre;
        // Otherwise the value that FrageAntwort takes, 7 for no.
        int antwort; // 0: no question
        // Null where the case expects no particular first box.
        const char *hinweis;
    } const faelle[] = {
        {"Nein zur Rigole", GleicheBoeden, 2, 7, nullptr},
        // The throttle leaves a length of a few millimetres, shown as 0,00 m.
        {"kein Rigolenvolumen", mit({{16, "0,2"}, {30, "25,57"}}), 1, 0,
         "Kein Rigolenvolumen erforderlich."},
    };
    for (const auto &f : faelle) {
        // Set only for the case that asks.
        if (f.antwort == 7)
            d.answerNo();
        design(f.eingaben, f.rohre);
        if (f.hinweis) {
            ASSERT_FALSE(d.messages().empty()) << f.fall;
            EXPECT_EQ(d.messages()[0].prompt, f.hinweis);
        }
        EXPECT_EQ(fields({31, 34}), (std::map<int, std::string>{{31, "0"}, {34, "0,00"}}))
            << f.fall;
        EXPECT_EQ(p.projekt.WasseraustrittMuldenRigole, "0") << f.fall;
        // The number is checked beside the text, since a zero on the form could also come from
        // rounding.
        EXPECT_EQ(p.bemessung.WasseraustrittMuldenRigoleWert, 0.0f) << f.fall;
    }
}

TEST_F(MuldenRigole, TheQuestionComesOnlyWithEqualFrequenciesAndNoBetterSwale)
{
    // n_M differs from n_R, or the swale is more permeable: no question (none is answered).
    design(mit({{16, "0,1"}, {24, "1E-5"}, {30, "0"}}), 2);
    EXPECT_NE(field(34), "0,00");
    // Now the frequencies in fields 15 and 16 are equal, but the swale has 2E-5 against 1E-5 in
    // the subsoil. The run before had it the other way round: equal soils, with 0,1 against 0,2.
    design(mit({{16, "0,2"}, {24, "2E-5"}, {30, "0"}}), 2);
    EXPECT_NE(field(34), "0,00");
    for (const auto &m : d.messages())
        EXPECT_NE(m.title, "Frage") << m.prompt;
}

TEST_F(MuldenRigole, AThrottleThatTakesAllLeavesNoTrench)
{
    // q_Dr = 50 l/(s·ha) releases more than the swale passes on.
    design(mit({{16, "0,2"}, {30, "50"}}), 1);
    EXPECT_EQ(trenchResults(), (std::map<int, std::string>{
                                   {31, "0"}, {34, "0,00"}, {37, "0"}, {38, "0"}, {40, "0,0"}}));
    // Unchanged from the base case, as the throttle acts on the trench and not on the swale.
    EXPECT_EQ(fields({32, 33}), (std::map<int, std::string>{{32, "26,00"}, {33, "0,26"}}));
    // The same slot that holds the wish for a trench after the question is answered yes.
    EXPECT_EQ(setSlots(), std::vector<int>{3});
    EXPECT_EQ(p.bemessung.Warntexte[3], "Kein Rigolenvolumen erforderlich.");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
}

TEST_F(MuldenRigole, GroundwaterIsMeasuredFromTheTrenchUnderTheSwale)
{
    // h + z_M = 0,8 m + 0,26 m.
    struct
    {
        const char *hGW;
        const char *box;
        const char *slot;
    } const faelle[] = {
        {"3", nullptr, nullptr},
        {"1,06", "Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!",
         " Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!"},
        {"1", "Rigole im Grundwasser. Unzulässig!", "Rigole im Grundwasser. Unzulässig!"},
    };
    // The trench bottom lies at 1,06 m. Groundwater at 3 m leaves 1,94 m, which is enough. At 1,06
    // m the distance is 0, which counts as less than 1,0 m but not yet as in the groundwater. At 1
    // m the bottom is 0,06 m below the water.
    for (const auto &f : faelle) {
        design(mit({{1, f.hGW}}), 1);
        // Groundwater only adds a warning; the length stays that of the base case.
        EXPECT_EQ(field(34), "73,03");
        if (!f.box) {
            EXPECT_EQ(setSlots(), (std::vector<int>{5, 6})) << f.hGW;
            continue;
        }
        EXPECT_EQ(setSlots(), (std::vector<int>{5, 6, 7})) << f.hGW;
        // The groundwater box comes after those of the other hints, hence back().
        EXPECT_EQ(d.messages().back().prompt, f.box);
        EXPECT_EQ(p.bemessung.Warntexte[7], f.slot);
    }
}

TEST_F(MuldenRigole, ShortTrenchGetsTheWidthHintInItsOwnSlots)
{
    // The trench is 3 m wide but only 1,26 m long, which brings the width hint. Its surface of
    // 3,78 is also below the 5 in field 20, which brings the hint of slot 6.
    design(MuldenRigolenfaelle[2].eingaben, 0);
    std::vector<std::string> boxes;
    for (const auto &m : d.messages())
        boxes.push_back(m.prompt);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Muldeneinstauhöhe > 30 cm, Gefahr der Verschlickung und\r\nVerdichtung "
                         "der Oberfläche.",
                         "Rigolenoberfläche < Versickerungsfläche der Mulde.\r\nSickerwasser ist "
                         "komplett in die Rigole einzuleiten.",
                         "Rigolenbreite > Rigolenlänge. Um eine Überdimensionierung zu vermeiden, "
                         "ist nochmals \r\nmit der Rigolenbreite = 1,26 m (entspricht der "
                         "Rigolenlänge) zu rechnen.",
                     }));
    // The width hint is one box but fills two slots, 9 and 10; the second one holds the line with
    // the length.
    EXPECT_EQ(p.bemessung.Warntexte[10],
              "Rigolenbreite = 1,26 m (entspricht der Rigolenlänge) zu rechnen.");
    // In the slot a blank stands where the box breaks the line.
    EXPECT_EQ(p.bemessung.Warntexte[6], "Rigolenoberfläche < Versickerungsfläche der Mulde. "
                                        "Sickerwasser ist komplett in die Rigole einzuleiten.");
}

TEST_F(MuldenRigole, PipesThatDoNotFitAndTooLittleInfiltrationAreFatal)
{
    // In the first case a pipe of 110 mm meets a trench 100 mm deep. In the second, ten such pipes
    // need at least 1,1 m in a width of 1 m.
    struct
    {
        std::map<int, std::string> eingaben;
        int16_t rohre;
        const char *meldung;
    } const faelle[] = {
        {mit({{22, "0,1"}}), 1, "Rohraussendurchmesser > Rigolentiefe."},
        {mit({}), 10, "Rigolenbreite zu klein."},
        {mit({{28, "0"}}), 1, "Sickerrohr - Innendurchmesser = 0."},
        {mit({{2, "1E-6"}, {30, "0"}}), 1,
         "Spezifische Versickerungsrate < 2 l/(s·ha).\r\nGrenzen des einfachen "
         "Bemessungsverfahrens überschritten. Nachweisverfahren wird empfohlen."},
    };
    for (const auto &f : faelle) {
        design(f.eingaben, f.rohre);
        // Exactly one box: the first fatal finding ends the design, with no further hints.
        ASSERT_EQ(d.messages().size(), 1u) << f.meldung;
        EXPECT_EQ(d.messages()[0].prompt, f.meldung);
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        // Empty and not "x": the design clears the old results even when it stops early.
        for (int i = 31; i <= 42; ++i)
            EXPECT_EQ(field(i), "") << f.meldung << " Fld(" << i << ")";
    }
}

TEST_F(MuldenRigole, WithoutPipesTheOutletAreaIsZeroAgain)
{
    // This run leaves an outlet area of 27 in the program, which the run without pipes has to
    // replace both on the form and in the report's text.
    design(Grundfall, 1);
    EXPECT_EQ(field(31), "27");
    design(mit({{28, "0"}, {29, "0"}, {30, "0"}}), 0);
    EXPECT_EQ(field(31), "0");
    EXPECT_EQ(p.projekt.WasseraustrittMuldenRigole, "0");
}

} // namespace
