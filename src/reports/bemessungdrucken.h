#pragma once

namespace ruvo {

struct Programm;

// Prints the one-page design report of the current facility form (sheets 1 to 6): the header,
// the facility section, the warnings. Cancel in the print dialog or any run-time error ends it
// quietly; what was drawn then stays pending until the next printout.
void BemessungDrucken(Programm &p);

} // namespace ruvo
