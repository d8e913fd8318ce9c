#pragma once

namespace ruvo {

struct Programm;

// The facility sections of the design report, one per sheet. Each prints on the open page from
// `DruckWerte` and `DruckFaktorFz`, starts at Y 2950 with bold off, leaves bold off and sets
// `DruckZeileY` to the Y of its last line.
void FlaecheDrucken(Programm &p);
void MuldeDrucken(Programm &p);
void RigoleDrucken(Programm &p);
void RigMulDrucken(Programm &p);
void SchachtDrucken(Programm &p);
void BeckenDrucken(Programm &p);

} // namespace ruvo
