#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

// The grid files hold a line per grid cell of the country and come near the bound of the
// program's own files: they get a bound of their own.
constexpr std::uintmax_t RasterdateiHoechstgroesse = 64 * 1024 * 1024;

// Fixed columns of a line, counted from 1; a line too short gives what it has, as the old
// runtime's Mid did.
std::string_view Spalten(std::string_view zeile, int erste, int laenge);
// The columns read as a number in the regional format; a field that is no number raises the
// run-time error. The plain forms of the grid files take a short way, everything else goes
// through the number module, so both give the same value.
float SingleAusSpalten(std::string_view zeile, int erste, int laenge);
int16_t IntegerAusSpalten(std::string_view zeile, int erste, int laenge);
int32_t LongAusSpalten(std::string_view zeile, int erste, int laenge);

} // namespace ruvo
