/*
 * Designs surface infiltration on the one facility sheet and checks area, rates, warnings and
 * refusals. design lays a test's changes over a standard set of inputs, clears earlier messages
 * and runs the program; results then reads the four result fields. Each call writes the full set
 * again, so no change carries over to the next.
 */
#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

class FlaecheDesign : public DesignTest
{
protected:
    void design(std::map<int, std::string> changes)
    {
        std::map<int, std::string> inputs = {
            {0, "1000"}, {1, "2"}, {2, "5E-4"}, {15, "0,2"}, {16, "10"}};
        for (const auto &[i, t] : changes)
            inputs[i] = t;
        sheet(ruvo::BlattFlaeche);
        fill(inputs);
        d.clearMessages();
        run();
    }
    std::map<int, std::string> results() { return fields({18, 19, 20, 21}); }
};

// Expected values worked out apart from this program, from the formulas of the method.
TEST_F(FlaecheDesign, GivesTheAreaOfTheMethod)
{
    // By hand: r is 226,5 l/(s·ha) for 10 minutes, 10^7·k_f/(2·r) = 5000/453 = 11,04, and
    // 1000/(11,04 - 1) = 99,6, shown as 100 m². That area takes in 99,6·k_f/2 = 24,9 l/s, or 249,1
    // l/s per hectare of the 0,1 ha connected.
    design({});
    EXPECT_EQ(results(), (std::map<int, std::string>{
                             {18, "100"}, {19, "24,9"}, {20, "249,1"}, {21, "226,5"}}));
    EXPECT_EQ(setSlots(), std::vector<int>{});
    EXPECT_TRUE(d.messages().empty());

    design({{0, "800"}, {1, "0,99"}, {2, "2E-4"}, {15, "1"}, {16, "15"}});
    EXPECT_EQ(results(), (std::map<int, std::string>{
                             {18, "107"}, {19, "10,7"}, {20, "133,5"}, {21, "117,8"}}));
    EXPECT_EQ(setSlots(), std::vector<int>{0});
    // The stored text starts with a space that the box does not show.
    EXPECT_EQ(p.bemessung.Warntexte[0], " Grundwasserabstand < 1,0 m. Unzulässig!");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Grundwasserabstand < 1,0 m. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Warnung");
}

TEST_F(FlaecheDesign, EnteredDurationMovesToTheFiveMinuteGrid)
{
    struct
    {
        const char *D;
        int16_t index;
        const char *flaeche, *spende;
    } const faelle[] = {
        {"3", 0, "132", "290,6"},  {"7", 0, "132", "290,6"},  {"60", 11, "32", "78"},
        {"62", 11, "32", "78"},    {"63", 12, "30", "73,3"},  {"4317", 862, "1", "2,8"},
        {"4318", 863, "1", "2,8"}, {"4320", 863, "1", "2,8"},
    };
    // Index i stands for 5·(i + 1) minutes, and D goes to the nearest step: 62 becomes 60 (index
    // 11), 63 becomes 65 (index 12). 3 still reaches the first entry. 4318 becomes 4320, the last
    // entry, which alone sets warning slot 15.
    for (const auto &f : faelle) {
        design({{16, f.D}});
        EXPECT_EQ(p.bemessung.MassgebenderIndex, f.index) << f.D;
        EXPECT_EQ(field(18), f.flaeche) << f.D;
        EXPECT_EQ(field(21), f.spende) << f.D;
        EXPECT_EQ(p.bemessung.WarnungAktiv[15] > 0, f.index == 863) << f.D;
    }
}

TEST_F(FlaecheDesign, GroundwaterDistanceOfExactlyOneMetrePasses)
{
    design({{1, "1"}});
    EXPECT_EQ(setSlots(), std::vector<int>{});
    design({{1, "0,99"}});
    EXPECT_EQ(setSlots(), std::vector<int>{0});
}

TEST_F(FlaecheDesign, NoPositiveAreaEndsWithTheTwoLineError)
{
    const std::string meldung = "k_f-Wert zu klein oder Überschreitungshäufigkeit zu klein.\r\n"
                                "Flächenversickerung nicht möglich.";
    struct
    {
        const char *wie;
        std::map<int, std::string> eingaben;
    } const faelle[] = {
        {"2·r above 10^7·k_f", {{2, "1E-6"}}},
        {"D below the table", {{16, "2"}}},
    };
    // With k_f = 1E-6 the quotient is 10/453, below 1, so the area would be negative. D = 2 rounds
    // to 0 minutes, before the first entry.
    for (const auto &f : faelle) {
        sheet(ruvo::BlattFlaeche);
        fill({{18, "x"}, {19, "x"}, {20, "x"}, {21, "x"}});
        design(f.eingaben);
        ASSERT_EQ(d.messages().size(), 1u) << f.wie;
        EXPECT_EQ(d.messages()[0].prompt, meldung) << f.wie;
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(results(), (std::map<int, std::string>{{18, ""}, {19, ""}, {20, ""}, {21, ""}}));
    }
}

TEST_F(FlaecheDesign, TooLowInfiltrationRateEndsTheCalculation)
{
    // n = 1 at 72 hours: q_s = 1,73 l/(s·ha), and the longest-duration warning is not reached.
    design({{15, "1"}, {16, "4320"}});
    // At n = 0,2 the same duration gives about 2,8 l/(s·ha) and passes.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Spezifische Versickerungsrate < 2 l/(s·ha).\r\n"
                                      "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                      "Nachweisverfahren wird empfohlen.");
    EXPECT_EQ(setSlots(), std::vector<int>{});
    EXPECT_EQ(results(), (std::map<int, std::string>{{18, ""}, {19, ""}, {20, ""}, {21, ""}}));
}

} // namespace
