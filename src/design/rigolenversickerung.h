#pragma once

#include <cstdint>

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The trench section of the design calculation: the governing trench length for the given
// cross-section, with or without drain pipes, and the outlet area the pipes need.
void RigoleBemessen(Programm &p, Rechenwerte &r);

// What the swale-trench shares with the trench.

// The pipe diameters in m, the tests that the pipes fit into the trench and the effective
// storage coefficient `r.sRR`. `r.da` becomes metres; `diMeter` gets the inner diameter in m.
// Returns false when a test has taken the fatal exit.
bool RohreEinpassen(Programm &p, Rechenwerte &r, int16_t rohrAnzahl, float &diMeter);

// One box for two slots: a trench wider than long is better computed again with its length as
// its width.
void BreitenhinweisZeigen(Programm &p, float laenge, int erstesFach);

} // namespace ruvo
