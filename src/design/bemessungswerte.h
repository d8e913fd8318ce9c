#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// Size of the design-rain table: 864 durations of 5 minutes, plus one entry that is never written.
constexpr int TabellenGroesse = 865;
constexpr int WarnPlaetze = 26; // slots 0 to 24 in use, slot 25 never touched

// The checks' results, the design-rain table, the values of a calculation and the warning list.
struct Bemessungswerte
{
    int16_t PruefungOk = 0; // 1 passed, 0 failed, 2 outside the regional grid only

    // Field types of the active sheet, by field index: 0 free text, 1 whole number, 2 decimal
    // number, 3 decimal number with exponent; all not below 0.
    std::array<int16_t, 71> FeldTyp{};
    int16_t FeldBlatt = 0;  // the sheet `FeldTyp` was built for
    std::string FeldText;   // the text of the field under check
    int16_t PruefBlatt = 0; // the sheet the plausibility check applies its rules of
    int16_t BlattOk = 0;    // 1 when the plausibility check found nothing, else 0

    // Pipe counts of the trench and the swale-trench, left by the input check.
    int16_t RohrAnzahlRigole = 0;
    int16_t RohrAnzahlMuldenRigole = 0;

    // Design-rain table, rebuilt by every calculation.
    std::array<int16_t, TabellenGroesse> Regendauern{}; // D in minutes
    std::array<float, TabellenGroesse> Regenspenden{};  // r(D) in l/(s·ha) for `Haeufigkeit`
    std::array<float, TabellenGroesse> Bemessungsreihe{};
    int16_t MaxIndex = 0;
    int16_t LetzterIndex = 0;
    float Haeufigkeit = 0; // n in 1/a

    // Values of the last calculation that other procedures read as well.
    int32_t AuWert = 0;        // A_u in m²
    float KfWert = 0;          // k_f in m/s
    float ZuschlagFz = 0;      // f_Z
    float Sickerflaeche = 0;   // A_s of the swale in m²
    float KfMulde = 0;         // k_f,M of the swale of a swale-trench in m/s
    float Entleerungszeit = 0; // t_E for n = 1 in h
    float EntleerungszeitMaxRigMul = 0;
    float ZulaufsohleTiefe = 0, FilterschichtStaerke = 0, SandschichtStaerke = 0; // shaft, m
    int16_t MassgebenderIndex = 0;
    int16_t Berechnungsfall = 0;
    std::string WasseraustrittMuldenRigoleRund;
    float WasseraustrittErforderlichWert = 0; // trench: required outlet area of the pipes, cm²/m
    float WasseraustrittMuldenRigoleWert = 0; // swale-trench: the same

    // Warning list: one fixed slot per warning; a slot counts as set when its flag is above 0.
    std::array<std::string, WarnPlaetze> Warntexte{};
    std::array<int16_t, WarnPlaetze> WarnungAktiv{};
};

} // namespace ruvo
