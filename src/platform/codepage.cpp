/*
 * Converts between Unicode and Windows-1252 through one shared table, searched in one direction
 * and indexed in the other, so the two stay inverse.
 */
#include "platform/codepage.h"

#include <array>
#include <cstddef>

namespace platform::codepage {

namespace {

// Code points of 0x80 to 0x9F; the free codes keep their own number.
constexpr std::array<char32_t, 32> Codes80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

int windows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The index found gives the code: U+2122 at index 25 becomes 0x99.
    for (std::size_t i = 0; i < Codes80To9F.size(); ++i)
        if (Codes80To9F[i] == c)
            return static_cast<int>(0x80 + i);
    // U+0080 ends here too, as code 0x80 is the euro sign.
    return -1;
}

char32_t fromWindows1252(unsigned char code)
{
    // The range check keeps the index within 0 to 31.
    if (code >= 0x80 && code < 0xA0)
        return Codes80To9F[code - 0x80];
    return code;
}

} // namespace platform::codepage
