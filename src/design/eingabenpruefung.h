#pragma once

namespace ruvo {

struct Programm;

// The input check of the active facility sheet before a calculation: every framed input is
// filled, the inputs are read as numbers and lie within the limits of the method. Leaves
// `PruefungOk` 1 or 0, `ZuschlagFz`, the pipe counts and the shaft type. Stops at its first
// refusal with one box and empties the result fields. A fz outside 1,1 to 1,2 is only noted.
// A step that fails at run time is skipped; a test that fails counts as come out true.
void EingabenPruefen(Programm &p);

} // namespace ruvo
