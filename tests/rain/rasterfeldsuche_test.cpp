#include "raster_fixture.h"

#include "common/textdatei.h"
#include "rain/rasterfeldsuche.h"

#include <cmath>
#include <vector>

namespace {

using namespace rastertest;
using ruvo::RasterfeldSuchenBund;
using ruvo::RasterfeldSuchenRegional;

struct Suche : Raster
{
    // Runs the regional search and gives the line of the hit, or -1.
    int regional(int32_t ostwert, int32_t nordwert)
    {
        punkt(ostwert, nordwert);
        p.regen.RasterfeldIndex = -1;
        RasterfeldSuchenRegional(p);
        return p.bemessung.PruefungOk == 1 ? p.regen.RasterfeldIndex : -1;
    }
};

TEST_F(Suche, TheNearestCentreWinsWithItsOffsets)
{
    EXPECT_EQ(regional(3960647, 5334619), 1);
    EXPECT_EQ(p.regen.MittelpunktRechtswert, 3960000);
    EXPECT_EQ(p.regen.MittelpunktHochwert, 5335000);
    EXPECT_EQ(p.regen.AbweichungRechtswert, 647); // east of the centre
    EXPECT_EQ(p.regen.AbweichungHochwert, -381);  // south of it
    EXPECT_EQ(p.regen.KleinsterAbstand, static_cast<float>(std::sqrt(647.0 * 647 + 381.0 * 381)));
}

TEST_F(Suche, OfTwoCentresAtTheSameDistanceTheEarlierLineWins)
{
    const int32_t mitte = (Ostwert(10) + Ostwert(11)) / 2;
    EXPECT_EQ(regional(mitte, Nordwert(20)), 0);
    EXPECT_EQ(regional(mitte + 1, Nordwert(20)), 1);
}

TEST_F(Suche, ASiteTenThousandMetresFromEveryCentreIsNotFound)
{
    // North of the grid's first row, where no other centre is nearer.
    EXPECT_EQ(regional(Ostwert(10), Nordwert(20) + 10000), -1);
    EXPECT_EQ(p.regen.KleinsterAbstand, 10000);
    EXPECT_EQ(p.regen.MittelpunktRechtswert, 0);
    EXPECT_EQ(p.regen.AbweichungHochwert, 0);
    // A centre on an inner line takes any site closer than that, inside its cell or not.
    EXPECT_EQ(regional(Ostwert(10), Nordwert(20) + 9999), 0);
}

TEST_F(Suche, AMissHasLeftTheIndexOfTheLastHit)
{
    regional(3960647, 5334619);
    punkt(Ostwert(10), Nordwert(20) + 20000);
    RasterfeldSuchenRegional(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.regen.RasterfeldIndex, 1);
}

TEST_F(Suche, OnTheLastLineTheSiteMustLieWithinTheCellItself)
{
    // The last cell is 8480 m high: 4235 m north of its centre is still inside it, nearer to it
    // than to the cell north of it, and is found.
    EXPECT_EQ(regional(Ostwert(12), NordwertLetzte + 4235), 5);
    EXPECT_EQ(p.regen.AbweichungHochwert, 4235);
    // East of the grid's edge, beyond the last cell's own half width of 4225 m: outside.
    EXPECT_EQ(regional(Ostwert(12) + 4225, NordwertLetzte), 5);
    EXPECT_EQ(regional(Ostwert(12) + 4226, NordwertLetzte), -1);
    // The same distance beyond the cell of any other line is still that cell.
    EXPECT_EQ(regional(Ostwert(10) - 4226, Nordwert(20)), 0);
}

TEST_F(Suche, TheNationalSearchCountsLinesFromOneAndGivesTheCellNumbers)
{
    punkt(Ostwert(13) + 100, Nordwert(22) - 100);
    RasterfeldSuchenBund(p);
    EXPECT_EQ(p.regen.ImBundesraster, 1);
    EXPECT_EQ(p.regen.RasterfeldIndex, 20);
    EXPECT_EQ(p.regen.GefundeneSpalte, 13);
    EXPECT_EQ(p.regen.GefundeneZeile, 22);
    EXPECT_EQ(p.regen.AbweichungRechtswert, 100);
    EXPECT_EQ(p.regen.AbweichungHochwert, -100);

    punkt(Ostwert(9), Nordwert(19) + 10000);
    RasterfeldSuchenBund(p);
    EXPECT_EQ(p.regen.ImBundesraster, 0);
    EXPECT_EQ(p.regen.GefundeneSpalte, 13); // only a hit changes them
}

TEST_F(Suche, AMissingFileCountsAsOutsideItsGrid)
{
    struct Fall
    {
        std::string fehlt;
        int16_t regional, bund;
    };
    for (const Fall &f : std::vector<Fall>{{"R2010mt.Vmk", 0, 1},
                                           {"R2010gt.Vmk", 0, 1},
                                           {"R2010mt.BRD", 1, 0},
                                           {"R2010gt.BRD", 1, 0}}) {
        ohne({f.fehlt});
        punkt(3960647, 5334619);
        RasterfeldSuchenRegional(p);
        RasterfeldSuchenBund(p);
        EXPECT_EQ(p.bemessung.PruefungOk, f.regional) << f.fehlt;
        EXPECT_EQ(p.regen.ImBundesraster, f.bund) << f.fehlt;
    }
}

TEST_F(Suche, ACornerFileShorterThanItsCentreFileEndsTheSearchThere)
{
    ohne({});
    auto ecken = ruvo::DateiLesen(datei("R2010gt.Vmk"));
    ecken.resize(4);
    ruvo::DateiSchreiben(datei("R2010gt.Vmk"), ecken);
    // The site lies in the cell of line 4; the search stops reading line 4 with the hit of line 1.
    EXPECT_EQ(regional(Ostwert(11) + 100, Nordwert(21)), 1);
}

TEST_F(Suche, TheCentreTextsTellDistanceAndDirectionFromTheSite)
{
    struct Fall
    {
        float ostwert, nordwert; // the centre, from the site at 4000000/5000000
        std::string ostWest, nordSued;
    };
    for (const Fall &f : std::vector<Fall>{
             {4001200, 4999950, "1,2 km östlich", "0,05 km südlich"},
             {4000000, 5003000, "0 km westlich", "3 km nördlich"},
             {3996550, 5000000, "3,45 km westlich", "0 km südlich"},
         }) {
        punkt(4000000, 5000000);
        p.regen.MittelpunktRechtswert = f.ostwert;
        p.regen.MittelpunktHochwert = f.nordwert;
        ruvo::MittelpunktLageText(p);
        EXPECT_EQ(p.projekt.MittelpunktOstWest, f.ostWest);
        EXPECT_EQ(p.projekt.MittelpunktNordSued, f.nordSued);
    }
}

} // namespace
