/*
 * Checks the reading of fixed-width columns and the building of the data file paths. Columns count
 * from 1 and are given as start and width. The throwing readers are compared with the number
 * module, and the ZahlAusSpalten forms, which report failure by their return value, are then
 * compared with the throwing readers.
 */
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
    // The line has 45 columns, so a width of 10 from column 40 is cut to the six that exist; a
    // start beyond the end gives an empty text.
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
    // 99999 exceeds 32767, the largest int16_t.
    EXPECT_THROW(IntegerAusSpalten("99999", 1, 5), platform::RuntimeError);
    EXPECT_EQ(IntegerAusSpalten(" 2,5", 1, 4), 2); // halves to even, as CInt
}

// The short way of the grid files and the number module give the same whole numbers, and refuse
// the same texts.
TEST(KostraDateien, WholeNumbersReadInPlaceAsTheNumberModuleReadsThem)
{
    for (const std::string feld :
         {"   38", "38   ", " 104 ", "00042", "    0", "   -5", "  +12", "  2,5", "  3,5", " 1E3 ",
          "\t  12", " 3 8 ", "     ", "  12a", "99999", "32767", "-0   ", "  ,5 ", "1.5  "}) {
        const std::string zeile = "x" + feld + "y"; // the field in columns 2 to 6
        // None of the fields reads as -1, so a -1 left at the end means that nothing was written.
        int16_t kurz = -1, lang = -1;
        const bool ok = ZahlAusSpalten<5>(zeile, 2, kurz);
        EXPECT_EQ(ZahlAusSpalten(zeile, 2, 5, lang), ok) << feld;
        try {
            // If the throwing reader refuses the field, control jumps to the handler from here,
            // which then demands that the short way refused it too and left its target alone.
            EXPECT_EQ(kurz, IntegerAusSpalten(zeile, 2, 5)) << feld;
            EXPECT_EQ(lang, kurz) << feld;
            EXPECT_TRUE(ok) << feld;
        } catch (const platform::RuntimeError &) {
            EXPECT_FALSE(ok) << feld;
            EXPECT_EQ(kurz, -1) << feld;
        }
    }
    for (const std::string feld : {" 3951550", "12345678", "99999999", "-1234567", " 395155 "}) {
        int32_t wert = 0;
        EXPECT_TRUE(ZahlAusSpalten<8>(feld, 1, wert)) << feld;
        EXPECT_EQ(wert, LongAusSpalten(feld, 1, 8)) << feld;
    }
    int32_t wert = 7;
    // A refused field keeps the old 7.
    EXPECT_FALSE(ZahlAusSpalten<8>(" 39ä155", 1, wert));
    EXPECT_EQ(wert, 7);
    EXPECT_TRUE(ZahlAusSpalten<8>(" 395155", 1, wert)); // the line ends in the field, as Mid
    EXPECT_EQ(wert, 395155);
}

TEST(KostraDateien, TheFilesLieInTheSubFolderQenOfTheCommonProgramFilesFolder)
{
    support::Driver d;
    Programm p(d.desktop());
    d.services().folders.commonProgramFiles = "/opt/daten";
    // Has to follow the assignment of the folder, from which it builds the paths.
    DatenpfadeSetzen(p);
    EXPECT_EQ(p.vorgaben.RasterRegionalMt, "/opt/daten/Qen/R2010mt.Vmk");
    EXPECT_EQ(p.vorgaben.ParameterDateiW, "/opt/daten/Qen/para2010.www");
}

} // namespace
