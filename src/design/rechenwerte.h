#pragma once

#include <cstdint>

namespace ruvo {

// The working values of one design calculation that no other procedure reads. A calculation
// starts them at 0; a step that fails leaves its value as it was.
struct Rechenwerte
{
    float Pi = 0;
    float hGW = 0;                       // distance from ground level to groundwater, m
    int16_t D = 0;                       // design rain duration, min
    float tEmax = 0;                     // maximum emptying time, h
    float b = 0, h = 0, sR = 0, sRR = 0; // trench width, height, storage coefficients
    int16_t di = 0;                      // drain pipe inner diameter, mm
    float da = 0;                        // drain pipe outer diameter, mm
    float nM = 0, nR = 0;                // exceedance frequencies of swale and trench, 1/a
    float kfR = 0;                       // permeability under the swale-trench, m/s
    float qDr = 0;                       // throttled outflow, l/(s·ha)
    float kfF = 0;                       // permeability of the shaft's filter layer, m/s
    float ri = 0, ra = 0, ASch = 0;      // shaft radii in m, inner cross-section in m²
    float L = 0, B = 0, m = 0;           // basin floor length, width, side slope
    double Qzu = 0, Qs = 0;              // inflow and infiltration rate, m³/s and then l/s
    float AuAs = 0;                      // area loading A_u/A_s
};

} // namespace ruvo
