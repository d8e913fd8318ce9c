/*
 * Cuts fixed columns out of a text line and hands them to the number conversions, either letting
 * the run-time error through or turning it into false. All readers share Spalten, so they treat
 * short lines alike.
 */
#include "rain/kostradateien.h"

#include "common/zahlen.h"
#include "platform/runtime_error.h"

namespace ruvo {

namespace {

template <class Ganz> bool durchZahlen(std::string_view zeile, int erste, int laenge, Ganz &wert)
{
    // A conversion that fails throws before the assignment, so with false as the answer wert keeps
    // its old value.
    try {
        if constexpr (sizeof(Ganz) == 2)
            wert = IntegerAusSpalten(zeile, erste, laenge);
        else
            wert = LongAusSpalten(zeile, erste, laenge);
        return true;
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

} // namespace

std::string_view Spalten(std::string_view zeile, int erste, int laenge)
{
    const auto anfang = static_cast<std::size_t>(erste - 1);
    // Without this test substr would throw std::out_of_range for a start beyond the end. From "ab
    // 12", column 4 with length 5 gives "12".
    if (anfang >= zeile.size())
        return {};
    return zeile.substr(anfang, static_cast<std::size_t>(laenge));
}

float SingleAusSpalten(std::string_view zeile, int erste, int laenge)
{
    return CSng(Spalten(zeile, erste, laenge));
}

int32_t LongAusSpalten(std::string_view zeile, int erste, int laenge)
{
    return CLng(Spalten(zeile, erste, laenge));
}

int16_t IntegerAusSpalten(std::string_view zeile, int erste, int laenge)
{
    return CInt(Spalten(zeile, erste, laenge));
}

bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int16_t &wert)
{
    return durchZahlen(zeile, erste, laenge, wert);
}

bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, int32_t &wert)
{
    return durchZahlen(zeile, erste, laenge, wert);
}

bool ZahlAusSpalten(std::string_view zeile, int erste, int laenge, float &wert)
{
    try {
        wert = CSng(Spalten(zeile, erste, laenge));
        return true;
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

} // namespace ruvo
