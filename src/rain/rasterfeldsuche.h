#pragma once

namespace ruvo {

struct Programm;

// Finding the grid cell of the site (`PunktRechtswert`, `PunktHochwert`, already in the grid
// system): the nearest cell centre closer than 10 000 m wins, of equal ones the first in the file.
// Each search reads its centre file and its corner file once, into the kept buffers of
// `rasterdateien`, and checks every line: both files there, every centre line with its cell
// numbers and coordinates, every corner line complete and of the same cell, both of one length.
// Damaged files leave the name of the first one in `KostraDateiBeschaedigt` (else it is empty),
// the result flag 0 and the previous cell.

// Regional grid: `PruefungOk` 1 on a hit, else 0; `RasterfeldIndex` counts lines from 0. Keeps
// the cell numbers of every centre line for `RasterwerteLesen`.
void RasterfeldSuchenRegional(Programm &p);
// National grid: `ImBundesraster` 1 on a hit, else 0; `RasterfeldIndex` counts lines from 1, and
// the hit also sets `GefundeneSpalte` and `GefundeneZeile`.
void RasterfeldSuchenBund(Programm &p);

// `MittelpunktOstWest` and `MittelpunktNordSued`: where the found centre lies seen from the site.
void MittelpunktLageText(Programm &p);

} // namespace ruvo
