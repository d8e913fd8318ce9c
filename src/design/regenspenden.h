#pragma once

namespace ruvo {

struct Programm;

// The design-rain table: 864 durations from 5 minutes to 72 hours with their intensities for the
// exceedance frequency `Haeufigkeit`, built from u and w of the 18 standard durations. Stops with
// the run-time error where a logarithm of a value not above 0 is needed.
void RegenspendenBerechnen(Programm &p);

// `MaxIndex` := the index of the first maximum of `Bemessungsreihe`.
void MaximumSuchen(Programm &p);

} // namespace ruvo
