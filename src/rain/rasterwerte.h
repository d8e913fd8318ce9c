#pragma once

namespace ruvo {

struct Programm;

// u and w of the regional cell on line `RasterfeldIndex` of the parameter files into `ParameterU`
// and `ParameterW`; with `RegenInterpolation` 1 mixed bilinearly with the three neighbours towards
// the site (a neighbour missing from the files drops out, the others are scaled up). Sets
// `RasterSpalte`, `RasterZeile`, and last `GefundeneSpalte`, `GefundeneZeile`.
//
// Follows the regional search of the same lookup, whose cell numbers of the centre lines it
// needs: a parameter line belongs to its centre line only when it names the same cell. Each
// parameter file is read once; every line's cell numbers are checked, u and w are converted only
// on the lines used. Returns false, and changes none of the values above, when a file is missing,
// of another length than the centre file, or has a line that does not parse or names another
// cell (its name then in `KostraDateiBeschaedigt`), or when the site has no weight left for the
// mix.
bool RasterwerteLesen(Programm &p);

} // namespace ruvo
