#include "rain/kostradateien.h"

#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ruvo {


std::string_view Spalten(std::string_view zeile, int erste, int laenge)
{
    const auto anfang = static_cast<std::size_t>(erste - 1);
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

} // namespace ruvo
