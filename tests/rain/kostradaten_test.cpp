// The grid files the program ships, looked up as the user does it.
#include "support/driver.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "rain/kostradateien.h"
#include "rain/rasterfeldsuche.h"
#include "rain/regenparameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ruvo;

// w = (hN(100 a) - hN(1 a)) / ln 100 as the files carry it, to three decimals.
double w(double hN1, double hN100)
{
    // With hN(T) = u + w ln T, the depth for one year is u itself, as ln 1 is 0. For Hamburg at 60
    // minutes, (46.2 - 14.3) / 4.60517 gives 6.927.
    return std::round((hN100 - hN1) / std::log(100.0) * 1000) / 1000;
}

// Runs the whole calculation on the shipped data: a helper or test stores the coordinates as
// numbers, RegenParameterBerechnen does the rest, and the results are read from p.regen and from
// the fields of the form.
class Kostradaten : public ::testing::Test
{
protected:
    Kostradaten()
        : p(d.desktop())
    {
        FormulareAnmelden(p);
        // The folder must be set before DatenpfadeSetzen, which derives the file paths from it.
        d.services().folders.commonProgramFiles = RUVO_DATA;
        DatenpfadeSetzen(p);
        p.blatt.AktuellesFormular = "Versickerung";
    }

    // Bypasses the text fields of the form. An interpolation of 0 takes the values of the site's
    // own cell, 1 mixes in the neighbouring cells.
    void geografisch(std::array<int16_t, 6> g, int16_t interpolation)
    {
        p.regen.RegenArtAktiv = RegenArtGeographisch;
        p.regen.GeoKoordinaten = g;
        p.regen.RegenInterpolation = interpolation;
        RegenParameterBerechnen(p);
    }
    std::string fld(int i) { return p.formular("Versickerung").Fld(i).Text(); }

    support::Driver d;
    Programm p;
};

// Each city is calculated twice, first from its own cell and then interpolated. Index 0 of the
// parameters belongs to 5 minutes, 6 to 60 minutes and 17 to 72 hours, which is 4320 minutes.
TEST_F(Kostradaten, EverySiteLandsInTheCellOfDwdsGridWithItsRainDepths)
{
    struct Ort
    {
        const char *name;
        std::array<int16_t, 6> geo;
        const char *spalte, *zeile;
        // hN(1 a) and hN(100 a) of DWD at 5 minutes, 60 minutes and 72 hours
        double h5[2], h60[2], h4320[2];
        // u and w at 60 minutes interpolated over the neighbours
        double u60Interpoliert, w60Interpoliert;
    };
    for (const Ort &o : std::vector<Ort>{
             {"Hamburg",
              {9, 59, 32, 53, 33, 1},
              "35",
              "22",
              {4.9, 14.4},
              {14.3, 46.2},
              {47.4, 107.5},
              14.490,
              6.944},
             {"Freiburg",
              {7, 51, 10, 47, 59, 44},
              "16",
              "94",
              {6.2, 18.8},
              {17.9, 58.5},
              {62.1, 135.4},
              18.293,
              9.135},
             {"Dresden",
              {13, 44, 30, 51, 3, 7},
              "66",
              "54",
              {5.2, 16.9},
              {16.5, 50.4},
              {49.9, 190.0},
              16.428,
              7.440},
             {"Aachen",
              {6, 5, 2, 50, 46, 28},
              "2",
              "57",
              {4.5, 12.7},
              {14.7, 47.0},
              {51.8, 101.7},
              14.717,
              6.846},
         }) {
        geografisch(o.geo, 0);
        EXPECT_EQ(p.bemessung.PruefungOk, 1) << o.name;
        EXPECT_EQ(fld(12), o.spalte) << o.name;
        EXPECT_EQ(fld(13), o.zeile) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterU[0], static_cast<float>(o.h5[0])) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterW[0], static_cast<float>(w(o.h5[0], o.h5[1]))) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterU[6], static_cast<float>(o.h60[0])) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterW[6], static_cast<float>(w(o.h60[0], o.h60[1]))) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterU[17], static_cast<float>(o.h4320[0])) << o.name;
        EXPECT_FLOAT_EQ(p.regen.ParameterW[17], static_cast<float>(w(o.h4320[0], o.h4320[1])))
            << o.name;

        geografisch(o.geo, 1);
        // The expected values carry three decimals, so they may be off by 0.0005 themselves; the
        // tolerance leaves a little more than that. For Freiburg the neighbours lift w from 8.816
        // to 9.135.
        EXPECT_NEAR(p.regen.ParameterU[6], o.u60Interpoliert, 0.0006) << o.name;
        EXPECT_NEAR(p.regen.ParameterW[6], o.w60Interpoliert, 0.0006) << o.name;
        EXPECT_TRUE(d.messages().empty()) << o.name;
    }
}

TEST_F(Kostradaten, TheNorthOfSyltLiesInGermany)
{
    // List, 55°01' N, in DWD's cell 23/2, typed geographic and as Gauss-Krüger of zone 3.
    geografisch({8, 26, 0, 55, 1, 0}, 0);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(fld(12), "23");
    EXPECT_EQ(fld(13), "2");
    EXPECT_FLOAT_EQ(p.regen.ParameterU[0], 5.1f);
    EXPECT_FLOAT_EQ(p.regen.ParameterW[0], static_cast<float>(w(5.1, 14.2)));
    EXPECT_FLOAT_EQ(p.regen.ParameterU[6], 15.1f);
    EXPECT_FLOAT_EQ(p.regen.ParameterW[6], static_cast<float>(w(15.1, 44.4)));
    EXPECT_FLOAT_EQ(p.regen.ParameterU[17], 43.4f);
    EXPECT_FLOAT_EQ(p.regen.ParameterW[17], static_cast<float>(w(43.4, 97.2)));

    // Interpolation is still 0 from the call above, so the second typing also takes the values of
    // a single cell.
    p.regen.RegenArtAktiv = RegenArtGaussKrueger;
    p.regen.GKKoordinaten = {3463756, 6098601};
    RegenParameterBerechnen(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(fld(12), "23");
    EXPECT_EQ(fld(13), "2");
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Kostradaten, TheInterpolationOfHamburgByHand)
{
    // Site 515 m west and 2008 m north of the centre of (35, 22): the neighbours are west
    // (34, 22), north-west (34, 21) and north (35, 21), with hN(1 a) and hN(100 a) at 60 minutes.
    const double s = 8450, ax = 515, ay = 2008;
    // The weights are areas, in the order own cell, west, north-west, north, and u and ww must
    // follow the same order. They come to 51117270, 3317630, 1034120 and 15933480, together 8450²,
    // or shares of about 0.716, 0.046, 0.014 and 0.223.
    const double g[4] = {(s - ax) * (s - ay), (s - ay) * ax, ax * ay, (s - ax) * ay};
    const double u[4] = {14.3, 14.8, 15.0, 15.0};
    const double ww[4] = {w(14.3, 46.2), w(14.8, 46.9), w(15.0, 46.9), w(15.0, 47.2)};
    double su = 0, sw = 0, sg = 0;
    for (int m = 0; m < 4; ++m) {
        su += u[m] * g[m];
        sw += ww[m] * g[m];
        sg += g[m];
    }
    geografisch({9, 59, 32, 53, 33, 1}, 1);
    // Negative means west of the centre, positive in the next line north of it.
    EXPECT_EQ(p.regen.AbweichungRechtswert, -515);
    EXPECT_EQ(p.regen.AbweichungHochwert, 2008);
    EXPECT_NEAR(p.regen.ParameterU[6], su / sg, 2e-5);
    EXPECT_NEAR(p.regen.ParameterW[6], sw / sg, 2e-5);
    // The mix is 14.3 · 0.716 + 14.8 · 0.046 + 15.0 · 0.238, about 14.4896, shown with two
    // decimals and a comma.
    EXPECT_EQ(p.regen.KostraUText[6], "14,49");
    EXPECT_EQ(fld(14), "ja");
}

TEST_F(Kostradaten, GaussKruegerAndGeographicTypingOfOneSiteGiveTheSameCell)
{
    p.regen.RegenArtAktiv = RegenArtGaussKrueger;
    p.regen.GKKoordinaten = {4478481, 5333244};
    p.regen.RegenInterpolation = 1;
    RegenParameterBerechnen(p);
    // A copy, because the second calculation overwrites the array.
    const auto u = p.regen.ParameterU;
    const std::string spalte = fld(12), zeile = fld(13);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);

    geografisch({11, 42, 39, 48, 8, 16}, 1);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(fld(12), spalte);
    EXPECT_EQ(fld(13), zeile);
    // With interpolation on, the values depend on the offsets within the cell as well, so exact
    // equality asks for more than hitting the same cell.
    EXPECT_EQ(p.regen.ParameterU, u);
}

TEST_F(Kostradaten, ASiteOutsideGermanyIsRefusedAndItsFieldsEmptied)
{
    for (int i : {4, 5, 12, 13, 19, 20})
        p.formular("Versickerung").Fld(i).setText("alt");
    // A marker that shows whether a refused site leaves the earlier parameters alone; the last
    // line expects the 1 to be still there.
    p.regen.ParameterU.fill(1);
    geografisch({16, 22, 0, 48, 12, 30}, 1); // Vienna
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Punkt liegt außerhalb von Deutschland."});
    for (int i : {4, 5, 12, 13, 19, 20})
        EXPECT_EQ(fld(i), "") << i;
    EXPECT_EQ(p.regen.ParameterU[6], 1);
}

TEST_F(Kostradaten, TheFilesAreReadToTheirEndAndTheLastCellTakesTheSitesInsideIt)
{
    // Every file holds the same number of lines; the last regional cell is (38, 104), 8477 m
    // high: a site 4235 m north of its centre is still inside it.
    std::size_t zeilen = 0;
    const auto &v = p.vorgaben;
    for (const auto &name : {v.RasterRegionalMt, v.RasterRegionalGt, v.RasterBundMt, v.RasterBundGt,
                             v.ParameterDateiU, v.ParameterDateiW}) {
        const auto inhalt = DateiLesen(name);
        // The first file sets the count the others must match. The lower bound after the loop
        // keeps files that are equally short from passing.
        if (zeilen == 0)
            zeilen = inhalt.size();
        EXPECT_EQ(inhalt.size(), zeilen) << name;
    }
    EXPECT_GT(zeilen, 5000u);

    p.regen.PunktRechtswert = 3858603;
    // Half of 8477 m is 4238.5 m, so 4235 m is just inside, though it would be outside a cell of
    // the usual 8450 m, whose half is 4225 m.
    p.regen.PunktHochwert = 5237341 + 4235;
    RasterfeldSuchenRegional(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    // The regional index counts from 0, so the last line has the index of the line count less one.
    EXPECT_EQ(p.regen.RasterfeldIndex, static_cast<int16_t>(zeilen - 1));

    // East of it lies no cell: beyond its half width the site is outside the grid.
    p.regen.PunktHochwert = 5237341;
    p.regen.PunktRechtswert = 3858603 + 4300;
    RasterfeldSuchenRegional(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
}

} // namespace
