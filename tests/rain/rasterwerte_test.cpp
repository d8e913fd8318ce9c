/*
 * Reads the u and w values of a grid cell and checks them against the fixture's parameter files,
 * with and without mixing in neighbouring cells. A site is built from a cell number and offsets
 * from its centre, the regional search locates it, and the reader then works from the index and
 * deviations which that search left in p. The search therefore has to come first. Failure cases
 * put marker values into p beforehand and compare them afterwards, so a read that stops halfway
 * shows up.
 */
#include "raster_fixture.h"

#include "rain/rasterfeldsuche.h"
#include "rain/rasterwerte.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace rastertest;

struct Werte : Raster
{
    // The site at dx, dy from the centre of the c-th regional cell, found by the regional search
    // as in a lookup; then u and w. Whether they were read.
    bool lesen(int zelle, float dx, float dy, int16_t interpolation)
    {
        // Cells count from 1, row by row, three to a row. Cell 5 gives h = 4 % 3 + 10 = 11 and v =
        // 4 / 3 + 20 = 21.
        const int h = (zelle - 1) % 3 + 10, v = (zelle - 1) / 3 + 20;
        // The centre of cell 6 has a northing of its own, so it does not share the value of its
        // row. The casts drop fractions, so dx and dy must be whole numbers or the deviation
        // checks below fail.
        punkt(Ostwert(h) + static_cast<int32_t>(dx),
              (zelle == 6 ? NordwertLetzte : Nordwert(v)) + static_cast<int32_t>(dy));
        ruvo::RasterfeldSuchenRegional(p);
        EXPECT_EQ(p.bemessung.PruefungOk, 1);
        // The index counts from 0, the cells of these tests from 1.
        EXPECT_EQ(p.regen.RasterfeldIndex, zelle - 1);
        EXPECT_EQ(p.regen.AbweichungRechtswert, dx);
        EXPECT_EQ(p.regen.AbweichungHochwert, dy);
        p.regen.RegenInterpolation = interpolation;
        return ruvo::RasterwerteLesen(p);
    }
    // Call this before the read; unveraendert() looks for exactly these markers.
    void vorher()
    {
        p.regen.ParameterU.fill(7);
        p.regen.ParameterW.fill(7);
        p.regen.GefundeneSpalte = -5;
        p.regen.RasterSpalte = -5;
    }
    void unveraendert(const std::string &wie)
    {
        EXPECT_EQ(p.regen.ParameterU,
                  (std::array<float, 18>{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}))
            << wie;
        EXPECT_EQ(p.regen.ParameterW[6], 7) << wie;
        EXPECT_EQ(p.regen.GefundeneSpalte, -5) << wie;
        EXPECT_EQ(p.regen.RasterSpalte, -5) << wie;
    }
};

TEST_F(Werte, WithoutInterpolationTheCellsOwnLineCounts)
{
    EXPECT_TRUE(lesen(5, 1000, 2000, 0));
    EXPECT_EQ(p.regen.KostraDateiBeschaedigt, "");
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
    // A cell, its offsets, then the neighbour beside it, the one above or below, and the diagonal
    // one; 0 stands for a neighbour outside the grid. With dx = 647 and dy = -381 cell 2 takes 3
    // to the east, 5 to the south and 6 between them.
    for (const Mischung &m : std::vector<Mischung>{
             {2, 647, -381, 3, 5, 6},    // south-east of (11, 20)
             {5, 1000, 2000, 6, 2, 3},   // north-east of (11, 21)
             {3, -1500, -700, 2, 6, 5},  // south-west of (12, 20)
             {6, -300, 3000, 5, 3, 2},   // north-west of (12, 21)
             {2, 1000, 500, 3, 0, 0},    // north-east at the grid's north edge
             {1, -2000, 3000, 0, 0, 0},  // north-west at its north-west corner
             {4, -4000, -4000, 0, 0, 0}, // south-west at its south-west corner
         }) {
        EXPECT_TRUE(lesen(m.eigene, m.dx, m.dy, 1));
        for (int k = 0; k < 18; ++k) {
            EXPECT_NEAR(p.regen.ParameterU[k], gemischt(m, k, U), 2e-5) << m.eigene << " " << k;
            EXPECT_NEAR(p.regen.ParameterW[k], gemischt(m, k, W), 2e-6) << m.eigene << " " << k;
        }
        // Mixing changes the values but not the cell reported as found: a site in cell 5 still
        // gives column 4 % 3 + 10 = 11.
        EXPECT_EQ(p.regen.GefundeneSpalte, (m.eigene - 1) % 3 + 10);
    }
}

TEST_F(Werte, OnACentreLineTheCellKeepsItsOwnValuesAlsoWithInterpolation)
{
    // One zero offset is enough: at (-1500, 0) the western neighbour exists, yet it must
    // contribute nothing.
    for (auto [dx, dy] : std::vector<std::pair<float, float>>{{0, 0}, {0, 2000}, {-1500, 0}}) {
        EXPECT_TRUE(lesen(2, dx, dy, 1));
        for (int k = 0; k < 18; ++k) {
            EXPECT_FLOAT_EQ(p.regen.ParameterU[k], U(2, k)) << dx << " " << dy;
            EXPECT_FLOAT_EQ(p.regen.ParameterW[k], W(2, k)) << dx << " " << dy;
        }
    }
}

TEST_F(Werte, AMissingParameterFileIsNamedAndLeavesUAndWAsTheyWere)
{
    for (const char *fehlt : {"para2010.uuu", "para2010.www"}) {
        ohne({fehlt});
        vorher();
        // Interpolation is off here, so both files are needed even for a single cell's own line.
        EXPECT_FALSE(lesen(2, 647, -381, 0)) << fehlt;
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, datei(fehlt));
        unveraendert(fehlt);
    }
}

TEST_F(Werte, EveryParameterLineMustNameTheCellOfItsCentreLine)
{
    using Zeilen = std::vector<std::string>;
    struct Fall
    {
        const char *wie;
        std::string datei;
        std::function<void(Zeilen &)> aendern;
    };
    // The site south-east of cell 2 mixes cells 2, 3, 5 and 6: lines 0 and 3 are not used.
    for (const Fall &f : std::vector<Fall>{
             {"w line of another cell", "para2010.www", [](Zeilen &z) { z[3][3] = '7'; }},
             {"u line of another cell", "para2010.uuu", [](Zeilen &z) { z[0][10] = '5'; }},
             {"cell number no number", "para2010.www", [](Zeilen &z) { z[3][8] = 'x'; }},
             {"w file a line short", "para2010.www", [](Zeilen &z) { z.pop_back(); }},
             {"u file a line short", "para2010.uuu", [](Zeilen &z) { z.pop_back(); }},
             {"u file a line long", "para2010.uuu", [](Zeilen &z) { z.push_back(z[5]); }},
             {"unused line cut short", "para2010.www", [](Zeilen &z) { z[0].resize(120); }},
             {"a neighbour's w no number", "para2010.www", [](Zeilen &z) { z[5][120] = 'x'; }},
             {"the own u no number", "para2010.uuu", [](Zeilen &z) { z[1].replace(50, 2, "3."); }},
         }) {
        // Leaves no file out before the one change is made, so that the file named in the result
        // is the one changed in this case.
        ohne({});
        aendern(f.datei, f.aendern);
        vorher();
        EXPECT_FALSE(lesen(2, 647, -381, 1)) << f.wie;
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, datei(f.datei)) << f.wie;
        unveraendert(f.wie);
    }
}

TEST_F(Werte, WithoutTheRegionalSearchNothingIsRead)
{
    vorher();
    // A valid index set by hand does not stand in for the search.
    p.regen.RasterfeldIndex = 1;
    EXPECT_FALSE(ruvo::RasterwerteLesen(p));
    unveraendert("no search");
}

} // namespace
