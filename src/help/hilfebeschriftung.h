#pragma once

namespace ruvo {

struct Programm;

// Lowers the indexes of the formula symbols and sets the signs for Sigma, Psi, >= and <= in the
// font "Symbol" in the rich-text labels of the help window named in `BeschriftungsFormular`.
// Any other window is left as it is.
void HilfeBeschriftungFormatieren(Programm &p);

} // namespace ruvo
