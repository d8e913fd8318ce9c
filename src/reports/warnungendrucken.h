#pragma once

namespace ruvo {

struct Programm;

// The block of warnings of the design report at `DruckZeileY`: its heading, then the text of
// every flagged slot of the warning list in slot order, 250 twips apart, or "Keine vorhanden.".
void WarnungenDrucken(Programm &p);

} // namespace ruvo
