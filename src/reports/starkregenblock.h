#pragma once

namespace ruvo {

struct Programm;
class Berichtsseite;

// The heavy-rain block of every facility section: the rain source, station, interpolation,
// coordinates, grid cell and where the cell's centre lies. The heading stands at y0, the lines
// from y0 + 300 + versatz on, 250 twips apart. Station and coordinates come from the copied field
// texts, the rest from the project's rain data.
void StarkregenblockDrucken(Programm &p, Berichtsseite &s, int y0, int versatz = 0);

} // namespace ruvo
