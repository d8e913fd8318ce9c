#include "support/driver.h"

#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/kostradateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace ruvo;

std::vector<std::string> zeilen(const std::string &inhalt)
{
    const auto pfad = std::filesystem::path(::testing::TempDir()) / "kostraleser.txt";
    std::ofstream(pfad, std::ios::binary) << inhalt;
    KostraLeser leser(pfad);
    std::vector<std::string> z;
    while (!leser.Ende())
        z.emplace_back(leser.ZeileLesen());
    EXPECT_THROW(leser.ZeileLesen(), platform::RuntimeError);
    std::filesystem::remove(pfad);
    return z;
}

TEST(KostraLeser, LinesEndAtCrLfLfOrCrAsInTheTextReader)
{
    using Z = std::vector<std::string>;
    EXPECT_EQ(zeilen("a\r\nbb\r\n"), (Z{"a", "bb"}));
    EXPECT_EQ(zeilen("a\nbb\n\nc"), (Z{"a", "bb", "", "c"}));
    EXPECT_EQ(zeilen("a\rbb\rc\r\nd\n"), (Z{"a", "bb", "c", "d"}));
    EXPECT_EQ(zeilen("\r\n\r\n"), (Z{"", ""}));
    EXPECT_EQ(zeilen(""), Z{});
}

TEST(KostraLeser, AMissingFileRaisesTheRunTimeError)
{
    EXPECT_THROW(KostraLeser(RUVO_FIXTURES "/gibt-es-nicht.Vmk"), platform::RuntimeError);
    EXPECT_THROW(KostraLeser(RUVO_FIXTURES), platform::RuntimeError);
}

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
    EXPECT_EQ(KostraDatei(p, ParameterDateiWName), "/opt/daten/Qen/para2010.www");
}

} // namespace
