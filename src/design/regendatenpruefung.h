#pragma once

namespace ruvo {

struct Programm;

// Whether the project names the rain source in effect and what its rain data come from: the
// rain-source field of the current form says "aus Datei" with a rain file in effect, or names the
// Gauss-Krueger or geographic lookup in effect with its coordinates complete in fields 4 to 11.
// Rain the project does not name (a typed series, nothing chosen) is refused like no rain.
// `PruefungOk` 1 or 0; on failure one box "unvollständige Regendaten.". Only emptiness is tested.
// A run-time error (a current form without these fields) goes to the caller.
void RegendatenPruefen(Programm &p);

} // namespace ruvo
