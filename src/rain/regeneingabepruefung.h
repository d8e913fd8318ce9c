#pragma once

namespace ruvo {

struct Programm;

// Tests the value of the rain-entry form named by `AktFeld` and `PruefFeldArt` (1 a field, 2 a
// cell of the left, 3 of the right value column): whole numbers of 0 or more in the grid-number
// fields 14 and 15, numbers of 0 or more in the return periods 9 and 10 and in every cell. A
// refused value is reported, emptied and gets the focus back. Nothing while `AktFeld` is 1000.
void RegenFeldPruefen(Programm &p);

// Warns about return periods outside the range of the rain statistics or in the wrong order
// (kinds A to C). Never stops anything.
void WiederkehrzeitPruefen(Programm &p);

// Tests the whole series just read from the current form before it is saved or turned into the
// statistics: two different return periods, cells that read as numbers, rows with both values
// and no 0 up to the last row with rain, the value for the longer return period not below the one
// for the shorter, the six KOSTRA support rows complete. Reports the first fault; result in
// `PruefungOk`.
void RegeneingabePruefen(Programm &p);

} // namespace ruvo
