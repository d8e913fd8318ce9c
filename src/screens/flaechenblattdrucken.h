#pragma once

namespace ruvo {

struct Programm;

// Prints the area sheet on one page: the project head, the ten rows as typed with their computed
// A_u and the two sums. Uses the sheet's own print dialog; any failure, Cancel in the dialog
// included, ends it quietly.
void FlaechenblattDrucken(Programm &p);

} // namespace ruvo
