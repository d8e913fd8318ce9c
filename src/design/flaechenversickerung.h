#pragma once

namespace ruvo {

struct Programm;
struct Rechenwerte;

// The surface section of the design calculation: the infiltration area for the entered design
// rain duration.
void FlaecheBemessen(Programm &p, Rechenwerte &r);

} // namespace ruvo
