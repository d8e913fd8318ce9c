#pragma once

namespace ruvo {

struct Programm;

// u and w of the regional cell on line `RasterfeldIndex` of the parameter files into `ParameterU`
// and `ParameterW`; with `RegenInterpolation` 1 mixed bilinearly with the three neighbours towards
// the site (a neighbour missing from the files drops out, the others are scaled up). Sets
// `RasterSpalte`, `RasterZeile`, and last `GefundeneSpalte`, `GefundeneZeile`. Ends quietly at a
// fault; what it had set until then stays.
void RasterwerteLesen(Programm &p);

} // namespace ruvo
