#pragma once

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The swale section of the design calculation: the governing swale volume for the given
// infiltration area, its ponding depth and emptying time.
void MuldeBemessen(Programm &p, Rechenwerte &r);

// The emptying time of the swale (sheet 2) or of the swale of a swale-trench (sheet 4) for
// n = 1; leaves the table built for n = 1 behind.
void EntleerungszeitMulde(Programm &p);

} // namespace ruvo
