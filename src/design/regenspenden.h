#pragma once

namespace ruvo {

struct Programm;

// How far the rain of u and w reaches over the 18 standard durations: u and w are both 0 at
// every support after `letzteStuetze` (17 for rain up to 72 h, -1 for no rain at all);
// `luecke` is the first support before it where both are 0 (-1 for none); `nichtPositiv` the
// first support up to it where the other one is, or where u or w is below 0 (-1 for none).
struct Regenreichweite
{
    int letzteStuetze = -1;
    int luecke = -1;
    int nichtPositiv = -1;

    // A series that breaks off and goes on, has no rain at all, or a u or w of 0 or below
    // beside rain gives no table.
    bool brauchbar() const { return letzteStuetze >= 0 && luecke < 0 && nichtPositiv < 0; }
    // Rain that ends before 72 h: a governing duration at its end may lie beyond it.
    bool endetVorher() const { return brauchbar() && letzteStuetze < 17; }
    // The table index of the last duration with rain.
    int letzterIndex() const;
};
Regenreichweite RegenreichweiteErmitteln(const Programm &p);

// The design-rain table: 864 durations from 5 minutes to 72 hours with their intensities for the
// exceedance frequency `Haeufigkeit`, built from u and w of the 18 standard durations; durations
// beyond the rain's reach get none. Stops with the run-time error where a logarithm of a value
// not above 0 is needed and where the rain is not usable (see `Regenreichweite`).
void RegenspendenBerechnen(Programm &p);

// `MaxIndex` := the index of the first maximum of `Bemessungsreihe`.
void MaximumSuchen(Programm &p);

} // namespace ruvo
