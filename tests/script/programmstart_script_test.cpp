#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string Ausgabe(const std::string &befehl)
{
    std::string out;
    FILE *pipe = popen(befehl.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 512> puffer{};
    while (fgets(puffer.data(), puffer.size(), pipe))
        out += puffer.data();
    pclose(pipe);
    return out;
}

TEST(Programmstart, StartsAndAnswersTheClosingQuestionWithNoThenYes)
{
    std::string out =
        Ausgabe(std::string(RUVO_SCRIPT) + " " + RUVO_FIXTURES + "/scripts/programmstart.txt");
    const std::string frage = "Meldung [Hinweis:|36]: \"Nicht gespeicherte Daten gehen verloren. "
                              "Ruvo wirklich schließen?\"";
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
    std::string out =
        Ausgabe("printf 'decimal-separator .\\nstart\\nwindows\\n' | " + std::string(RUVO_SCRIPT));
    EXPECT_EQ(out, "Meldung [|0]: \"Das Dezimaltrennzeichen ist auf Punkt eingestellt. Bitte "
                   "stellen Sie auf Komma um!!\" -> 1\n"
                   "Programm beendet\n");
}

} // namespace
