#pragma once

namespace ruvo {

struct Programm;

// Whether the rain source in effect names what its rain data come from: a rain file, or complete
// Gauss-Krueger or geographic coordinates in fields 4 to 11 of the current form. `PruefungOk` 1
// or 0; on failure one box "unvollständige Regendaten.". Only emptiness is tested. A run-time
// error (a current form without these fields) goes to the caller.
void RegendatenPruefen(Programm &p);

} // namespace ruvo
