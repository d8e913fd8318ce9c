#pragma once

namespace ruvo {

struct Programm;

// The sums of the area sheet `Flächenblatt`; the project form calls them when it opens the sheet.

// Sums the A_E column into `SummeAE` and shows it in field 53. Ends quietly at a failure; the
// field then keeps its text.
void SummeAEAnzeigen(Programm &p);

// A_u,i = A_E,i · Psi_m,i for every row, shown in fields 43 to 52, and their sum `SummeAu` in
// field 54. A row without A_E or without Psi counts 0 and shows no A_u. A failing statement is
// skipped.
void FlaechenblattSummieren(Programm &p);

} // namespace ruvo
