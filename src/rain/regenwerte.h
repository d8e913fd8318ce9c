#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ruvo {

// The rain series being worked on, its u and w, the site coordinates and the grid lookup.
struct Regenwerte
{
    int16_t RegenArt = 0;
    int16_t RegenArtAktiv = -1;
    // u and w of the 18 standard durations, in single precision.
    std::array<float, 18> ParameterU{};
    std::array<float, 18> ParameterW{};

    // Rain law: u and w as texts, return periods T1 and T2 in years, depths and intensities of
    // the 18 durations for T1 and T2.
    std::array<std::string, 18> KostraUText, KostraWText;
    std::array<float, 2> Wiederkehrzeiten{};
    std::array<float, 18> RegenhoeheT1{}, RegenhoeheT2{};
    std::array<std::string, 18> RegenhoeheT1Text, RegenhoeheT2Text;
    std::array<float, 18> RegenspendeT1{}, RegenspendeT2{};
    std::array<std::string, 18> RegenspendeT1Text, RegenspendeT2Text;
    // Grid cell numbers of the rain series, as texts with a leading blank.
    std::string RegenRasterHorizontal, RegenRasterVertikal;

    // Rain-series header, as a rain file carries it. The kind letter of the series being entered
    // ("A" to "D") is written; the one found in a file is read into `RegenArtDatei`. T1 and T2 as
    // read from a file, and as typed on the rain-entry form.
    std::string RegenStationsname, RegenDatum, RegenKennung, RegenBemerkung;
    std::string RegenArtBuchstabe, RegenArtDatei;
    std::array<std::string, 2> WiederkehrzeitenDatei, WiederkehrzeitenText;
    // The row (1 to 18) at which the derivation of u and w from KOSTRA support values stopped;
    // 0 when it reached its end.
    int16_t AbleitungAbbruchZeile = 0;

    // The rain file last opened on the rain-entry form (empty `Datei`: none) in its kind: its
    // lines as they stood, the lines "Speichern" would have written right after, the form's
    // return periods and cells as shown, and u and w as read. What is unchanged at "Speichern"
    // is written as it was read, so that an unchanged file comes back byte for byte.
    struct Dateistand
    {
        std::string Datei;
        int16_t Art = 0;
        std::vector<std::string> Zeilen, Geschrieben;
        std::array<std::string, 2> Wiederkehrzeiten;
        std::array<std::string, 18> Links, Rechts;
        std::array<float, 18> U{}, W{};
        std::array<std::string, 18> UText, WText;
    } Gelesen;

    // Rain entry: the texts the rain-entry form leaves behind at "Zurück" and whether the rain
    // menu shows them again; where the identifier stands on that form; which value the entry
    // check tests (1 a field, 2 the left, 3 the right value column).
    int16_t DatenBehalten = 0;
    std::array<std::string, 51> GemerkteFelder;
    std::array<std::string, 18> GemerkteSpalteH, GemerkteSpalteR;
    // What the kept series holds beside the form's texts: the grid numbers (on the form in kind
    // A only) and the interpolation flag.
    std::string GemerktesRasterHorizontal, GemerktesRasterVertikal, GemerktesInterpoliert;
    int16_t KennungFeld = 0;
    int16_t PruefFeldArt = 0;

    // The site as typed: Rechtswert and Hochwert in metres; east longitude and north latitude in
    // degrees, minutes and seconds.
    std::array<int32_t, 2> GKKoordinaten{};
    std::array<int16_t, 6> GeoKoordinaten{};

    // Coordinate conversion: the site, first as typed, then in the grid system.
    int32_t PunktRechtswert = 0, PunktHochwert = 0;
    double PunktLaenge = 0, PunktBreite = 0; // decimal degrees
    float Rho = 0, ExzentrizitaetQuadrat = 0, Polkruemmungsradius = 0;

    // Grid lookup.
    int16_t RasterfeldIndex = 0; // line of the found cell: from 0 regional, from 1 national
    float MittelpunktRechtswert = 0, MittelpunktHochwert = 0;
    float AbweichungRechtswert = 0, AbweichungHochwert = 0; // site minus centre
    float KleinsterAbstand = 0;
    int16_t ImBundesraster = 0;
    int16_t GefundeneSpalte = 0, GefundeneZeile = 0;
    int16_t RasterSpalte = 0, RasterZeile = 0;
    int16_t RegenInterpolation = 0; // 1 ja, 0 nein, -1 not chosen
    // The grid file that the last search or reading of u and w found damaged, else empty.
    std::string KostraDateiBeschaedigt;

    // Standard statistics: n in 1/a of the eight columns (the ninth stays 0), and rain depth hN in
    // mm and intensity rN in l/(s*ha) per column c (0 to 8) and duration i (0 to 18); only c 0 to 7
    // and i 0 to 17 are used.
    std::array<float, 9> StatistikHaeufigkeit{};
    std::array<std::array<double, 19>, 9> StatistikRegenhoehe{}, StatistikRegenspende{};
};

} // namespace ruvo
