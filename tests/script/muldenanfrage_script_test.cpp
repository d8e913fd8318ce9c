/*
 * Drives the program from outside, through a shell pipe and a script file, and compares the whole
 * printed output with one expected text. The session opens the swale form, meets a refused
 * frequency, calculates, prints and returns to the project form. Since one string is compared, the
 * order of the lines counts as much as their content.
 */
#include "script_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::run;

TEST(Muldenanfrage, ASessionFromTheStartPageThroughRechnenDruckenAndZurueck)
{
    // The data folder differs from machine to machine, so its command is printed in front of the
    // fixed script; the subshell joins both into one input.
    const std::string out =
        run("(printf 'folder data %s\\n' '" + std::string(RUVO_DATA) + "'; cat " + RUVO_FIXTURES +
            "/scripts/muldenanfrage.txt) | " + RUVO_SCRIPT);
    auto feld = [](int i, const std::string &text) {
        return "Fld(" + std::to_string(i) + ") = \"" + text + "\"\n";
    };
    // For the shown values taken over from the project: visible, without a border and not enabled.
    auto anzeige = [](const std::string &ref, const std::string &text) {
        return ref + " = \"" + text + "\" enabled=0 visible=1 border=0\n";
    };
    // The eight result fields are expected empty at one point between two calculated states, so
    // results from old input do not remain on the form.
    std::string leer;
    for (int i : {19, 20, 21, 22, 23, 24, 25, 29})
        leer += feld(i, "");
    // The refused frequency puts the focus back to field 15, while AktFeld and GemerktesFeld read
    // 16. After the return, the inputs of the swale are found in the project texts, for example
    // the area as "150".
    EXPECT_EQ(out,
              "Fenster: Mulde* Versickerung Startblatt\n"
              "AktivesBlatt = 2\n"
              "AktuellesFormular = \"Mulde\"\n"
              "LetztesFeld = 29\n"
              "ErgebnisFelder = 19 25\n" +
                  anzeige("Mulde.Fld(0)", "1000") + anzeige("Fld(1)", "3") +
                  anzeige("Fld(2)", "1e-5") + anzeige("Fld(3)", "KOSTRA-DWD-2010R") +
                  anzeige("Fld(12)", "35") + anzeige("Fld(13)", "22") + anzeige("Fld(14)", "nein") +
                  anzeige("Fld(18)", "ohne genaue Flächenermittlung") +
                  anzeige("Fld(26)", "Geograf. Koord.") + anzeige("Fld(27)", "0,515 km östlich") +
                  anzeige("Fld(28)", "2,008 km südlich") +
                  "Mulde.FaktorFz = \"1,20\" enabled=1 visible=1 border=0\n"
                  "Meldung [Fehler|16]: \"Regenhäufigkeit n < 0,1 - liegt außerhalb des "
                  "Anwendungsbereiches des Bemessungsverfahrens.\" -> 1\n"
                  "Fokus = Mulde.Fld(15)\n"
                  "AktFeld = 16\n"
                  "GemerktesFeld = 16\n" +
                  feld(19, "34,4") + feld(20, "0,23") + feld(21, "6,3") + feld(22, "3,6") +
                  feld(23, "7,5") + feld(24, "31,7") + feld(25, "165") + feld(29, "6,7") +
                  "Keine Warnungen\n" + leer +
                  "Fld(19) = \"34,4\" enabled=0 visible=1 border=0\n"
                  "Seiten: 1\n"
                  "gedruckt \"Muldenversickerung\"\n"
                  "gedruckt \"Projekt :Hafen Nord\"\n"
                  "gedruckt \"150\"\n"
                  "gedruckt \"34,4\"\n"
                  "gedruckt \"165\"\n"
                  "gedruckt \"Keine vorhanden.\"\n"
                  "Fenster: Versickerung* Startblatt\n"
                  "AktivesBlatt = 0\n"
                  "AktuellesFormular = \"Versickerung\"\n"
                  "HaeufigkeitMuldeText = \"0,2\"\n"
                  "EntleerungszeitMaxMuldeText = \"24\"\n"
                  "SickerflaecheMuldeText = \"150\"\n"
                  "FzMulde = \"1,20\"\n");
}

} // namespace
