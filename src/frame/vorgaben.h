#pragma once

#include "common/typen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// Constants and start values set by the start-up. They carry their start values from the outset,
// so that a program made without the start-up (as in most tests) reads the same titles, styles and
// tables; the start-up sets them again.
struct Vorgaben
{
    // Message titles and styles. `TitelHinweis` has no style of its own: each caller picks one.
    std::string TitelFehler = "Fehler";
    std::string TitelWarnung = "Warnung";
    std::string TitelFrage = "Frage";
    std::string TitelHinweis = "Hinweis";
    int16_t StilFehler = ruvo::StilFehler;
    int16_t StilWarnung = ruvo::StilWarnung;
    int16_t StilFrage = ruvo::StilFrage;

    // Printed in the title line of every printout.
    std::string VersionText = "Version 01/2018";

    // Range of the return periods of the rain statistics, in years.
    float WiederkehrzeitMin = 0.5f;
    float WiederkehrzeitMax = 100.0f;

    // Whether a rain entry has unsaved changes.
    int16_t DatenGeaendert = 0;

    // The 18 standard durations in minutes and their row labels at indexes 0 to 17; index 18 stays
    // 0 and empty.
    std::array<int16_t, 19> DauerMinuten = [] {
        std::array<int16_t, 19> minuten{};
        for (std::size_t i = 0; i < ruvo::DauerMinuten.size(); ++i)
            minuten[i] = ruvo::DauerMinuten[i];
        return minuten;
    }();
    std::array<std::string, 19> DauerTexte = {
        "    5'", "  10'", "  15'", "  20'", "  30'", "  45'", "  60'", "  90'", "  2h", "  3h",
        "  4h",   "  6h",  "  9h",  " 12h",  " 18h",  " 24h",  " 48h",  " 72h",  ""};
    // The label of duration k as a message names it: without its leading blanks (60', 12h).
    std::string Dauer(std::size_t k) const
    {
        const std::string &text = DauerTexte.at(k);
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    }

    Farbe FarbeBlau = ruvo::FarbeBlau;       // back colour of the highlighted picker entry
    Farbe FarbeWeiss = ruvo::FarbeWeiss;     // normal back colour of picker and area-sheet fields
    Farbe FarbeSchwarz = ruvo::FarbeSchwarz; // normal text colour of the picker fields
    Farbe FarbeGrau = ruvo::FarbeGrau;       // the disabled half of the runoff-coefficient picker

    // Character offset of a subscript in twips; the label formatters set it each time they start.
    int32_t TiefstellVersatz = 0;

    // The six grid files, in the data folder's sub-folder "Qen".
    std::string RasterRegionalMt, RasterRegionalGt, RasterBundMt, RasterBundGt;
    std::string ParameterDateiU, ParameterDateiW;

    // The project file dialogs: the last paths (the two lines of the settings file) and the texts
    // set per sheet.
    std::string LetzterProjektpfad, LetzterRegenpfad;
    std::string DateiName; // the file name offered by the save dialogs
    std::string ProjektEndung = ".vrs";
    std::string DateiMuster, DateiFilter, OeffnenTitel, SpeichernTitel;
    int16_t ProjektGeladen = 0; // 1 once the open dialog's file was read

    // Given to every empty surcharge factor on activation: "1,2" once the project form's
    // "Versickerungsart" has been used, empty before.
    std::string FzVorgabe;
};

} // namespace ruvo
