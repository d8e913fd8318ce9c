/*
 * Tests the script program itself with its small test form: the format of printed fields, boxes
 * and focus, and the report of a command it does not know.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::run;

TEST(RuvoScript, RunsASessionAgainstTheSmallFormAndPrintsWhatItAsks)
{
    std::string out = run(std::string(RUVO_SCRIPT) + " " + RUVO_FIXTURES + "/scripts/probe.txt");
    EXPECT_EQ(out, "Fld(0) = \"1,5\" enabled=1 visible=1 border=1\n"
                   "Txt(0) = \"Eingabe 1,5\" enabled=1 visible=1 border=0\n"
                   "Knopf(1) = \"nein\" enabled=1 visible=1 border=0 value=1\n"
                   "Meldung [Fehler|16]: \"Kein x.\" -> 1\n"
                   "Fokus = Probe.Fld(1)\n"
                   "Meldung [Hinweis|0]: \"Hallo 1,5\" -> 1\n");
}

TEST(RuvoScript, ReportsAnUnknownCommandWithItsLine)
{
    std::string out = run("printf 'test-form\\nfliegen\\n' | " + std::string(RUVO_SCRIPT));
    EXPECT_EQ(out, "Fehler in Zeile 2: unbekannter Befehl: fliegen\n");
}

} // namespace
