#pragma once

namespace ruvo {

struct Programm;

// The design calculation of the facility form that is the active sheet: reads its inputs,
// sizes the facility over the design-rain table and writes results and warnings into the form.
// A step that fails is skipped; a limit of the method ends it with an error box and empty
// results.
void AnlageBemessen(Programm &p);

} // namespace ruvo
