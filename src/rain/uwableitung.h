#pragma once

namespace ruvo {

struct Programm;

// u and w of the 18 durations from typed rain data; each writes the numbers only, the dispatcher
// writes their texts.

// Input kind B: from `RegenhoeheT1`, `RegenhoeheT2` and `Wiederkehrzeiten`. Equal or non-positive
// return periods raise the run-time error in the first row, before anything changes.
void UWAusRegenhoehen(Programm &p);
// Input kind C: from `RegenspendeT1`, `RegenspendeT2`; fills `RegenhoeheT1`, `RegenhoeheT2` first.
void UWAusRegenspenden(Programm &p);
// Input kind A: from the six support rows (15', 60', 12h, 24h, 48h, 72h) of hN(1 a) and
// hN(100 a). Warns for every row where hN(T1) > hN(T2); ends at a numeric fault, leaving the rows
// not yet derived as they were and the row of the fault in `AbleitungAbbruchZeile`.
void KostraStuetzwerteAuswerten(Programm &p);

} // namespace ruvo
