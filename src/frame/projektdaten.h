#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// The station text of a project whose rain comes from the grid lookup.
inline constexpr const char *KostraStation = "KOSTRA-DWD-2010R";

// The basin's surcharge factor of a new project.
inline constexpr const char *FzBeckenNeu = "1,2";

// The texts of the origin of A_u (`AuHerkunftText`) for the codes 2 and 1 of `AuHerkunft`.
inline constexpr const char *AuNachFlaechenermittlung = "nach Flächenermittlung";
inline constexpr const char *AuOhneFlaechenermittlung = "ohne genaue Flächenermittlung";

// Everything the user enters for one project, as the texts typed; numbers are made from them
// only where a number is needed.
struct ProjektDaten
{
    // Project head, area, groundwater, permeability
    std::string Projektname, Projektdatum, Projektbemerkung;
    std::string AuText, GrundwasserabstandText, KfText, AuHerkunftText;
    int16_t AuHerkunft = 0; // 0 not set, 1 typed, 2 from the area sheet; not stored in the file

    // Rain source and location
    std::string RegenQuelle, Regendatei, DwdStationText;
    std::array<std::string, 2> GKKoordinatenText;
    std::array<std::string, 6> GeoKoordinatenText;
    std::string RaeumlichInterpoliert, RasterHorizontal, RasterVertikal;
    std::string MittelpunktOstWest, MittelpunktNordSued;

    // Area sheet, rows 0 to 9 (index 10 unused)
    std::array<std::string, 11> FlaechenName, FlaechenBefestigung, FlaechenAE, FlaechenPsi;
    float SummeAu = 0; // the area sheet's A_u sum, m²

    // Surface
    std::string HaeufigkeitFlaecheText, RegendauerFlaecheText;
    // Swale
    std::string SickerflaecheMuldeText, EntleerungszeitMaxMuldeText, FzMulde, HaeufigkeitMuldeText;
    // Trench
    std::string BreiteRigoleText, HoeheRigoleText, SpeicherkoeffizientRigoleText;
    std::string RohrInnendurchmesserRigoleText, RohrAussendurchmesserRigoleText, FzRigole;
    std::string HaeufigkeitRigoleText, RohrAnzahlRigoleText, WasseraustrittErforderlich;
    // Swale-trench
    std::string SickerflaecheRigMulText, BreiteRigMulText, HoeheRigMulText;
    std::string SpeicherkoeffizientRigMulText, KfMuldeRigMulText, FzRigMul;
    std::string RohrInnendurchmesserRigMulText, RohrAussendurchmesserRigMulText;
    std::string DrosselabflussRigMulText, EntleerungszeitMaxRigMulText;
    std::string HaeufigkeitMuldeRigMulText, HaeufigkeitRigoleRigMulText, ReserveRigMulText;
    std::string RohrAnzahlRigMulText;
    std::string WasseraustrittMuldenRigole;
    // Shaft
    std::string SchachtartText = "Schacht Typ A";
    std::string InnendurchmesserSchachtText, AussendurchmesserSchachtText, ZulaufsohleText;
    std::string FilterschichtText, SandschichtText, KfFilterText, FzSchacht, HaeufigkeitSchachtText;
    // Basin
    std::string BeckenartText = "Ja, Beckensohle ist 100 % durchlässig";
    std::string EntleerungszeitMaxBeckenText, SohlenlaengeBeckenText, SohlenbreiteBeckenText;
    std::string BoeschungBeckenText, HaeufigkeitBeckenText, FzBecken;

    // Project file state
    std::string ProjektDatei, ProjektKurzname;
};

struct Programm;

// Empties the project data for a new project or a new rain entry. Keeps the A_u origin code,
// the shaft and basin types, the last paths and the rain series.
void ProjektdatenLeeren(Programm &p);

} // namespace ruvo
