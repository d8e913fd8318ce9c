/*
 * Looks up rain data for coordinates through the script program and checks fields, stored project
 * values and rain parameters in one output. It covers a site without and with interpolation, a
 * point outside the grid area, and parameters derived from typed rain depths. Failing input is
 * part of the same session, so what a failure leaves behind is checked too.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::run;

TEST(RegenNachKoordinaten, LooksUpASiteOnTheProjectFormAndDerivesUAndW)
{
    const std::string out =
        run("(printf 'folder data %s\\n' '" + std::string(RUVO_DATA) + "'; cat " + RUVO_FIXTURES +
            "/scripts/regen_koordinaten.txt) | " + RUVO_SCRIPT);
    EXPECT_EQ(out, "PruefungOk = 1\n"
                   "GeoKoordinaten = 9 59 32 53 33 1\n"
                   "Fld(12) = \"35\" enabled=0 visible=1 border=0\n"
                   "Fld(13) = \"22\" enabled=0 visible=1 border=0\n"
                   "Fld(14) = \"nein\" enabled=0 visible=1 border=0\n"
                   "Fld(19) = \"0,515 km östlich\" enabled=0 visible=1 border=0\n"
                   "Fld(20) = \"2,008 km südlich\" enabled=0 visible=1 border=0\n"
                   "MittelpunktOstWest = \"0,515 km östlich\"\n"
                   "MittelpunktNordSued = \"2,008 km südlich\"\n"
                   "RegenRasterHorizontal = \" 35\"\n"
                   "RaeumlichInterpoliert = \"nein\"\n"
                   "ParameterU = 4,9 7,7 9,4 10,6 12,2 13,5 14,3 15,8 17 18,8 20,2 22,3 24,7 26,5 "
                   "29,3 31,5 40,8 47,4\n"
                   "ParameterW = 2,063 2,866 3,518 4,061 4,929 6,015 6,927 7,383 7,709 8,186 8,556 "
                   "9,12 9,685 10,141 10,792 11,27 12,377 13,051\n"
                   "Fld(14) = \"ja\" enabled=0 visible=1 border=0\n"
                   "KostraUText = \"4,914\" \"7,738\" \"9,467\" \"10,695\" \"12,328\" \"13,661\" "
                   "\"14,49\" \"16,019\" \"17,221\" \"19,045\" \"20,47\" \"22,623\" \"25,049\" "
                   "\"26,88\" \"29,734\" \"31,96\" \"40,936\" \"47,292\"\n"
                   "KostraWText = \"2,172\" \"2,982\" \"3,623\" \"4,155\" \"5,008\" \"6,063\" "
                   "\"6,944\" \"7,393\" \"7,72\" \"8,201\" \"8,571\" \"9,127\" \"9,693\" "
                   "\"10,141\" \"10,786\" \"11,267\" \"12,41\" \"13,095\"\n"
                   "Meldung [Fehler|16]: \"Punkt liegt außerhalb von Deutschland.\" -> 1\n"
                   "PruefungOk = 0\n"
                   "Fld(12) = \"\" enabled=0 visible=1 border=0\n"
                   "Fld(13) = \"\" enabled=0 visible=1 border=0\n"
                   "Fld(19) = \"\" enabled=0 visible=1 border=0\n"
                   "Fld(20) = \"\" enabled=0 visible=1 border=0\n"
                   "PruefungOk = 1\n"
                   "KostraUText = \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" "
                   "\"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\" \"10\"\n"
                   "KostraWText = \"4,343\" \"4,343\" \"4,343\" \"4,343\" \"4,343\" \"4,343\" "
                   "\"4,343\" \"4,343\" \"4,343\" \"4,343\" \"4,343\" \"4,343\" \"4,343\" "
                   "\"4,343\" \"4,343\" \"4,343\" \"4,343\" \"6,514\"\n"
                   "Meldung [Fehler|16]: \"H(T1)>H(T2) in Zeile 3.\" -> 1\n"
                   "PruefungOk = 1\n");
}

} // namespace
