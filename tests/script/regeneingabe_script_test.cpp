/*
 * Types rain parameters by script, saves them as a rain file and compares the whole output, in
 * which the saved file is printed too. The file goes to a folder made for this run, which the test
 * hands to the program as the documents folder. Everything needed from the file is therefore in
 * the output before the folder is removed.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using script::run;

TEST(Regeneingabe, TypesUAndWFromTheStartPageAndSavesTheRainFile)
{
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path dokumente =
        fs::path(testing::TempDir()) / ("ruvo-regeneingabe-" + std::to_string(getpid()));
    // Has to exist before the program starts, since the script is told to use it as it is.
    fs::create_directories(dokumente);
    const std::string out =
        run("(printf 'folder documents %s\\n' '" + dokumente.string() + "'; cat " + RUVO_FIXTURES +
            "/scripts/regeneingabe.txt) | " + RUVO_SCRIPT);
    // Removed before the comparison, so a failing test leaves nothing behind. This is possible
    // because run() returns only after the program has closed its output and ended.
    fs::remove_all(dokumente);

    // Seven U values are typed, for 5 to 60 minutes; the other eleven of the 18 are stored and
    // written as 0, though their fields were left empty, as hn0(7) shows. DatenGeaendert goes from
    // 1 to 0 within the session. The comparison is exact down to the blanks: the rows from 60
    // minutes on are one blank shorter than those above and must stay so here.
    EXPECT_EQ(out,
              "Fenster: Regenmenue* Startblatt\n"
              "NurEins.Caption = \"Erfassen und Ändern von Regendaten / u-und w-Werte (z.B. des "
              "DWD) - D - \"\n"
              "Fenster: NurEins* Regenmenue Startblatt\n"
              "hn0(0) = \"4,9\" enabled=1 visible=1 border=1\n"
              "hn0(7) = \"\" enabled=1 visible=1 border=1\n"
              "Fld(9) = \"\" enabled=1 visible=0 border=1\n"
              "DatenGeaendert = 1\n"
              "DatenGeaendert = 0\n"
              "RegenArtBuchstabe = \"D\"\n"
              "KostraUText = \"4,9\" \"7,7\" \"9,4\" \"10,6\" \"12,2\" \"13,5\" \"14,3\" \"0\" "
              "\"0\" \"0\" \"0\" \"0\" \"0\" \"0\" \"0\" \"0\" \"0\" \"0\"\n"
              "| Station           : Dornalt Mitte              Ausgabedatum :  21.12.2026    |\n"
              "| Kennung           : DN1         Rechtswert :         Hochwert :              |\n"
              "| Bemerkung         : Probe                NG:   NM:   NS:   OG:   OM:   OS:   |\n"
              "|     D           u(D)          w(D)                                       D   |\n"
              "|  5 Min.         4,9          2,172                                           |\n"
              "| 10 Min.         7,7          2,982                                           |\n"
              "| 15 Min.         9,4          3,623                                           |\n"
              "| 20 Min.         10,6         4,155                                           |\n"
              "| 30 Min.         12,2         5,008                                           |\n"
              "| 45 Min.         13,5         6,063                                           |\n"
              "| 60 Min.         14,3         6,944                                          |\n"
              "| 90 Min.         0            0                                              |\n"
              "|  2 Std.         0            0                                              |\n"
              "|  3 Std.         0            0                                              |\n"
              "|  4 Std.         0            0                                              |\n"
              "|  6 Std.         0            0                                              |\n"
              "|  9 Std.         0            0                                              |\n"
              "| 12 Std.         0            0                                              |\n"
              "| 18 Std.         0            0                                              |\n"
              "| 24 Std.         0            0                                              |\n"
              "| 48 Std.         0            0                                              |\n"
              "| 72 Std.         0            0                                              |\n"
              "Fenster: Regenmenue* Startblatt\n"
              "Fenster: Startblatt*\n");
}

} // namespace
