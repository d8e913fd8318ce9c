#pragma once

#include <string>

namespace ruvo {

// What the printouts keep between them.
struct Druckzustand
{
    // Device name of the printer that was current before the last print dialog; the printout
    // makes it the default printer again when it is done.
    std::string StandardDrucker;
};

} // namespace ruvo
