#pragma once

namespace ruvo {

struct Programm;

// Takes the typed coordinates and the interpolation choice from the project form, runs the grid
// lookup when both are complete and shows the centre texts; a failing statement is skipped.
void KoordinatenAuswerten(Programm &p);

} // namespace ruvo
