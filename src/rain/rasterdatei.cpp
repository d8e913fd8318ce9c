#include "rain/rasterdatei.h"

#include "common/textdatei.h"

#include <cstring>
#include <optional>

namespace ruvo {

namespace {

// The largest grid file is under a megabyte; anything far beyond is no grid file.
constexpr std::uintmax_t GroessteRasterdatei = 16u << 20;

// Fixed columns give lines of one length: when the file holds as many LFs as lines of the first
// line's length and each of those ends in one, no LF lies anywhere else and the lines need no
// search. Counted in blocks of a fixed length, which the compiler turns into vector code.
std::size_t gleicheZeilenlaenge(const char *d, std::size_t n, std::size_t laenge)
{
    if (laenge < 2 || n % laenge != 0)
        return 0;
    constexpr std::size_t Block = 128;
    std::size_t lf = 0, i = 0;
    for (; i + Block <= n; i += Block) {
        unsigned char imBlock = 0;
        for (std::size_t k = 0; k < Block; ++k)
            imBlock += static_cast<unsigned char>(d[i + k] == '\n');
        lf += imBlock;
    }
    for (; i < n; ++i)
        lf += d[i] == '\n';
    if (lf != n / laenge)
        return 0;
    for (std::size_t ende = laenge - 1; ende < n; ende += laenge)
        if (d[ende] != '\n')
            return 0;
    return laenge;
}

} // namespace

bool Rasterdatei::Lesen(const std::string &pfad)
{
    pfad_ = pfad;
    groesse_ = position_ = 0;
    // A FIFO or a device would block or never end; a directory is no file.
    const std::optional<std::size_t> gelesen = DateiEinlesen(pfad, GroessteRasterdatei, inhalt_);
    if (!gelesen)
        return false;
    const std::size_t n = *gelesen;
    groesse_ = n;
    const char *d = inhalt_.data();
    const void *lf = std::memchr(d, '\n', n);
    nurCr_ = n > 0 && !lf;
    zeilenlaenge_ = lf ? gleicheZeilenlaenge(d, n, static_cast<const char *>(lf) - d + 1) : 0;
    return true;
}

bool Rasterdatei::nurCrZeile(std::string_view &zeile)
{
    const char *d = inhalt_.data();
    const std::size_t anfang = position_;
    const void *cr = std::memchr(d + anfang, '\r', groesse_ - anfang);
    const std::size_t ende =
        cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - d) : groesse_;
    position_ = ende < groesse_ ? ende + 1 : ende;
    zeile = std::string_view(d + anfang, ende - anfang);
    return true;
}

} // namespace ruvo
