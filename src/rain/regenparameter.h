#pragma once

namespace ruvo {

struct Programm;

// Derives u and w of the 18 durations for the committed rain kind `RegenArtAktiv`. For the
// coordinate kinds 6 and 7 it converts the site, looks up its grid cell (regional, then national),
// reads u and w of a regional cell, sets `PruefungOk` (1 regional, 2 national only, 0 outside) and
// writes the grid fields 4 to 14, 19 and 20 of the current form. A damaged grid file ends the
// lookup with `PruefungOk` 0, one message naming the file, fields 12, 13, 19 and 20 empty and u
// and w as they were. On every path it ends by writing
// `KostraUText` and `KostraWText` from the numbers, rounded to three decimals.
void RegenParameterBerechnen(Programm &p);

} // namespace ruvo
