#include "common/textdatei.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "platform/runtime_error.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace ruvo {

namespace {

using platform::RuntimeError;

// Writes one to three bytes, enough for code points up to 0xFFFF; the callers pass table entries
// or codes up to 0xFF. Example: 0x20AC becomes E2 82 AC.
void utf8Anhaengen(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of UTF-8 text, or -1 for a broken sequence (then one byte is consumed).
long naechstesZeichen(std::string_view text, std::size_t &i)
{
    // `i` must lie inside the text. The cast matters where `char` is signed: a byte from 0x80 up
    // would be negative and pass the ASCII test below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int laenge;
    char32_t c;
    char32_t kleinster;
    // The high bits of the first byte give the length; `kleinster` is the smallest code point that
    // needs that many bytes.
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2, c = b0 & 0x1F, kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3, c = b0 & 0x0F, kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4, c = b0 & 0x07, kleinster = 0x10000;
    } else {
        ++i;
        return -1;
    }
    // A sequence cut off by the end of the text gives up just its first byte, so E2 82 at the end
    // yields two broken characters.
    if (i + laenge > text.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k < laenge; ++k) {
        const unsigned char b = byte(i + k);
        // Only the first byte is skipped, so a valid character right behind it survives: C3 41 is
        // read as one broken byte and then "A".
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, numbers beyond Unicode and the surrogates.
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += laenge;
    return static_cast<long>(c);
}

using Dateistatus = struct stat;

// An open file of the system, closed when it goes.
class DateiDeskriptor
{
public:
    DateiDeskriptor() = default;
    explicit DateiDeskriptor(int nummer)
        : nummer_(nummer)
    {
    }
    DateiDeskriptor(DateiDeskriptor &&anderer) noexcept
        : nummer_(std::exchange(anderer.nummer_, -1))
    {
    }
    DateiDeskriptor &operator=(DateiDeskriptor &&anderer) noexcept
    {
        if (this != &anderer) {
            schliessen();
            nummer_ = std::exchange(anderer.nummer_, -1);
        }
        return *this;
    }
    ~DateiDeskriptor() { schliessen(); }

    // Opened without waiting, so that a FIFO does not wait for a writer, and taken only when the
    // opened file is a regular one; its status goes to `status` when given.
    static DateiDeskriptor lesend(const std::filesystem::path &pfad, Dateistatus *status = nullptr)
    {
        if (pfad.empty())
            return {};
        DateiDeskriptor datei(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        Dateistatus st{};
        if (!datei.offen() || ::fstat(datei.nummer(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};
        if (status)
            *status = st;
        return datei;
    }

    bool offen() const { return nummer_ >= 0; }
    int nummer() const { return nummer_; }
    // False when closing reports a write that failed on the way.
    bool schliessen()
    {
        if (nummer_ < 0)
            return true;
        return ::close(std::exchange(nummer_, -1)) == 0;
    }

private:
    int nummer_ = -1;
};

bool allesSchreiben(int nummer, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(nummer, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a symbolic link leads to, through any chain of links; the path itself when it is no
// link. Nothing for a chain that does not end.
std::optional<std::filesystem::path> LinkAufgeloest(std::filesystem::path pfad)
{
    for (int schritt = 0; schritt < 40; ++schritt) {
        std::error_code fehler;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, fehler)))
            return pfad;
        const std::filesystem::path ziel = std::filesystem::read_symlink(pfad, fehler);
        if (fehler)
            return std::nullopt;
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    return std::nullopt;
}

// Whether the permission bits let the one who runs the program write the file. The system lets
// the superuser write whatever the bits say; a file that gives nobody write permission is kept
// from him as well.
bool Beschreibbar(const std::filesystem::path &pfad, const Dateistatus &status)
{
    if (::geteuid() == 0)
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

std::string AusWindows1252(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto code = static_cast<unsigned char>(b);
        if (code < 0x80)
            text += b;
        else
            utf8Anhaengen(text, platform::codepage::fromWindows1252(code));
    }
    return text;
}

std::string NachWindows1252(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = naechstesZeichen(utf8, i);
        const int code = c < 0 ? -1 : platform::codepage::windows1252(static_cast<char32_t>(c));
        bytes += code < 0 ? '?' : static_cast<char>(code);
    }
    return bytes;
}

bool InWindows1252Darstellbar(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = naechstesZeichen(utf8, i);
        if (c < 0 || platform::codepage::windows1252(static_cast<char32_t>(c)) < 0)
            return false;
    }
    return true;
}

bool DateiLesbar(const std::filesystem::path &pfad)
{
    return DateiDeskriptor::lesend(pfad).offen();
}

std::optional<std::size_t> DateiEinlesen(const std::filesystem::path &pfad,
                                         std::uintmax_t hoechstens, std::string &puffer)
{
    Dateistatus st{};
    const DateiDeskriptor datei = DateiDeskriptor::lesend(pfad, &st);
    if (!datei.offen() || static_cast<std::uintmax_t>(st.st_size) > hoechstens)
        return std::nullopt;
    // It may grow while it is read: up to one byte beyond the bound tells.
    const std::uintmax_t grenze = hoechstens + 1;
    if (puffer.size() < static_cast<std::size_t>(st.st_size) + 1)
        puffer.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == puffer.size()) {
            if (gelesen >= grenze)
                return std::nullopt;
            puffer.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(grenze, 2 * gelesen)));
        }
        const ssize_t n = ::read(datei.nummer(), puffer.data() + gelesen, puffer.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen > hoechstens)
        return std::nullopt;
    return gelesen;
}

TextLeser::TextLeser(const std::filesystem::path &pfad, std::uintmax_t hoechstens)
{
    const std::optional<std::size_t> groesse = DateiEinlesen(pfad, hoechstens, inhalt_);
    if (!groesse)
        throw RuntimeError(RuntimeError::FileNotFound);
    inhalt_.resize(*groesse);
}

std::string TextLeser::ZeileLesen()
{
    if (Ende())
        throw RuntimeError(RuntimeError::InputPastEnd);
    const std::size_t anfang = position_;
    // memchr, not find_first_of, which searches its set once per character: the grid files are
    // read several times over in one lookup. The next LF is kept, so that a file of lone CRs is not
    // searched to its end for every line.
    const char *daten = inhalt_.data();
    // `naechstesLf_` holds the first LF at or after the current line, or the size of the text if
    // none is left. It is searched again only once the position has passed it.
    if (naechstesLf_ == std::string::npos || naechstesLf_ < anfang) {
        const void *lf = std::memchr(daten + anfang, '\n', inhalt_.size() - anfang);
        naechstesLf_ =
            lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - daten) : inhalt_.size();
    }
    // The CR is sought only before that LF, so whichever comes first ends the line.
    const void *cr = std::memchr(daten + anfang, '\r', naechstesLf_ - anfang);
    std::size_t ende =
        cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - daten) : naechstesLf_;
    position_ = ende;
    if (position_ < inhalt_.size()) {
        // CR LF counts as one line end. In "a\r\nb" the first line ends at 1 and the next starts
        // at 3; stepping over the CR alone would give an empty line between them.
        if (inhalt_[position_] == '\r' && position_ + 1 < inhalt_.size() &&
            inhalt_[position_ + 1] == '\n')
            position_ += 2;
        else
            ++position_;
    }
    return AusWindows1252(std::string_view(inhalt_).substr(anfang, ende - anfang));
}

// Uses the default size limit; an empty file gives an empty list.
std::vector<std::string> DateiLesen(const std::filesystem::path &pfad)
{
    TextLeser leser(pfad);
    std::vector<std::string> zeilen;
    while (!leser.Ende())
        zeilen.push_back(leser.ZeileLesen());
    return zeilen;
}

void DateiSchreiben(const std::filesystem::path &pfad, const std::vector<std::string> &zeilen)
{
    DateiSchreiben(pfad, zeilen, [](int nummer) {
        // A file system that cannot flush a folder says EINVAL: there is nothing to wait for.
        return ::fsync(nummer) == 0 || errno == EINVAL;
    });
}

void DateiSchreiben(const std::filesystem::path &pfad, const std::vector<std::string> &zeilen,
                    const Festschreiben &festschreiben)
{
    if (pfad.empty())
        throw RuntimeError(RuntimeError::BadFileName);
    const auto fehlschlag = [] {
        return RuntimeError(RuntimeError::PathNotFound,
                            "Die Datei konnte nicht geschrieben werden.");
    };
    const std::optional<std::filesystem::path> ziel = LinkAufgeloest(pfad);
    if (!ziel)
        throw fehlschlag();
    Dateistatus alt{};
    const bool vorhanden = ::stat(ziel->c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT)
        throw fehlschlag();
    // A rename would replace what the file's own rights protect.
    if (vorhanden && (!S_ISREG(alt.st_mode) || !Beschreibbar(*ziel, alt)))
        throw fehlschlag();

    std::string bytes;
    for (const auto &zeile : zeilen) {
        bytes += NachWindows1252(zeile);
        bytes += "\r\n";
    }

    // A name beside the target that no file has yet, so that no file of the user's is replaced
    // but the target itself.
    std::filesystem::path zwischen;
    DateiDeskriptor datei;
    for (int nummer = 0; !datei.offen(); ++nummer) {
        if (nummer > 1000)
            throw fehlschlag();
        zwischen = *ziel;
        if (nummer > 0) {
            zwischen += ".";
            zwischen += std::to_string(nummer);
        }
        zwischen += ".tmp";
        datei = DateiDeskriptor(
            ::open(zwischen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!datei.offen() && errno != EEXIST)
            throw fehlschlag();
    }
    bool ok = allesSchreiben(datei.nummer(), bytes);
    // The new file keeps the old one's access rights.
    if (ok && vorhanden)
        ok = ::fchmod(datei.nummer(), alt.st_mode & 07777) == 0;
    // On the disk before it takes the target's name: a crash must not leave an empty file there.
    ok = ok && festschreiben(datei.nummer());
    ok = datei.schliessen() && ok;
    if (!ok || std::rename(zwischen.c_str(), ziel->c_str()) != 0) {
        ::unlink(zwischen.c_str());
        throw fehlschlag();
    }
    // The new name is in the folder, which must reach the disk as well.
    std::filesystem::path ordner = ziel->parent_path();
    if (ordner.empty())
        ordner = ".";
    const DateiDeskriptor verzeichnis(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!verzeichnis.offen() || !festschreiben(verzeichnis.nummer()))
        throw fehlschlag();
}

} // namespace ruvo
