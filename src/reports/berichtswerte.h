#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// What the design report prints from, kept from one report to the next.
struct Berichtswerte
{
    int16_t LinkerRand = 0; // left margin in twips; every column is a multiple of it
    // The field texts of the facility form; an element the sheet does not copy keeps the text of
    // an earlier report.
    std::array<std::string, 51> DruckWerte{};
    std::string DruckFaktorFz; // the surface form has no surcharge factor and leaves it alone
    int16_t DruckZeileY = 0;   // Y of the last line of the facility section
};

} // namespace ruvo
