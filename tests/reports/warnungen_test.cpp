/*
 * Checks the block of warnings on a report page, first by calling WarnungenDrucken() directly,
 * then through a whole swale report. A slot holds a text and a flag; slots with a flag above 0 are
 * printed in slot order, with no gaps for the others. If none qualifies, a single line says so.
 */
#include "bericht_fixture.h"

#include "common/typen.h"
#include "reports/warnungendrucken.h"

using namespace berichttest;

namespace {

struct Warnfall
{
    const char *name;
    std::vector<std::pair<int, int16_t>> flaggen; // slot, flag; every slot has a text
    std::vector<Zeile> erwartet;
};

// The heading stands at the starting Y, the first text 300 below it, further ones 250 apart: 5000,
// 5300, 5550, 5800.
const std::vector<Warnfall> Warnfaelle = {
    {"Keine",
     {},
     {{5000, 1150, true, "Warnungen und Hinweise"}, {5300, 1150, false, "Keine vorhanden."}}},
    {"NurUngesetzte",
     {{3, 0}, {5, -1}},
     {{5000, 1150, true, "Warnungen und Hinweise"}, {5300, 1150, false, "Keine vorhanden."}}},
    {"InPlatzfolge",
     {{24, 1}, {0, 2}, {3, 0}, {5, -1}, {7, 1}},
     {{5000, 1150, true, "Warnungen und Hinweise"},
      {5300, 1150, false, "Warnung 0"},
      {5550, 1150, false, "Warnung 7"},
      {5800, 1150, false, "Warnung 24"}}},
};

class WarnungenBlock : public BerichtTest, public ::testing::WithParamInterface<Warnfall>
{
};

TEST_P(WarnungenBlock, PrintsTheFlaggedSlotsInSlotOrder)
{
    const Warnfall &f = GetParam();
    for (int platz = 0; platz <= 24; ++platz)
        warnen(platz, "Warnung " + std::to_string(platz), 0);
    for (const auto &[platz, flagge] : f.flaggen)
        p.bemessung.WarnungAktiv[static_cast<std::size_t>(platz)] = flagge;
    // No report has run here, so the margin and the starting Y have to be set by hand.
    p.bericht.LinkerRand = 1150;
    p.bericht.DruckZeileY = 5000;
    // A copy, to show that printing changes neither texts nor flags.
    auto warnliste = p.bemessung;

    ruvo::WarnungenDrucken(p);

    EXPECT_EQ(sichtbar(druck.device("Standarddrucker").pending), f.erwartet);
    EXPECT_FALSE(druck.device("Standarddrucker").fontBold());
    EXPECT_EQ(p.bemessung.Warntexte, warnliste.Warntexte);
    EXPECT_EQ(p.bemessung.WarnungAktiv, warnliste.WarnungAktiv);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WarnungenBlock, ::testing::ValuesIn(Warnfaelle),
                         [](const auto &info) { return std::string(info.param.name); });

using WarnungenImBericht = BerichtTest;

TEST_F(WarnungenImBericht, TheLastOfNWarningsStands950Plus250TimesNMinusOneBelowTheSection)
{
    blatt(ruvo::BlattMulde);
    warnen(2, "zwei");
    warnen(9, "neun");
    warnen(11, "elf");
    auto seite = drucken();
    ASSERT_TRUE(finde(seite, "elf"));
    // Three warnings: 9150 + 950 + 500 = 10600.
    EXPECT_EQ(finde(seite, "elf")->y, 9150 + 950 + 250 * 2);
    EXPECT_EQ(finde(seite, "zwei")->y, 9150 + 950);
}

} // namespace
