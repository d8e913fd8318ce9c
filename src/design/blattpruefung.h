#pragma once

namespace ruvo {

struct Programm;

// The plausibility check of the sheet `PruefBlatt` on the current form before it is left, saved
// or computed: no negative values, numbers where numbers belong, and the sheet's own limits.
// Every failed test shows its box and the check goes on; some also empty the field and give it
// the focus. `BlattOk` 1 when nothing failed, else 0. A run-time error (a text that is no number,
// a missing field) ends the check with the box "Ungültige Eingabedaten.".
void BlattPruefen(Programm &p);

} // namespace ruvo
