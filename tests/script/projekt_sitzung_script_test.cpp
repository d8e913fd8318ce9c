/*
 * Plays a project session through the script program and compares everything it prints. The values
 * are read twice, first on the project form and then on the swale form, so the output shows both
 * the entry and the handing over. A failed statistics command in between shows how its switch is
 * set and later taken back.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::run;

TEST(ProjektSitzung, TypesAProjectWithAGeographicSiteAndOpensTheSwaleForm)
{
    // Only standard output is collected by the pipe, so the expected text consists of what the
    // script program prints there. The data folder goes in first, ahead of the commands that look
    // up the site.
    const std::string out =
        run("(printf 'folder data %s\\n' '" + std::string(RUVO_DATA) + "'; cat " + RUVO_FIXTURES +
            "/scripts/projekt_sitzung.txt) | " + RUVO_SCRIPT);
    // The first pointer value, 11, belongs to the moment of the box, the 0 to the time after it.
    // StatistikAnzeige is 1 after the failed command and 0 once the swale form is open, so the
    // facility choice resets it.
    EXPECT_EQ(out, "Versickerung.Fld(1) = \"21.12.2026\" enabled=1 visible=1 border=1\n"
                   "Fld(16) = \"2,5\" enabled=1 visible=1 border=1\n"
                   "Fld(17) = \"ohne genaue Flächenermittlung\" enabled=0 visible=1 border=0\n"
                   "Fld(21) = \"5e-5\" enabled=1 visible=1 border=1\n"
                   "Meldung [Fehler|16]: \"Interpolationsart angeben.\" -> 1\n"
                   "Versickerung.MousePointer = 11\n"
                   "Versickerung.MousePointer = 0\n"
                   "StatistikAnzeige = 1\n"
                   "Fld(12) = \"35\" enabled=0 visible=1 border=0\n"
                   "Fld(13) = \"22\" enabled=0 visible=1 border=0\n"
                   "Fld(14) = \"ja\" enabled=0 visible=1 border=0\n"
                   "Fenster: Mulde* Versickerung Startblatt\n"
                   "AktivesBlatt = 2\n"
                   "AktuellesFormular = \"Mulde\"\n"
                   "StatistikAnzeige = 0\n"
                   "FzVorgabe = \"1,2\"\n"
                   "Projektname = \"Hafen Nord\"\n"
                   "RegenQuelle = \"Geograf. Koord.\"\n"
                   "Mulde.Fld(0) = \"1200\" enabled=0 visible=1 border=0\n"
                   "Fld(1) = \"2,5\" enabled=0 visible=1 border=0\n"
                   "Fld(2) = \"5e-5\" enabled=0 visible=1 border=0\n"
                   "Fld(3) = \"KOSTRA-DWD-2010R\" enabled=0 visible=1 border=0\n"
                   "Fld(6) = \"9\" enabled=0 visible=1 border=0\n"
                   "Fld(11) = \"01\" enabled=0 visible=1 border=0\n"
                   "Fld(12) = \"35\" enabled=0 visible=1 border=0\n"
                   "Fld(13) = \"22\" enabled=0 visible=1 border=0\n"
                   "Fld(14) = \"ja\" enabled=0 visible=1 border=0\n"
                   "Fld(18) = \"ohne genaue Flächenermittlung\" enabled=0 visible=1 border=0\n"
                   "Fld(26) = \"Geograf. Koord.\" enabled=0 visible=1 border=0\n"
                   "Mulde.FaktorFz = \"1,20\" enabled=1 visible=1 border=0\n");
}

} // namespace
