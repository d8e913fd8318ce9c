#pragma once

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The swale-trench section of the design calculation: the swale's volume and ponding depth for
// its own exceedance frequency, then the length of the trench beneath it for the trench's, with
// what the swale holds taken off the trench's load. Asks whether a trench is wanted when the
// soils would manage without one.
void MuldenRigoleBemessen(Programm &p, Rechenwerte &r);

} // namespace ruvo
