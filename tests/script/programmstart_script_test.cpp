/*
 * Runs the script program through the shell and compares everything it prints with an exact
 * expected text, so an extra, missing or reordered line fails. One test plays a fixture script,
 * the other pipes its commands in.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::run;

TEST(Programmstart, StartsAndAnswersTheClosingQuestionWithNoThenYes)
{
    std::string out =
        run(std::string(RUVO_SCRIPT) + " " + RUVO_FIXTURES + "/scripts/programmstart.txt");
    const std::string frage = "Meldung [Hinweis:|292]: \"Nicht gespeicherte Daten gehen verloren. "
                              "Ruvo wirklich schließen?\"";
    // Answer 7 leaves the program open on the same sheet; the second time, 6 ends it.
    EXPECT_EQ(out, "MDIForm1.Caption = \"Ruvo   - Version 01/2018 -    Programm des Morvat\"\n"
                   "Fenster: Startblatt*\n"
                   "AktuellesFormular = \"Startblatt\"\n"
                   "Fensterebene = 0\n"
                   "RegenKontext = 0\n"
                   "AktFeld = 1000\n"
                   "LetztesFeld = 0\n"
                   "HauptfensterPos = 450 60\n" +
                       frage + " -> 7\n" + "Fenster: Startblatt*\n" + frage + " -> 6\n" +
                       "Programm beendet\n");
}

TEST(Programmstart, WithADecimalPointShowsTheNoticeAndEnds)
{
    // The doubled backslashes reach printf as \n, which it turns into line ends.
    std::string out =
        run("printf 'decimal-separator .\\nstart\\nwindows\\n' | " + std::string(RUVO_SCRIPT));
    EXPECT_EQ(out, "Meldung [|0]: \"Das Dezimaltrennzeichen ist auf Punkt eingestellt. Bitte "
                   "stellen Sie auf Komma um!!\" -> 1\n"
                   "Programm beendet\n");
}

} // namespace
