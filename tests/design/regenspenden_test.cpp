#include "design_fixture.h"

#include "design/regenspenden.h"
#include "platform/runtime_error.h"

#include <cmath>
#include <limits>

using namespace designtest;

namespace {

class Regentabelle : public DesignTest
{
protected:
    void build(float n)
    {
        p.bemessung.Haeufigkeit = n;
        ruvo::RegenspendenBerechnen(p);
    }
    float r(int i) const { return p.bemessung.Regenspenden[i]; }
    // Index of the table entry of D minutes.
    static int at(int minutes) { return minutes / 5 - 1; }
};

TEST_F(Regentabelle, HoldsTheDurationsFrom5MinutesTo72Hours)
{
    build(0.2f);
    const auto &b = p.bemessung;
    EXPECT_EQ(b.LetzterIndex, 863);
    EXPECT_EQ(b.Regendauern[0], 5);
    EXPECT_EQ(b.Regendauern[11], 60);
    EXPECT_EQ(b.Regendauern[143], 720);
    EXPECT_EQ(b.Regendauern[863], 4320);
    EXPECT_EQ(b.Regendauern[864], 0);
}

// Worked out apart from this program: the linear pieces in ln D up to 60 and above 720 minutes,
// the power law between, T = 1/n.
TEST_F(Regentabelle, InterpolatesBetweenTheSupports)
{
    build(0.2f);
    struct
    {
        int minutes;
        float spende;
    } const faelle[] = {
        {5, 290.62921142578125f},   // the support itself
        {10, 226.48764038085938f},  //
        {55, 82.91626739501953f},   // linear in ln D
        {60, 77.96128845214844f},   //
        {65, 73.26461791992188f},   // power law between 60 and 90 minutes
        {90, 56.910606384277344f},  //
        {720, 11.12719440460205f},  //
        {725, 11.066340446472168f}, // linear again above 720 minutes
        {4320, 2.756779670715332f},
    };
    for (const auto &f : faelle)
        EXPECT_FLOAT_EQ(r(at(f.minutes)), f.spende) << f.minutes << " min";
}

TEST_F(Regentabelle, WithNEqualOneTheDepthIsU)
{
    build(1.0f);
    for (std::size_t k = 0; k < 18; ++k) {
        const int d = ruvo::DauerMinuten[k];
        EXPECT_NEAR(r(at(d)), RegenU[k] / (0.006 * d), 1e-4 * r(at(d))) << d << " min";
    }
}

TEST_F(Regentabelle, NOfOneHalfMeansTwoYears)
{
    build(0.5f);
    EXPECT_NEAR(r(at(60)), (16.8 + 7.0 * std::log(2.0)) / (0.006 * 60), 1e-4);
}

TEST_F(Regentabelle, EqualUAndWAreRainLikeAnyOther)
{
    // Entry 1 equal and not 0: the table is that of values a hair apart.
    p.regen.ParameterW[1] = 8.601f;
    p.regen.ParameterU[1] = 8.6f;
    build(0.2f);
    const auto fast = p.bemessung.Regenspenden;
    p.regen.ParameterW[1] = 8.6f;
    build(0.2f);
    for (int i = 0; i <= 863; ++i) {
        ASSERT_GT(r(i), 0) << i;
        ASSERT_NEAR(r(i), fast[i], 1e-3 * fast[i]) << i;
    }
}

TEST_F(Regentabelle, ALaterStopLeavesTheShorterDurations)
{
    build(0.2f);
    const auto voll = p.bemessung.Regenspenden;
    // A source without values from 24h on.
    for (std::size_t k = 15; k < 18; ++k)
        p.regen.ParameterU[k] = p.regen.ParameterW[k] = 0;
    build(0.2f);
    for (int i = 0; i <= at(1080); ++i)
        ASSERT_EQ(r(i), voll[i]) << i;
    for (int i = at(1080) + 1; i <= 863; ++i)
        ASSERT_EQ(r(i), 0) << i;
}

TEST_F(Regentabelle, APowerSegmentWithoutCoefficientsGivesNoRain)
{
    // Stopped at 120 minutes: the power law there gives E^0 = 1, which means no value, so the
    // durations from 95 minutes on have no rain and not the rain of u = w = 1.
    for (std::size_t k = 8; k < 18; ++k)
        p.regen.ParameterU[k] = p.regen.ParameterW[k] = 0;
    build(0.2f);
    EXPECT_GT(r(at(90)), 0);
    for (int i = at(95); i <= 863; ++i)
        ASSERT_EQ(r(i), 0) << i;
}

TEST_F(Regentabelle, ImpossibleLogarithmsStopTheBuildWithEveryIntensityZero)
{
    struct
    {
        const char *wie;
        float n;
        float u90;
    } const faelle[] = {
        {"u at 90 minutes 0", 0.2f, 0.0f}, {"n = 0", 0.0f, 18.5f}, {"n negative", -1.0f, 18.5f}};
    for (const auto &f : faelle) {
        p.regen.ParameterU = RegenU;
        build(0.2f); // an earlier table that the failed build must not leave behind
        p.regen.ParameterU[7] = f.u90;
        p.bemessung.Haeufigkeit = f.n;
        EXPECT_THROW(ruvo::RegenspendenBerechnen(p), platform::RuntimeError) << f.wie;
        EXPECT_EQ(p.bemessung.LetzterIndex, 863);
        EXPECT_EQ(p.bemessung.Regendauern[863], 4320);
        for (int i = 0; i <= 863; ++i)
            ASSERT_EQ(r(i), 0) << f.wie << " " << i;
    }
}

TEST_F(Regentabelle, MaximumIsTheFirstHighestEntry)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct
    {
        const char *wie;
        std::vector<std::pair<int, float>> werte; // entries other than 1
        int16_t index;
    } const faelle[] = {
        {"all equal", {}, 0},
        {"two equal highest", {{300, 5.0f}, {700, 5.0f}}, 300},
        {"only falling", {}, 0},
        {"not a number is never the maximum", {{100, nan}, {200, 2.0f}}, 200},
        {"the last entry", {{863, 1.5f}}, 863},
    };
    for (const auto &f : faelle) {
        p.bemessung.LetzterIndex = 863;
        p.bemessung.Bemessungsreihe.fill(1.0f);
        if (std::string(f.wie) == "only falling")
            for (int i = 0; i <= 863; ++i)
                p.bemessung.Bemessungsreihe[i] = 1000.0f - i;
        for (const auto &[i, v] : f.werte)
            p.bemessung.Bemessungsreihe[i] = v;
        ruvo::MaximumSuchen(p);
        EXPECT_EQ(p.bemessung.MaxIndex, f.index) << f.wie;
    }
}

} // namespace
