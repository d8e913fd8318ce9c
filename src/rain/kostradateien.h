#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace ruvo {

// Fixed columns of a line, counted from 1; a line too short gives what it has, as the old
// runtime's Mid did.
std::string_view Spalten(std::string_view zeile, int erste, int laenge);
// The columns read as a number in the regional format; a field that is no number raises the
// run-time error.
float SingleAusSpalten(std::string_view zeile, int erste, int laenge);
int16_t IntegerAusSpalten(std::string_view zeile, int erste, int laenge);
int32_t LongAusSpalten(std::string_view zeile, int erste, int laenge);

// The same without the run-time error: false when the columns hold no number of the type.
bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int16_t &wert);
bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int32_t &wert);
bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, float &wert);

namespace kostradetail {

// Up to eight columns of digits with blanks around them, the form every whole number of the grid
// files has, read eight bytes at a time; false for any other form, which the caller then reads the
// slow way.
template <int Laenge>
inline bool schlichteZiffern(const char *feld, std::size_t bisZeilenende, int32_t &wert)
{
    static_assert(Laenge >= 1 && Laenge <= 8);
    constexpr uint64_t Eins = 0x0101010101010101, Sieben = 0x7F7F7F7F7F7F7F7F;
    // Eight bytes from the field on, the first column in the lowest byte; what follows the field
    // counts as blanks. In one load where the line is long enough: bytes put together on the
    // stack would wait for each other.
    uint64_t x;
    if (bisZeilenende >= 8) {
        std::memcpy(&x, feld, 8);
    } else {
        char acht[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        std::memcpy(acht, feld, Laenge);
        std::memcpy(&x, acht, 8);
    }
    if constexpr (std::endian::native != std::endian::little)
        x = __builtin_bswap64(x);
    if constexpr (Laenge < 8) {
        constexpr uint64_t Feld = (uint64_t{1} << 8 * Laenge) - 1;
        x = (x & Feld) | (0x20 * Eins & ~Feld);
    }
    // 0x80 in every byte that is a blank, exactly.
    const uint64_t b = x ^ (0x20 * Eins);
    const uint64_t blank = ~(((b & Sieben) + Sieben) | b | Sieben) & (0x80 * Eins);
    const uint64_t zeichen = ~((blank >> 7) * 0xFF); // 0xFF in every byte that is not
    if (zeichen == 0)
        return false;
    const int vorne = std::countr_zero(zeichen) / 8, hinten = std::countl_zero(zeichen) / 8;
    if (zeichen != (~uint64_t{0} >> 8 * (vorne + hinten)) << 8 * vorne)
        return false;                             // a blank between digits
    const uint64_t z = x | ((blank >> 7) * 0x10); // blanks become zeros
    if ((z & (0xF0 * Eins)) != 0x30 * Eins || ((z + 0x06 * Eins) & (0xF0 * Eins)) != 0x30 * Eins)
        return false;
    // The zeros of the blanks behind the digits are shifted out; digits, first the highest, into
    // one number.
    uint64_t v = (z & (0x0F * Eins)) << 8 * hinten;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
    v = (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
    wert = static_cast<int32_t>(v);
    return true;
}

template <class Ganz, int Laenge>
inline bool schlicht(std::string_view zeile, int erste, Ganz &wert)
{
    const auto anfang = static_cast<std::size_t>(erste - 1);
    if (anfang + Laenge > zeile.size())
        return false;
    int32_t v;
    if (!schlichteZiffern<Laenge>(zeile.data() + anfang, zeile.size() - anfang, v))
        return false;
    if constexpr (sizeof(Ganz) < sizeof(int32_t))
        if (v > std::numeric_limits<Ganz>::max())
            return false;
    wert = static_cast<Ganz>(v);
    return true;
}

} // namespace kostradetail

// The same for columns known when compiling, the way the grid files are read: their plain whole
// numbers (digits with blanks around them) are read in place, every other form goes through the
// number module, so both give the same value.
template <int Laenge> inline bool ZahlAusSpalten(std::string_view zeile, int erste, int16_t &wert)
{
    return kostradetail::schlicht<int16_t, Laenge>(zeile, erste, wert) ||
           ZahlAusSpalten(zeile, erste, Laenge, wert);
}

template <int Laenge> inline bool ZahlAusSpalten(std::string_view zeile, int erste, int32_t &wert)
{
    return kostradetail::schlicht<int32_t, Laenge>(zeile, erste, wert) ||
           ZahlAusSpalten(zeile, erste, Laenge, wert);
}

} // namespace ruvo
