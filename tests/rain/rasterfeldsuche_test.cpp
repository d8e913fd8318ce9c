/*
 * Checks the searches that turn a site's coordinates into a cell of the regional or the national
 * rain grid, and the texts that say where the cell's centre lies from the site. A test sets the
 * site, runs a search on the shared program object and reads the outcome back from its fields, so
 * what one search leaves there is visible to the next. Expected positions come from the fixture's
 * grid formulas. Tests with missing, damaged or rewritten files must call ohne() first, which
 * copies the grid to a temporary folder and points the program at it; the others read the fixture
 * files directly.
 */
#include "raster_fixture.h"

#include "common/textdatei.h"
#include "rain/rasterfeldsuche.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
        // Preset so that a number left by an earlier search cannot pass for a hit, and so that a
        // test can see whether a failed search wrote the field.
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
    // Computed in double and rounded to float once, because the comparison is exact.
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
    // The limit is exclusive: exactly 10000 m is a miss, 9999 m below is a hit. A miss also leaves
    // centre and offset at 0.
    EXPECT_EQ(p.regen.KleinsterAbstand, 10000);
    EXPECT_EQ(p.regen.MittelpunktRechtswert, 0);
    EXPECT_EQ(p.regen.AbweichungHochwert, 0);
    // A centre on an inner line takes any site closer than that, inside its cell or not.
    EXPECT_EQ(regional(Ostwert(10), Nordwert(20) + 9999), 0);
}

TEST_F(Suche, AMissHasLeftTheIndexOfTheLastHit)
{
    // The second search is called directly, since regional() would reset the index to -1 and hide
    // that a miss keeps the 1 of this hit.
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
    // Half of 8480 m is 4240 m, so 4235 m is inside. The centre of the cell to the north, at
    // 5335000, is 4245 m away and loses by 10 m.
    EXPECT_EQ(p.regen.AbweichungHochwert, 4235);
    // East of the grid's edge, beyond the last cell's own half width of 4225 m: outside.
    EXPECT_EQ(regional(Ostwert(12) + 4225, NordwertLetzte), 5);
    // Only 4226 m from the centre, far below the 10000 m limit, so the miss comes from the cell
    // bounds that apply to the last line.
    EXPECT_EQ(regional(Ostwert(12) + 4226, NordwertLetzte), -1);
    // The same distance beyond the cell of any other line is still that cell.
    EXPECT_EQ(regional(Ostwert(10) - 4226, Nordwert(20)), 0);
}

TEST_F(Suche, TheNationalSearchCountsLinesFromOneAndGivesTheCellNumbers)
{
    punkt(Ostwert(13) + 100, Nordwert(22) - 100);
    RasterfeldSuchenBund(p);
    EXPECT_EQ(p.regen.ImBundesraster, 1);
    // The same kind of position would be 19 in the regional search, whose first line is 0.
    EXPECT_EQ(p.regen.RasterfeldIndex, 20);
    EXPECT_EQ(p.regen.GefundeneSpalte, 13);
    EXPECT_EQ(p.regen.GefundeneZeile, 22);
    EXPECT_EQ(p.regen.AbweichungRechtswert, 100);
    EXPECT_EQ(p.regen.AbweichungHochwert, -100);

    // North of the grid's first column and row, exactly 10000 m from the nearest centre, so it
    // misses by the same exclusive limit.
    punkt(Ostwert(9), Nordwert(19) + 10000);
    RasterfeldSuchenBund(p);
    EXPECT_EQ(p.regen.ImBundesraster, 0);
    EXPECT_EQ(p.regen.GefundeneSpalte, 13); // only a hit changes them
}

TEST_F(Suche, AMissingFileIsNamedAndItsGridFindsNothing)
{
    struct Fall
    {
        std::string fehlt;
        // 1 where that grid's search must still succeed without the file, 0 where it must fail.
        int16_t regional, bund;
    };
    for (const Fall &f : std::vector<Fall>{{"R2010mt.Vmk", 0, 1},
                                           {"R2010gt.Vmk", 0, 1},
                                           {"R2010mt.BRD", 1, 0},
                                           {"R2010gt.BRD", 1, 0}}) {
        // Copies the grid afresh, so the file removed in the previous round is back.
        ohne({f.fehlt});
        punkt(3960647, 5334619);
        RasterfeldSuchenRegional(p);
        EXPECT_EQ(p.bemessung.PruefungOk, f.regional) << f.fehlt;
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, f.regional ? "" : datei(f.fehlt)) << f.fehlt;
        RasterfeldSuchenBund(p);
        EXPECT_EQ(p.regen.ImBundesraster, f.bund) << f.fehlt;
        // The second search must replace the name left by the first: without R2010mt.Vmk the
        // regional search names that file, and the national one then has to clear it.
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, f.bund ? "" : datei(f.fehlt)) << f.fehlt;
    }
}

TEST_F(Suche, EveryLineOfBothFilesIsCheckedBeforeACellIsTaken)
{
    using Zeilen = std::vector<std::string>;
    struct Fall
    {
        const char *wie;
        std::string datei;
        // Edits the file's lines in place before they are written back to the copy.
        std::function<void(Zeilen &)> aendern;
    };
    // The site lies in the cell of line 1; every damage is on a later line.
    for (const Fall &f : std::vector<Fall>{
             {"corner file a line short", "R2010gt.Vmk", [](Zeilen &z) { z.pop_back(); }},
             {"corner file a line long", "R2010gt.Vmk", [](Zeilen &z) { z.push_back(z[0]); }},
             {"corner line of another cell", "R2010gt.Vmk", [](Zeilen &z) { z[4][2] = '9'; }},
             {"corner line cut short", "R2010gt.Vmk", [](Zeilen &z) { z[3].resize(70); }},
             {"corner file lost a line", "R2010gt.Vmk", [](Zeilen &z) { z.erase(z.begin() + 3); }},
             {"corner line of a later cell at the end", "R2010gt.Vmk",
              [](Zeilen &z) { z[5][2] = '9'; }},
             // Damage in the centre file is its own, not its corner file's.
             {"centre file a line short", "R2010mt.Vmk", [](Zeilen &z) { z.pop_back(); }},
             {"centre file a line long", "R2010mt.Vmk", [](Zeilen &z) { z.push_back(z[0]); }},
             {"centre line of another cell", "R2010mt.Vmk", [](Zeilen &z) { z[4][2] = '9'; }},
             {"centre line of an earlier cell", "R2010mt.Vmk", [](Zeilen &z) { z[4][1] = '1'; }},
             {"centre file lost a line", "R2010mt.Vmk", [](Zeilen &z) { z.erase(z.begin() + 3); }},
             {"centre line of a later cell at the end", "R2010mt.Vmk",
              [](Zeilen &z) { z[5][2] = '9'; }},
             {"easting no number", "R2010mt.Vmk", [](Zeilen &z) { z[4][9] = 'x'; }},
             {"cell number no number", "R2010mt.Vmk", [](Zeilen &z) { z[3][4] = '?'; }},
             {"centre line cut short", "R2010mt.Vmk", [](Zeilen &z) { z[5].resize(20); }},
             {"empty centre file", "R2010mt.Vmk", [](Zeilen &z) { z.clear(); }},
             {"a letter beyond ASCII", "R2010mt.Vmk", [](Zeilen &z) { z[2].replace(20, 1, "ä"); }},
         }) {
        // An empty list still makes the full copy, which aendern() and datei() need, and undoes
        // the damage of the previous case.
        ohne({});
        aendern(f.datei, f.aendern);
        EXPECT_EQ(regional(3960647, 5334619), -1) << f.wie;
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, datei(f.datei)) << f.wie;
        // regional() returns -1 for any failure, so the field itself is checked too: it must still
        // hold the preset value.
        EXPECT_EQ(p.regen.RasterfeldIndex, -1) << f.wie;
        EXPECT_EQ(p.regen.MittelpunktRechtswert, 0) << f.wie;
    }
    // In their place a directory is no file either.
    ohne({"R2010gt.Vmk"});
    // The path now exists but cannot be read as a file, so a mere existence check would not be
    // enough to report it.
    std::filesystem::create_directory(datei("R2010gt.Vmk"));
    EXPECT_EQ(regional(3960647, 5334619), -1);
    EXPECT_EQ(p.regen.KostraDateiBeschaedigt, datei("R2010gt.Vmk"));
}

TEST_F(Suche, TheNationalGridNamesItsDamagedFileAsWell)
{
    for (const char *name : {"R2010mt.BRD", "R2010gt.BRD"}) {
        ohne({});
        aendern(name, [](std::vector<std::string> &z) { z.erase(z.begin() + 5); });
        punkt(Ostwert(13) + 100, Nordwert(22) - 100);
        RasterfeldSuchenBund(p);
        EXPECT_EQ(p.regen.ImBundesraster, 0) << name;
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, datei(name));
    }
}

TEST_F(Suche, LinesEndingInLfAloneOrInCrAloneReadAsWell)
{
    ohne({});
    for (const char *ende : {"\n", "\r"}) {
        for (const char *name : {"R2010mt.Vmk", "R2010gt.Vmk"}) {
            std::string inhalt;
            for (const auto &zeile :
                 ruvo::DateiLesen(RUVO_FIXTURES "/qen-raster/Qen/" + std::string(name)))
                inhalt += zeile + ende;
            // Binary mode keeps "\n" from becoming CR LF on Windows. The temporary stream is
            // closed at the end of the statement, so the file is complete before the search reads
            // it.
            std::ofstream(datei(name), std::ios::binary) << inhalt;
        }
        // Shows the character code on failure, 10 for LF or 13 for CR, instead of a raw line
        // break.
        EXPECT_EQ(regional(Ostwert(11) + 100, Nordwert(21)), 4) << int(ende[0]);
        EXPECT_EQ(p.regen.KostraDateiBeschaedigt, "");
    }
}

TEST_F(Suche, TheCentreTextsTellDistanceAndDirectionFromTheSite)
{
    struct Fall
    {
        float ostwert, nordwert; // the centre, from the site at 4000000/5000000
        std::string ostWest, nordSued;
    };
    // The direction is centre minus site, the reverse of the offsets above: 4001200 - 4000000 =
    // 1200 m gives "1,2 km östlich". A difference of 0 falls to "westlich" and "südlich". Whole
    // metres of this size are exact in a float, which holds integers up to 16777216.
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
