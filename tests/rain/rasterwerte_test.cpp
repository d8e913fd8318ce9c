#include "raster_fixture.h"

#include "rain/rasterwerte.h"

#include <cmath>
#include <vector>

namespace {

using namespace rastertest;

struct Werte : Raster
{
    // The regional cell of line c - 1, with the site at dx, dy from its centre.
    void lesen(int zelle, float dx, float dy, int16_t interpolation)
    {
        p.regen.RasterfeldIndex = static_cast<int16_t>(zelle - 1);
        p.regen.AbweichungRechtswert = dx;
        p.regen.AbweichungHochwert = dy;
        p.regen.RegenInterpolation = interpolation;
        ruvo::RasterwerteLesen(p);
    }
};

TEST_F(Werte, WithoutInterpolationTheCellsOwnLineCounts)
{
    lesen(5, 1000, 2000, 0);
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(p.regen.ParameterU[k], U(5, k)) << k;
        EXPECT_EQ(p.regen.ParameterW[k], W(5, k)) << k;
    }
    EXPECT_EQ(p.regen.RasterSpalte, 11);
    EXPECT_EQ(p.regen.RasterZeile, 21);
    EXPECT_EQ(p.regen.GefundeneSpalte, 11);
    EXPECT_EQ(p.regen.GefundeneZeile, 21);
}

TEST_F(Werte, WithInterpolationTheThreeNeighboursTowardsTheSiteMixIn)
{
    for (const Mischung &m : std::vector<Mischung>{
             {2, 647, -381, 3, 5, 6},    // south-east of (11, 20)
             {5, 1000, 2000, 6, 2, 3},   // north-east of (11, 21)
             {3, -1500, -700, 2, 6, 5},  // south-west of (12, 20)
             {6, -300, 3000, 5, 3, 2},   // north-west of (12, 21)
             {2, 1000, 500, 3, 0, 0},    // north-east at the grid's north edge
             {1, -2000, 3000, 0, 0, 0},  // north-west at its north-west corner
             {4, -4000, -4000, 0, 0, 0}, // south-west at its south-west corner
         }) {
        lesen(m.eigene, m.dx, m.dy, 1);
        for (int k = 0; k < 18; ++k) {
            EXPECT_NEAR(p.regen.ParameterU[k], gemischt(m, k, U), 2e-5) << m.eigene << " " << k;
            EXPECT_NEAR(p.regen.ParameterW[k], gemischt(m, k, W), 2e-6) << m.eigene << " " << k;
        }
        EXPECT_EQ(p.regen.GefundeneSpalte, (m.eigene - 1) % 3 + 10);
    }
}

TEST_F(Werte, OnACentreLineTheCellKeepsItsOwnValuesAlsoWithInterpolation)
{
    for (auto [dx, dy] : std::vector<std::pair<float, float>>{{0, 0}, {0, 2000}, {-1500, 0}}) {
        lesen(2, dx, dy, 1);
        for (int k = 0; k < 18; ++k) {
            EXPECT_FLOAT_EQ(p.regen.ParameterU[k], U(2, k)) << dx << " " << dy;
            EXPECT_FLOAT_EQ(p.regen.ParameterW[k], W(2, k)) << dx << " " << dy;
        }
    }
}

TEST_F(Werte, AMissingParameterFileLeavesUAndWAsTheyWere)
{
    for (const char *fehlt : {"para2010.uuu", "para2010.www"}) {
        ohne({fehlt});
        p.regen.ParameterU.fill(7);
        p.regen.ParameterW.fill(7);
        p.regen.GefundeneSpalte = -5;
        lesen(2, 647, -381, 0);
        EXPECT_EQ(p.regen.ParameterU[6], 7) << fehlt;
        EXPECT_EQ(p.regen.ParameterW[6], 7) << fehlt;
        EXPECT_EQ(p.regen.GefundeneSpalte, -5) << fehlt;
    }
}

} // namespace
