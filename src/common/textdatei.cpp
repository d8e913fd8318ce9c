#include "common/textdatei.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "platform/runtime_error.h"

#include <cstdint>
#include <iterator>
#include <system_error>

namespace ruvo {

namespace {

using platform::RuntimeError;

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
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int laenge;
    char32_t c;
    char32_t kleinster;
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
    if (i + laenge > text.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k < laenge; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += laenge;
    return static_cast<long>(c);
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
    std::error_code fehler;
    if (pfad.empty() || !std::filesystem::is_regular_file(pfad, fehler))
        return false;
    std::ifstream datei(pfad, std::ios::binary);
    return static_cast<bool>(datei);
}

TextLeser::TextLeser(const std::filesystem::path &pfad, std::uintmax_t hoechstens)
{
    // Decided from the file's status: opening a FIFO waits for a writer, and reading a huge file
    // takes all the memory there is.
    std::error_code fehler;
    if (pfad.empty() || !std::filesystem::is_regular_file(pfad, fehler))
        throw RuntimeError(RuntimeError::FileNotFound);
    const std::uintmax_t vorher = std::filesystem::file_size(pfad, fehler);
    if (fehler || vorher > hoechstens)
        throw RuntimeError(RuntimeError::FileNotFound);
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei)
        throw RuntimeError(RuntimeError::FileNotFound);
    const std::streamoff groesse = datei.tellg();
    // It may have grown since.
    if (groesse < 0 || static_cast<std::uintmax_t>(groesse) > hoechstens)
        throw RuntimeError(RuntimeError::FileNotFound);
    inhalt_.resize(static_cast<std::size_t>(groesse));
    datei.seekg(0);
    if (!datei.read(inhalt_.data(), groesse))
        throw RuntimeError(RuntimeError::FileNotFound);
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
    if (naechstesLf_ == std::string::npos || naechstesLf_ < anfang) {
        const void *lf = std::memchr(daten + anfang, '\n', inhalt_.size() - anfang);
        naechstesLf_ =
            lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - daten) : inhalt_.size();
    }
    const void *cr = std::memchr(daten + anfang, '\r', naechstesLf_ - anfang);
    std::size_t ende =
        cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - daten) : naechstesLf_;
    position_ = ende;
    if (position_ < inhalt_.size()) {
        if (inhalt_[position_] == '\r' && position_ + 1 < inhalt_.size() &&
            inhalt_[position_ + 1] == '\n')
            position_ += 2;
        else
            ++position_;
    }
    return AusWindows1252(std::string_view(inhalt_).substr(anfang, ende - anfang));
}

TextSchreiber::TextSchreiber(const std::filesystem::path &pfad)
{
    if (pfad.empty())
        throw RuntimeError(RuntimeError::BadFileName);
    datei_.open(pfad, std::ios::binary | std::ios::trunc);
    if (!datei_)
        throw RuntimeError(RuntimeError::PathNotFound);
}

TextSchreiber::~TextSchreiber()
{
    if (datei_.is_open())
        datei_.close();
}

void TextSchreiber::ZeileSchreiben(std::string_view utf8)
{
    if (!datei_.is_open())
        throw RuntimeError(RuntimeError::BadFileName);
    const std::string bytes = NachWindows1252(utf8);
    datei_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei_.write("\r\n", 2);
}

void TextSchreiber::Schliessen()
{
    if (!datei_.is_open())
        return;
    datei_.close();
    if (datei_.fail())
        throw RuntimeError(RuntimeError::PathNotFound,
                           "Die Datei konnte nicht geschrieben werden.");
}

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
    if (pfad.empty())
        throw RuntimeError(RuntimeError::BadFileName);
    std::error_code fehler;
    // A name beside the target that no file has yet, so that no file of the user's is replaced
    // but the target itself.
    std::filesystem::path zwischen;
    for (int nummer = 0;; ++nummer) {
        zwischen = pfad;
        if (nummer > 0) {
            zwischen += ".";
            zwischen += std::to_string(nummer);
        }
        zwischen += ".tmp";
        if (!std::filesystem::exists(std::filesystem::symlink_status(zwischen, fehler)))
            break;
        if (nummer >= 1000)
            throw RuntimeError(RuntimeError::PathNotFound,
                               "Die Datei konnte nicht geschrieben werden.");
    }
    bool angelegt = false;
    try {
        TextSchreiber schreiber(zwischen);
        angelegt = true;
        for (const auto &zeile : zeilen)
            schreiber.ZeileSchreiben(zeile);
        schreiber.Schliessen();
        // The new file keeps the old one's access rights.
        const auto alt = std::filesystem::status(pfad, fehler);
        if (!fehler && std::filesystem::is_regular_file(alt))
            std::filesystem::permissions(zwischen, alt.permissions(), fehler);
        std::filesystem::rename(zwischen, pfad, fehler);
        if (!fehler)
            return;
    } catch (const RuntimeError &) {
    }
    if (angelegt)
        std::filesystem::remove(zwischen, fehler);
    throw RuntimeError(RuntimeError::PathNotFound, "Die Datei konnte nicht geschrieben werden.");
}

} // namespace ruvo
