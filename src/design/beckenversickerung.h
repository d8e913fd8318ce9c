#pragma once

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The basin section of the design calculation: the ponding depth at which the basin's volume
// holds what the design rain requires at that depth, with the basin's dimensions, inflow,
// infiltration rate and emptying time.
void BeckenBemessen(Programm &p, Rechenwerte &r);

// The basin's emptying time for n = 1, from the form's floor and slope; leaves the table built
// for n = 1 behind. False when its depth search reached the bound without an end; a step that
// fails raises the run-time error. Either way `Entleerungszeit` is 0 then.
bool EntleerungszeitBecken(Programm &p);

} // namespace ruvo
