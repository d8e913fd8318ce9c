/*
 * Checks the conversion between Gauss-Krüger, geographic and grid coordinates, and the
 * interpolation tables it rests on. KoordinatenUmrechnen works in place on p.regen: Gauss-Krüger
 * values go in through PunktRechtswert and PunktHochwert, and the same two fields come back
 * holding grid coordinates. For the geographic kind the input is PunktLaenge and PunktBreite
 * instead. The table functions are also called singly, at their nodes, between them and beyond
 * their ends.
 */
#include "support/driver.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/koordinatenumrechnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ruvo;

class Umrechnung : public ::testing::Test
{
protected:
    Umrechnung()
        : p(d.desktop())
    {
    }

    void gaussKrueger(int32_t rechts, int32_t hoch)
    {
        p.regen.RegenArtAktiv = RegenArtGaussKrueger;
        p.regen.PunktRechtswert = rechts;
        p.regen.PunktHochwert = hoch;
        KoordinatenUmrechnen(p);
    }
    // Degrees, minutes and seconds become decimal degrees: 11° 42' 39" gives 11 + 0.7 + 0.010833 =
    // 11.710833. The grid fields are zeroed first, so what they hold afterwards comes from the
    // conversion.
    void geografisch(int grad, int minuten, int sekunden, int gradN, int minutenN, int sekundenN)
    {
        p.regen.RegenArtAktiv = RegenArtGeographisch;
        p.regen.PunktRechtswert = 0;
        p.regen.PunktHochwert = 0;
        p.regen.PunktLaenge = grad + minuten / 60.0 + sekunden / 3600.0;
        p.regen.PunktBreite = gradN + minutenN / 60.0 + sekundenN / 3600.0;
        KoordinatenUmrechnen(p);
    }

    // Must stay declared before p, whose constructor takes d's desktop; members are initialised in
    // the order of declaration.
    support::Driver d;
    Programm p;
};

TEST_F(Umrechnung, GaussKruegerInZone4GivesTheGeographicAndGridCoordinates)
{
    // The leading 4 is the zone, with its central meridian at 12° E and 500000 added to the
    // easting. 4478481 thus lies 21519 m west of 12°, which fits the 11.71° expected.
    gaussKrueger(4478481, 5333244);
    EXPECT_NEAR(p.regen.PunktLaenge, 11.71083, 0.000005);
    EXPECT_NEAR(p.regen.PunktBreite, 48.13778, 0.000005);
    EXPECT_NEAR(p.regen.PunktRechtswert, 3960647, 1);
    EXPECT_NEAR(p.regen.PunktHochwert, 5334619, 1);
}

TEST_F(Umrechnung, TheSameSiteTypedGeographicLandsOnTheSameGridCoordinates)
{
    geografisch(11, 42, 39, 48, 8, 16);
    EXPECT_NEAR(p.regen.PunktRechtswert, 3960647, 1);
    EXPECT_NEAR(p.regen.PunktHochwert, 5334619, 1);
}

TEST_F(Umrechnung, HundredKilometresFromTheCentralMeridianTheHigherTermsCount)
{
    // 4600000 is 100 km east of the 12° meridian, about five times as far as the site above, so an
    // error in the higher terms would show here first.
    gaussKrueger(4600000, 5900000);
    EXPECT_NEAR(p.regen.PunktLaenge, 13.49748, 0.000005);
    EXPECT_NEAR(p.regen.PunktBreite, 53.22411, 0.000005);
}

TEST_F(Umrechnung, GeographicKindNeverUsesTheTypedGaussKruegerValues)
{
    geografisch(11, 42, 39, 48, 8, 16);
    const int32_t rechts = p.regen.PunktRechtswert, hoch = p.regen.PunktHochwert;
    // The first run left its grid result in these fields. Overwriting them with a distant site and
    // getting the same result again shows that the geographic kind reads only longitude and
    // latitude.
    p.regen.PunktRechtswert = 4600000;
    p.regen.PunktHochwert = 5900000;
    KoordinatenUmrechnen(p);
    EXPECT_EQ(p.regen.PunktRechtswert, rechts);
    EXPECT_EQ(p.regen.PunktHochwert, hoch);
    EXPECT_NEAR(p.regen.PunktLaenge, 11.710833, 0.000001);
}

TEST_F(Umrechnung, OutsideTheLatitudeBandTheTablesGiveZero)
{
    // The nodes run from 47 to 55.5 degrees, so both latitudes lie a tenth of a degree outside and
    // give 0 without an error. The upper Hochwert, 6152257, is half a metre past the last node at
    // 6152256.5.
    for (double breite : {46.9, 55.6}) {
        EXPECT_EQ(TQuadratInterpolieren(breite), 0) << breite;
        EXPECT_EQ(EtaQuadratInterpolieren(breite), 0) << breite;
        p.regen.PunktBreite = breite;
        EXPECT_EQ(MeridianbogenInterpolieren(p), 0) << breite;
    }
    for (int32_t hoch : {5206716, 6152257}) {
        p.regen.PunktHochwert = hoch;
        EXPECT_EQ(FusspunktbreiteBerechnen(p), 0) << hoch;
    }
    // Far from every grid cell: the northing comes out near the equator.
    geografisch(10, 0, 0, 56, 0, 0);
    EXPECT_LT(std::abs(p.regen.PunktHochwert), 100000);
}

TEST_F(Umrechnung, OnANodeTheTablesGiveTheNodeValues)
{
    // The expected values are floats widened to double, since 1.420f and 1.420 differ by far more
    // than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(TQuadratInterpolieren(50.0), static_cast<double>(1.420f));
    EXPECT_DOUBLE_EQ(EtaQuadratInterpolieren(50.0), static_cast<double>(0.002776f));
    p.regen.PunktBreite = 50.0;
    EXPECT_DOUBLE_EQ(MeridianbogenInterpolieren(p), 5540279.5);
    // Half a metre is about 0.0000045 degrees of latitude, inside the tolerance of the next line.
    p.regen.PunktHochwert = 5540279; // half a metre south of the node
    EXPECT_NEAR(FusspunktbreiteBerechnen(p), 50.0, 0.00001);
    EXPECT_DOUBLE_EQ(TQuadratInterpolieren(47.0), static_cast<double>(1.150f));
    EXPECT_DOUBLE_EQ(TQuadratInterpolieren(55.0), static_cast<double>(2.040f));
}

TEST_F(Umrechnung, BetweenNodesTheTablesInterpolateLinearly)
{
    // Half-way between 50 and 50.5 degrees.
    EXPECT_NEAR(TQuadratInterpolieren(50.25), (1.420 + 1.472) / 2, 1e-6);
    EXPECT_NEAR(EtaQuadratInterpolieren(50.25), (0.002776 + 0.002719) / 2, 1e-8);
    p.regen.PunktBreite = 50.25;
    // The midpoint is 5568084.75.
    EXPECT_NEAR(MeridianbogenInterpolieren(p), (5540279.5 + 5595890.0) / 2, 0.01);
}

TEST_F(Umrechnung, TheTablesReachHalfADegreeBeyondTheNorthOfSylt)
{
    // The last node, and half-way to it from 55 degrees; 55 degrees keeps its own values.
    EXPECT_DOUBLE_EQ(TQuadratInterpolieren(55.5), static_cast<double>(2.117f));
    EXPECT_DOUBLE_EQ(EtaQuadratInterpolieren(55.5), static_cast<double>(0.002156f));
    EXPECT_NEAR(TQuadratInterpolieren(55.25), (2.040 + 2.117) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(EtaQuadratInterpolieren(55.0), static_cast<double>(0.002211f));
    p.regen.PunktBreite = 55.5;
    EXPECT_DOUBLE_EQ(MeridianbogenInterpolieren(p), 6152256.5);
    p.regen.PunktBreite = 55.0;
    EXPECT_DOUBLE_EQ(MeridianbogenInterpolieren(p), 6096599.0);
    // The exact middle of 6096599.0 and 6152256.5 is 6124427.75, so this whole number is a quarter
    // of a metre off.
    p.regen.PunktHochwert = 6124428; // about half-way
    EXPECT_NEAR(FusspunktbreiteBerechnen(p), 55.25, 0.0001);

    // List on Sylt, 55°01' N, typed both ways: the Hochwert lies north of the 55-degree node.
    geografisch(8, 26, 0, 55, 1, 0);
    // Copied before the second conversion, which overwrites both fields.
    const int32_t rechts = p.regen.PunktRechtswert, hoch = p.regen.PunktHochwert;
    EXPECT_GT(hoch, 6096599);
    gaussKrueger(3463756, 6098601);
    EXPECT_NEAR(p.regen.PunktBreite, 55.0167, 0.001);
    EXPECT_NEAR(p.regen.PunktLaenge, 8.4333, 0.001);
    EXPECT_NEAR(p.regen.PunktRechtswert, rechts, 150);
    EXPECT_NEAR(p.regen.PunktHochwert, hoch, 150);
}

TEST_F(Umrechnung, AnAbsurdRechtswertOverflows)
{
    p.regen.RegenArtAktiv = RegenArtGaussKrueger;
    // The number still fits an int32_t, whose limit is 2147483647, so the assignment is harmless
    // and the error arises inside the conversion.
    p.regen.PunktRechtswert = 2000000000;
    p.regen.PunktHochwert = 5333244;
    EXPECT_THROW(KoordinatenUmrechnen(p), platform::RuntimeError);
}

} // namespace
