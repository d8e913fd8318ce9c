#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every conversion between numbers and texts of the program. The regional format is fixed: the
// program refuses to start without the decimal comma, so nothing here asks the C locale (which
// QApplication switches) and everything is built on std::from_chars / std::to_chars.
//
// Failures raise platform::RuntimeError: a text that is no number TypeMismatch, a value beyond the
// target type Overflow, a pattern we do not know InvalidCall.
namespace ruvo {

// Text to number. Accepted: blanks around, an optional sign, digits with at most one decimal comma
// (",5" and "5," count), an optional exponent "E"/"e" with optional sign ("1,5E+3", "5e-4").
// A point is refused: it is not our decimal separator.
float CSng(std::string_view text);
double CDbl(std::string_view text);
// Whole numbers round halves to even ("2,5" gives 2, "3,5" gives 4) before the range check.
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// Number to number with the same rounding and range rules.
float CSng(double value);
int16_t CInt(double value);
int32_t CLng(double value);

// Whether CDbl would accept the text.
bool IstZahl(std::string_view text);
// The number a text begins with, read with a decimal point whatever the regional format: blanks
// are skipped, the first other character that belongs to no number ends it, and a text without a
// number counts as 0 ("12,5" gives 12, "0,5" gives 0).
double Val(std::string_view text);

// Number to its shortest regional text: decimal comma, no trailing zeros, no leading blank, at most
// 7 significant digits for single and 15 for double; exponent form ("1E-05", "1,5E+07") when the
// decimal exponent is below -4 or not below the number of significant digits.
std::string CStr(float value);
std::string CStr(double value);
std::string CStr(int32_t value);

// Number formatted with a pattern such as "0", "0.00", "###0.0", "##.0" or "0.00E-0": "0" is a
// digit always shown, "#" one shown only when needed, the digits after "." are the decimals,
// "E-"/"E+" start the exponent ("E-" shows only a negative sign). Shortened values round half away
// from zero, decided on the shortest decimal text of the value (2.675 gives "2,68" with "0.00").
// A result whose digits are all zero carries no minus sign. An empty pattern gives CStr.
std::string Format(double value, std::string_view muster);
// Starts from the shortest single-precision text, so 1.15f formats like "1,15".
std::string Format(float value, std::string_view muster);
std::string Format(int32_t value, std::string_view muster);
// A text that reads as a number (CDbl) is formatted as that number; any other text, the empty one
// included, comes back unchanged.
std::string Format(std::string_view text, std::string_view muster);
// Only for the start-up test of the system's separator: writes the given separator for the comma.
std::string Format(double value, std::string_view muster, char dezimaltrenner);

// Rounds half to even to the given number of decimals (0 or more), decided on the shortest decimal
// text of the value: Round(2.5, 0) = 2, Round(0.125, 2) = 0.12, Round(0.135, 2) = 0.14.
double Round(double value, int stellen);
// Likewise from the shortest single-precision text.
float Round(float value, int stellen);

// Short regional date "dd.MM.yyyy".
std::string KurzesDatum(int jahr, int monat, int tag);

} // namespace ruvo
