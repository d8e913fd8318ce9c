#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

struct Programm;

// The rain kind that the text of a rain-source field names: "aus Datei" 5, "Gauß-Krüger Koord."
// 6, "Geograf. Koord." 7, anything else 0.
int16_t RegenArtAusQuelle(const std::string &quelle);

// Rain kind from the rain-source field (`RegenQuelleFeld`) of the current form, as
// `RegenArtAusQuelle` reads it. A kind 5 to 7 becomes the kind in effect; the location fields and
// the interpolation buttons are then enabled for the kind in effect. `PruefungOk` is left at 1. A
// statement that fails is skipped.
void RegenArtErmitteln(Programm &p);

// Enables the station and coordinate fields of the current facility form by the rain kind, then
// frames every enabled field 0 to `LetztesFeld` and unframes every disabled one. A statement that
// fails is skipped.
void OrtsfelderFreigeben(Programm &p);

} // namespace ruvo
