#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// One grid file read whole into a buffer that the next lookup reads the file into again: nothing
// is cached, only the memory is kept. The lines are taken in place: a line ends at LF, with a CR
// before it; a file without any LF is split at CR, as the program's text reader does. A CR
// elsewhere stays in its line, where a column that is read refuses it. The grid files hold plain
// ASCII, so no line needs a code-page conversion: a byte beyond ASCII in a column that is read
// is no digit either.
class Rasterdatei
{
public:
    // False when the file is missing, no regular file, larger than any grid file or unreadable.
    bool Lesen(const std::string &pfad);
    const std::string &Pfad() const { return pfad_; }

    // The next line without its line end; false after the last one.
    bool Zeile(std::string_view &zeile)
    {
        if (position_ >= groesse_)
            return false;
        const char *d = inhalt_.data();
        const std::size_t anfang = position_;
        if (zeilenlaenge_ > 0) {
            position_ += zeilenlaenge_;
            const std::size_t ende = position_ - (d[position_ - 2] == '\r' ? 2 : 1);
            zeile = std::string_view(d + anfang, ende - anfang);
            return true;
        }
        if (nurCr_)
            return nurCrZeile(zeile);
        const void *lf = std::memchr(d + anfang, '\n', groesse_ - anfang);
        std::size_t ende = groesse_;
        position_ = groesse_;
        if (lf) {
            ende = static_cast<std::size_t>(static_cast<const char *>(lf) - d);
            position_ = ende + 1;
            if (ende > anfang && d[ende - 1] == '\r')
                --ende;
        }
        zeile = std::string_view(d + anfang, ende - anfang);
        return true;
    }

private:
    bool nurCrZeile(std::string_view &zeile);

    std::string pfad_;
    std::string inhalt_;
    std::size_t groesse_ = 0, position_ = 0;
    bool nurCr_ = false;
    // Lines of one length, LF included, where every LF of the file ends one of them; else 0.
    std::size_t zeilenlaenge_ = 0;
};

// Horizontal and vertical number of a grid cell.
struct Rasterzelle
{
    int16_t spalte = 0, zeile = 0;
    bool operator==(const Rasterzelle &) const = default;
};

// A regional centre line's cell: its numbers and their text in columns 1 to 6.
struct RegionaleZelle
{
    Rasterzelle zelle;
    std::array<char, 6> nummern{};
};

// The buffers of the six files, kept from lookup to lookup, and what the regional search hands
// on to the reading of u and w: the cell of every regional centre line.
struct Rasterpuffer
{
    Rasterdatei regionalMitten, regionalEcken, bundMitten, bundEcken, parameterU, parameterW;
    std::vector<RegionaleZelle> regionaleZellen;
};

} // namespace ruvo
