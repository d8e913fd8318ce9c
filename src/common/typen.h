#pragma once

#include <array>
#include <cstdint>

// Values shared by the whole program.
namespace ruvo {

// Sheets (`AktivesBlatt`); 1 to 6 in the order of the menu "Versickerungsart".
constexpr int16_t BlattProjektformular = 0;
constexpr int16_t BlattFlaeche = 1;
constexpr int16_t BlattMulde = 2;
constexpr int16_t BlattRigole = 3;
constexpr int16_t BlattRigMul = 4;
constexpr int16_t BlattSchacht = 5;
constexpr int16_t BlattBecken = 6;
constexpr int16_t BlattFlaechenblatt = 10;

// Rain kinds (`RegenArt`, `RegenArtAktiv`).
constexpr int16_t RegenArtKeine = 0;
constexpr int16_t RegenArtKostra = 1;       // KOSTRA support values
constexpr int16_t RegenArtHoehen = 2;       // local rain depths
constexpr int16_t RegenArtSpenden = 3;      // local rain intensities
constexpr int16_t RegenArtUW = 4;           // u and w
constexpr int16_t RegenArtDatei = 5;        // rain file
constexpr int16_t RegenArtGaussKrueger = 6; // grid lookup by Gauss-Krueger coordinates
constexpr int16_t RegenArtGeographisch = 7; // grid lookup by geographic coordinates
constexpr int16_t RegenArtStatistik = 9;    // only in `RegenArt`, while the statistics run
constexpr int16_t RegenArtUnbestimmt = -1;  // only in `RegenArtAktiv`, nothing chosen since start

// The 18 standard rain durations in minutes.
constexpr std::array<int16_t, 18> DauerMinuten = {5,   10,  15,  20,  30,  45,   60,   90,   120,
                                                  180, 240, 360, 540, 720, 1080, 1440, 2880, 4320};

// Message box styles and answers.
constexpr int16_t StilFehler = 16;  // stop icon, OK
constexpr int16_t StilWarnung = 48; // exclamation icon, OK
constexpr int16_t StilFrage = 36;   // question icon, Yes and No
constexpr int16_t StilHinweis = 48; // exclamation icon, OK
// Added to a style: the second button is the default.
constexpr int16_t ZweiteSchaltflaecheVorgabe = 256;
constexpr int16_t AntwortOk = 1;
constexpr int16_t AntwortJa = 6;
constexpr int16_t AntwortNein = 7;

// Colours as 0x00BBGGRR.
using Farbe = uint32_t;
constexpr Farbe RGB(int r, int g, int b)
{
    return static_cast<Farbe>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Farbe FarbeBlau = RGB(0, 0, 255);
constexpr Farbe FarbeWeiss = RGB(255, 255, 255);
constexpr Farbe FarbeSchwarz = RGB(0, 0, 0);
constexpr Farbe FarbeGrau = RGB(192, 192, 192);

} // namespace ruvo
