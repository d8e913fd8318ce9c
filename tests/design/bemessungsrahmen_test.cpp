#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

class Rechenrahmen : public DesignTest
{
protected:
    // The first swale design of the swale tests, with single inputs changed.
    void swale(std::map<int, std::string> changes)
    {
        std::map<int, std::string> inputs = {{0, "1000"}, {1, "3"},   {2, "1E-5"},
                                             {15, "0,2"}, {16, "24"}, {17, "150"}};
        for (const auto &[i, t] : changes)
            inputs[i] = t;
        sheet(ruvo::BlattMulde);
        fill(inputs);
        fill({{19, "x"},
              {20, "x"},
              {21, "x"},
              {22, "x"},
              {23, "x"},
              {24, "x"},
              {25, "x"},
              {29, "x"}});
        d.clearMessages();
        run();
    }
    std::vector<std::string> results() { return values({19, 20, 21, 22, 23, 24, 25, 29}); }
    std::vector<std::string> values(const std::vector<int> &indexes)
    {
        std::vector<std::string> v;
        for (int i : indexes)
            v.push_back(field(i));
        return v;
    }
};

TEST_F(Rechenrahmen, InfiltrationRateBelowTwoIsFatal)
{
    const std::string meldung = "Spezifische Versickerungsrate < 2 l/(s·ha).\r\n"
                                "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                "Versickerungsfläche vergrössern oder Nachweisverfahren "
                                "durchführen.";
    struct
    {
        const char *wie;
        std::map<int, std::string> eingaben;
    } const faelle[] = {
        // q_s = 0,05; the governing duration is 72 hours and k_f lies outside the relevant
        // range, but neither the note nor the warning of the common ends comes.
        {"q_s far below 2", {{0, "10000"}, {2, "0,000001"}, {17, "100"}}},
        // 2 l/(s·ha) as typed, a little below in single precision
        {"q_s just below 2", {{2, "1E-6"}, {17, "400"}}},
        {"A_u = 0", {{0, "0"}}},
    };
    for (const auto &f : faelle) {
        swale(f.eingaben);
        ASSERT_EQ(d.messages().size(), 1u) << f.wie;
        EXPECT_EQ(d.messages()[0].prompt, meldung) << f.wie;
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(results(), std::vector<std::string>(8, "")) << f.wie;
        EXPECT_EQ(setSlots(), std::vector<int>{}) << f.wie;
    }
}

TEST_F(Rechenrahmen, NZeroEndsWithoutAWord)
{
    p.bemessung.WarnungAktiv[5] = 1;
    p.bemessung.Warntexte[5] = "alt";
    swale({{15, "0"}});
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(results(), std::vector<std::string>(8, "x"));
    EXPECT_EQ(setSlots(), std::vector<int>{});
}

TEST_F(Rechenrahmen, PermeabilityNoteBounds)
{
    // t_E,max 48 h and A_s 500 m² keep the other warnings away.
    struct
    {
        const char *kf;
        std::vector<int> slots;
    } const faelle[] = {
        {"0,001", {3, 12}}, // 0,001 in single precision lies above 1E-3
        {"0,0009", {3}},    //
        {"0,000001", {12}}, // and 0,000001 below 1E-6
        {"0,000002", {}},
    };
    for (const auto &f : faelle) {
        swale({{2, f.kf}, {16, "48"}, {17, "500"}});
        EXPECT_EQ(setSlots(), f.slots) << f.kf;
    }
    swale({{2, "0,001"}, {16, "48"}, {17, "500"}});
    EXPECT_EQ(d.messages().back().prompt,
              "k_f-Wert liegt nicht im entwässerungstechnisch relevanten Versickerungsbereich.");
    EXPECT_EQ(d.messages().back().title, "Hinweis");
    EXPECT_EQ(p.bemessung.Warntexte[12], d.messages().back().prompt);
}

TEST_F(Rechenrahmen, CalculationEmptiesTheWarningListButNotItsLastSlot)
{
    p.bemessung.WarnungAktiv[11] = 1; // the surcharge-factor note of the input check
    p.bemessung.Warntexte[11] = "Je nach Risikomaß";
    p.bemessung.WarnungAktiv[25] = 1;
    swale({});
    EXPECT_EQ(p.bemessung.WarnungAktiv[11], 0);
    EXPECT_EQ(p.bemessung.Warntexte[11], "");
    EXPECT_EQ(p.bemessung.WarnungAktiv[25], 1);
}

TEST_F(Rechenrahmen, AFailingStepKeepsTheValueItWouldHaveSet)
{
    swale({});
    const auto erste = results();
    // A_s is no number now: it keeps the 150 m² of the calculation before.
    swale({{17, "abc"}});
    EXPECT_EQ(p.bemessung.Sickerflaeche, 150.0f);
    EXPECT_EQ(results(), erste);
    EXPECT_EQ(erste[0], "39,9");
}

} // namespace
