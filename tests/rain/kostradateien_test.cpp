#include "support/driver.h"

#include "common/zahlen.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/kostradateien.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ruvo;

TEST(KostraDateien, FixedColumnsReadAsTheNumberModuleReadsThem)
{
    // The cell numbers, then fields of six columns from column 10 on.
    const std::string zeile =
        std::string("   38 104") + "  14,3" + "  -0,5" + "     7" + "   ,25" + " 1,5E2" + "   abc";
    EXPECT_EQ(Spalten(zeile, 1, 5), "   38");
    EXPECT_EQ(Spalten(zeile, 40, 10), "   abc");
    EXPECT_EQ(Spalten(zeile, 60, 6), "");
    EXPECT_EQ(IntegerAusSpalten(zeile, 1, 5), 38);
    EXPECT_EQ(LongAusSpalten(zeile, 6, 4), 104);
    for (int erste : {10, 16, 22, 28, 34}) {
        const auto feld = Spalten(zeile, erste, 6);
        EXPECT_EQ(SingleAusSpalten(zeile, erste, 6), CSng(feld)) << feld;
    }
    EXPECT_THROW(SingleAusSpalten(zeile, 40, 6), platform::RuntimeError);
    EXPECT_THROW(SingleAusSpalten(zeile, 60, 6), platform::RuntimeError); // beyond the line
    EXPECT_THROW(IntegerAusSpalten("99999", 1, 5), platform::RuntimeError);
    EXPECT_EQ(IntegerAusSpalten(" 2,5", 1, 4), 2); // halves to even, as CInt
}

TEST(KostraDateien, TheFilesLieInTheSubFolderQenOfTheCommonProgramFilesFolder)
{
    support::Driver d;
    Programm p(d.desktop());
    d.services().folders.commonProgramFiles = "/opt/daten";
    DatenpfadeSetzen(p);
    EXPECT_EQ(p.vorgaben.RasterRegionalMt, "/opt/daten/Qen/R2010mt.Vmk");
    EXPECT_EQ(p.vorgaben.ParameterDateiW, "/opt/daten/Qen/para2010.www");
}

} // namespace
