#pragma once

namespace ruvo {

struct Programm;

// Finding the grid cell of the site (`PunktRechtswert`, `PunktHochwert`, already in the grid
// system): the nearest cell centre closer than 10 000 m wins, of equal ones the first in the file.
// Each search reads its centre file and its corner file to their end and ends quietly at a fault
// (a missing file, a field that is no number, a corner file shorter than its centre file).

// Regional grid: `PruefungOk` 1 on a hit, else 0; `RasterfeldIndex` counts lines from 0.
void RasterfeldSuchenRegional(Programm &p);
// National grid: `ImBundesraster` 1 on a hit, else 0; `RasterfeldIndex` counts lines from 1, and
// the hit also sets `GefundeneSpalte` and `GefundeneZeile`.
void RasterfeldSuchenBund(Programm &p);

// `MittelpunktOstWest` and `MittelpunktNordSued`: where the found centre lies seen from the site.
void MittelpunktLageText(Programm &p);

} // namespace ruvo
