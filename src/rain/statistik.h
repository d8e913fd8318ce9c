#pragma once

namespace ruvo {

struct Programm;

// Rain depth and intensity of the 18 durations for the return periods 0,5 to 100 years, from u
// and w, unrounded, into `StatistikRegenhoehe` and `StatistikRegenspende`.
void StandardstatistikBerechnen(Programm &p);

// Rounds the statistics table to one decimal in place and fills the statistics window `Starkreg`
// with the rain-series header and the table. Works on that window, not on the current form; a
// window not open yet is created hidden.
void StandardstatistikAnzeigen(Programm &p);

// Whether the series has duration i (0 to 17) at all: u and w both 0 mean it has no value there,
// and 0 mm would read as a rain depth.
bool DauerVorhanden(const Programm &p, int i);

// The rain-law dispatcher's hand-over for u and w that are already there: computes the statistics
// while `RegenArt` is 9 and leaves everything alone otherwise.
void RegenhoehenAusUW(Programm &p);

} // namespace ruvo
