// One project typed from the start of the program to the swale form.
#include "versickerung_fixture.h"

#include "common/typen.h"

#include <string>
#include <vector>

namespace {

using versickerung::Projekt;

// Follows the typed values through the project into the swale form, where they arrive under other
// field numbers: A_u moves from 15 to 0, groundwater from 16 to 1 and k_f from 21 to 2.
TEST_F(Projekt, AProjectWithAGeographicSiteOpensTheSwaleFormWithTheSiteData)
{
    EXPECT_EQ(d.desktop().activeChild(), &f());
    EXPECT_EQ(text(1), "21.12.2026");
    eingeben(0, {"Hafen Nord"});
    eingeben(2, {"Parkplatz"});
    eingeben(15, {"1200"});
    // Typed with a point on purpose; the swale form is expected to show it with the decimal comma,
    // as "2,5".
    eingeben(16, {"2.5"});
    eingeben(21, {"5e-5"});
    hamburg();
    d.click(f().Knopf(0));
    EXPECT_EQ(text(14), "ja");
    EXPECT_EQ(text(12), "35");
    EXPECT_EQ(text(13), "22");
    // The distances are kept as the project form shows them, so the swale form can be compared
    // without fixing the numbers here.
    const std::string ostWest = text(19), nordSued = text(20);
    EXPECT_NE(ostWest.find(" km östlich"), std::string::npos);
    EXPECT_NE(nordSued.find(" km südlich"), std::string::npos);

    menue("TastenV1", 1);

    ASSERT_TRUE(offen("Mulde"));
    platform::Form &mulde = d.form("Mulde");
    EXPECT_EQ(d.desktop().activeChild(), &mulde);
    EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattMulde);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Mulde");
    // Fields 0 to 14: A_u, groundwater, k_f, station, Gauss-Krüger, geographic, grid cell.
    const std::vector<std::string> ort = {
        "1200", "2,5", "5e-5", "KOSTRA-DWD-2010R", "", "", "9", "59", "32", "53", "33", "01",
        "35",   "22",  "ja"};
    // Entries 4 and 5 are empty because the site is geographic and has no Gauss-Krüger pair.
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(mulde.Fld(i).Text(), ort[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(mulde.Fld(18).Text(), "ohne genaue Flächenermittlung");
    EXPECT_EQ(mulde.Fld(26).Text(), "Geograf. Koord.");
    EXPECT_EQ(mulde.Fld(27).Text(), ostWest);
    EXPECT_EQ(mulde.Fld(28).Text(), nordSued);
    // Station and coordinates can be read but not changed here; they belong to the project form.
    for (int i = 3; i <= 11; ++i)
        EXPECT_FALSE(mulde.Fld(i).Enabled()) << i;
    EXPECT_EQ(mulde.control("FaktorFz").Text(), "1,20");
    EXPECT_EQ(p.projekt.Projektname, "Hafen Nord");
    EXPECT_EQ(p.projekt.RegenQuelle, "Geograf. Koord.");
    EXPECT_TRUE(meldungen().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
}

} // namespace
