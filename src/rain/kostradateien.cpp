#include "rain/kostradateien.h"

#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ruvo {

namespace {

std::string_view ohneBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool nurZiffern(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "-12,345" and the like: the value from_chars gives is the correctly rounded one, as CSng's.
bool schnellLesen(std::string_view text, float &wert)
{
    char puffer[24];
    if (text.empty() || text.size() >= sizeof puffer)
        return false;
    std::size_t n = 0, ziffern = 0;
    bool komma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            puffer[n++] = c;
            ++ziffern;
        } else if (c == ',' && !komma) {
            puffer[n++] = '.';
            komma = true;
        } else if (c == '-' && i == 0) {
            puffer[n++] = c;
        } else {
            return false;
        }
    }
    if (ziffern == 0 || ziffern > 9)
        return false;
    const auto r = std::from_chars(puffer, puffer + n, wert);
    return r.ec == std::errc() && r.ptr == puffer + n;
}

} // namespace

std::string KostraDatei(Programm &p, std::string_view name)
{
    return p.desktop.services().folders.path(platform::SpecialFolder::CommonProgramFiles) +
           "/Qen/" + std::string(name);
}

KostraLeser::KostraLeser(const std::filesystem::path &pfad)
{
    std::error_code fehler;
    if (pfad.empty() || std::filesystem::is_directory(pfad, fehler))
        throw platform::RuntimeError(platform::RuntimeError::FileNotFound);
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei)
        throw platform::RuntimeError(platform::RuntimeError::FileNotFound);
    const std::streamoff groesse = datei.tellg();
    if (groesse < 0)
        throw platform::RuntimeError(platform::RuntimeError::FileNotFound);
    inhalt_.resize(static_cast<std::size_t>(groesse));
    datei.seekg(0);
    if (!datei.read(inhalt_.data(), groesse))
        throw platform::RuntimeError(platform::RuntimeError::FileNotFound);
}

std::string_view KostraLeser::ZeileLesen()
{
    if (Ende())
        throw platform::RuntimeError(platform::RuntimeError::InputPastEnd);
    const std::size_t anfang = position_;
    const char *daten = inhalt_.data();
    // The next LF is kept, so that a file of lone CRs is not searched to its end for every line.
    if (naechstesLf_ == std::string::npos || naechstesLf_ < anfang) {
        const void *lf = std::memchr(daten + anfang, '\n', inhalt_.size() - anfang);
        naechstesLf_ =
            lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - daten) : inhalt_.size();
    }
    const std::size_t bisLf = naechstesLf_;
    const void *cr = std::memchr(daten + anfang, '\r', bisLf - anfang);
    const std::size_t ende =
        cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - daten) : bisLf;
    position_ = ende;
    if (position_ < inhalt_.size())
        position_ += inhalt_[position_] == '\r' && position_ + 1 < inhalt_.size() &&
                             inhalt_[position_ + 1] == '\n'
                         ? 2
                         : 1;
    return std::string_view(inhalt_).substr(anfang, ende - anfang);
}

std::string_view Spalten(std::string_view zeile, int erste, int laenge)
{
    const auto anfang = static_cast<std::size_t>(erste - 1);
    if (anfang >= zeile.size())
        return {};
    return zeile.substr(anfang, static_cast<std::size_t>(laenge));
}

float SingleAusSpalten(std::string_view zeile, int erste, int laenge)
{
    const std::string_view feld = Spalten(zeile, erste, laenge);
    float wert = 0;
    if (schnellLesen(ohneBlanks(feld), wert))
        return wert;
    return CSng(feld);
}

int32_t LongAusSpalten(std::string_view zeile, int erste, int laenge)
{
    const std::string_view feld = Spalten(zeile, erste, laenge);
    const std::string_view ziffern = ohneBlanks(feld);
    if (nurZiffern(ziffern)) {
        int32_t wert = 0;
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
        return wert;
    }
    return CLng(feld);
}

int16_t IntegerAusSpalten(std::string_view zeile, int erste, int laenge)
{
    const std::string_view feld = Spalten(zeile, erste, laenge);
    const std::string_view ziffern = ohneBlanks(feld);
    if (nurZiffern(ziffern) && ziffern.size() <= 4) {
        int16_t wert = 0;
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
        return wert;
    }
    return CInt(feld);
}

} // namespace ruvo
