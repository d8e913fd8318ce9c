#pragma once

#include "platform/design.h"

#include <string>

namespace ruvo {

// The parts every help window is made of: a white top-level window without a control box, its
// button "Schließen", plain and rich-text labels in the help fonts, bullets, rules and links.
platform::FormDesign HilfeFenster(std::string name, std::string titel, int breite, int hoehe);
platform::ControlDesign HilfeSchliessen(int left, int top);
// A plain label `Txt` in "MS Sans Serif" 9.75 pt, word-wrapped.
platform::ControlDesign HilfeText(int index, int left, int top, int width, int height,
                                  std::string text);
// A rich-text label in "MS Sans Serif" 10 pt; its stored text keeps the formula letters.
platform::ControlDesign HilfeFormel(std::string name, int left, int top, int width, int height,
                                    std::string text);
// A small filled black circle in front of a bullet line.
platform::ControlDesign HilfePunkt(int index, int left, int top, int groesse);
platform::ControlDesign HilfeLinie(int index, int x1, int y1, int x2, int y2);
// A link label `Merkblattlink`: the address as its caption, blue and underlined on white, with the
// pointing hand over it.
platform::ControlDesign HilfeVerweis(int index, int left, int top, int width, int height,
                                     std::string adresse, float punkt);

} // namespace ruvo
