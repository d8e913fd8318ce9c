#pragma once

#include <cstdint>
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

// The same without the run-time error: false when the columns hold no number of the type. The
// plain whole numbers of the grid files (blanks, digits, blanks) are read in place, every other
// form goes through the number module, so both give the same value.
bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, float &wert);

namespace kostradetail {

bool ganzzahlDurchZahlen(std::string_view zeile, int erste, int laenge, int16_t &wert);
bool ganzzahlDurchZahlen(std::string_view zeile, int erste, int laenge, int32_t &wert);

// The plain form with fewer digits than the type could overflow with; false for any other.
template <class Ganz, int Stellen>
inline bool schlicht(std::string_view zeile, int erste, int laenge, Ganz &wert)
{
    const auto anfang = static_cast<std::size_t>(erste - 1);
    if (anfang + static_cast<std::size_t>(laenge) > zeile.size())
        return false;
    const char *z = zeile.data() + anfang;
    const char *const ende = z + laenge;
    while (z < ende && *z == ' ')
        ++z;
    const char *const ziffern = z;
    int32_t v = 0;
    while (z < ende && static_cast<unsigned char>(*z - '0') < 10 && z - ziffern < Stellen)
        v = v * 10 + (*z++ - '0');
    if (z == ziffern)
        return false;
    while (z < ende && *z == ' ')
        ++z;
    if (z != ende)
        return false;
    wert = static_cast<Ganz>(v);
    return true;
}

} // namespace kostradetail

inline bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int16_t &wert)
{
    return kostradetail::schlicht<int16_t, 4>(zeile, erste, laenge, wert) ||
           kostradetail::ganzzahlDurchZahlen(zeile, erste, laenge, wert);
}

inline bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int32_t &wert)
{
    return kostradetail::schlicht<int32_t, 9>(zeile, erste, laenge, wert) ||
           kostradetail::ganzzahlDurchZahlen(zeile, erste, laenge, wert);
}

} // namespace ruvo
