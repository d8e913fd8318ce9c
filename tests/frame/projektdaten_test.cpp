/*
 * Fills a project with values, calls ProjektdatenLeeren and checks what is emptied, what falls
 * back to a default and what stays. The values that stay matter as much as the others: shaft type,
 * basin type, origin and rain parameters must survive the call.
 */
#include "support/driver.h"

#include "frame/programm.h"
#include "frame/projektdaten.h"

#include <gtest/gtest.h>

namespace {

class Projektdaten : public ::testing::Test
{
protected:
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Projektdaten, LeerenEmptiesTheProjectButKeepsTypesOriginAndRain)
{
    auto &pd = p.projekt;
    pd.Projektname = "Hof";
    pd.AuText = "1200";
    pd.AuHerkunft = 2;
    pd.AuHerkunftText = "nach Flächenermittlung";
    pd.GKKoordinatenText = {"3500000", "5700000"};
    // Here and in FlaechenAE the last element is used, so that emptying which stops early would
    // show.
    pd.GeoKoordinatenText[5] = "12";
    pd.FlaechenAE[9] = "50";
    pd.SummeAu = 40;
    pd.FzMulde = pd.FzRigole = pd.FzRigMul = pd.FzSchacht = "1,15";
    pd.FzBecken = "1,1";
    pd.SickerflaecheMuldeText = "150";
    pd.ReserveRigMulText = "0";
    pd.WasseraustrittMuldenRigole = "7";
    pd.SchachtartText = "Schacht Typ B";
    pd.BeckenartText = "Nein, Beckensohle ist 20 % durchlässig";
    pd.ProjektDatei = "/tmp/hof.vrs";
    p.regen.RegenArt = 6;
    p.regen.RegenArtAktiv = 6;
    p.regen.ParameterU[3] = 12;
    // Two flags of one array with different fates: 4 must be cleared, 25 must stay.
    p.bemessung.WarnungAktiv[4] = 1;
    p.bemessung.WarnungAktiv[25] = 1;
    p.bemessung.WasseraustrittMuldenRigoleRund = "7";

    ruvo::ProjektdatenLeeren(p);

    // The joined text is empty only if each part is.
    EXPECT_EQ(pd.Projektname + pd.AuText + pd.AuHerkunftText + pd.GKKoordinatenText[0] +
                  pd.GeoKoordinatenText[5] + pd.FlaechenAE[9] + pd.SickerflaecheMuldeText +
                  pd.ReserveRigMulText + pd.WasseraustrittMuldenRigole + pd.ProjektDatei +
                  p.bemessung.WasseraustrittMuldenRigoleRund,
              "");
    EXPECT_EQ(pd.SummeAu, 0);
    EXPECT_EQ(pd.FzMulde + pd.FzRigole + pd.FzRigMul + pd.FzSchacht, "");
    // This factor returns to a default of its own, where the other four become empty.
    EXPECT_EQ(pd.FzBecken, "1,2");
    EXPECT_EQ(pd.SchachtartText, "Schacht Typ B");
    EXPECT_EQ(pd.BeckenartText, "Nein, Beckensohle ist 20 % durchlässig");
    EXPECT_EQ(pd.AuHerkunft, 2);
    EXPECT_EQ(p.regen.RegenArt, 0);
    // Emptying gives 0 here, whereas the program start sets -1.
    EXPECT_EQ(p.regen.RegenArtAktiv, 0);
    EXPECT_EQ(p.regen.ParameterU[3], 12);
    EXPECT_EQ(p.bemessung.WarnungAktiv[4], 0);
    EXPECT_EQ(p.bemessung.WarnungAktiv[25], 1);
}

} // namespace
