#pragma once

namespace ruvo {

struct Programm;

// Shows the current form: formats its rich-text labels, shows it (a picker modal, returning when
// it has closed), puts it at the main window's top left corner and brings it to the front. A step
// that fails is skipped.
void FormularZeigen(Programm &p);

// Lowers the subscripts of the formula symbols and sets the Psi in the font "Symbol" in the labels
// of `BeschriftungsFormular`. A label the form lacks ends the formatting of that form.
void BeschriftungFormatieren(Programm &p);

} // namespace ruvo
