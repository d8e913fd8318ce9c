#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text files of the program: lines in Windows-1252 ending in CR LF on disk, UTF-8 inside.
// Failures raise platform::RuntimeError.
namespace ruvo {

// Windows-1252 to UTF-8. The five codes that Windows-1252 leaves free (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the control characters of the same number, so that they survive a round trip.
std::string AusWindows1252(std::string_view bytes);
// UTF-8 to Windows-1252; a character without a code, or a broken UTF-8 byte, becomes "?".
std::string NachWindows1252(std::string_view utf8);
// Whether every character has a Windows-1252 code, so that the text comes back as written.
bool InWindows1252Darstellbar(std::string_view utf8);

// The largest file a reader takes unless it says otherwise: the program's own files are a few
// kilobytes, and a file far larger than its format is no file of ours.
constexpr std::uintmax_t TextdateiHoechstgroesse = 1024 * 1024;

// Whether the file is a regular file that can be opened for reading; nothing is read.
bool DateiLesbar(const std::filesystem::path &pfad);

// Reads the whole file into `puffer`, which grows as needed and never shrinks, and gives the
// number of bytes read; nothing when the file is missing, cannot be read, is no regular file or
// is larger than `hoechstens`. The file is opened without waiting and then looked at, so that a
// FIFO put in its place after any earlier look is refused rather than waited on.
std::optional<std::size_t> DateiEinlesen(const std::filesystem::path &pfad,
                                         std::uintmax_t hoechstens, std::string &puffer);

// Reads a whole file at opening. A line ends at CR LF, at a lone LF or at a lone CR; a file that
// ends with a line end has no empty last line.
class TextLeser
{
public:
    // FileNotFound when the file is missing or cannot be read, and, decided before anything is
    // read, when it is no regular file (a FIFO would block for good) or larger than `hoechstens`.
    explicit TextLeser(const std::filesystem::path &pfad,
                       std::uintmax_t hoechstens = TextdateiHoechstgroesse);

    // The next line in UTF-8, without its line end; InputPastEnd after the last one.
    std::string ZeileLesen();
    bool Ende() const { return position_ >= inhalt_.size(); }

private:
    std::string inhalt_;
    std::size_t position_ = 0;
    std::size_t naechstesLf_ = std::string::npos;
};

std::vector<std::string> DateiLesen(const std::filesystem::path &pfad);
// Writes the lines to a temporary file beside the target, brings it to the disk and renames it
// over the target, then brings the folder to the disk: a write that fails leaves an existing file
// whole. A symbolic link is followed and stays; the file it leads to is written, beside that file.
// A file whose permission bits do not let the one who runs the program write it is not replaced,
// also for the superuser. PathNotFound (BadFileName for an empty name) when the file cannot be
// written; the temporary file is then gone.
void DateiSchreiben(const std::filesystem::path &pfad, const std::vector<std::string> &zeilen);

// Brings what was written through the open file to the disk; false when it fails.
using Festschreiben = std::function<bool(int dateideskriptor)>;
// As above, with the disk flush given: a test makes it fail.
void DateiSchreiben(const std::filesystem::path &pfad, const std::vector<std::string> &zeilen,
                    const Festschreiben &festschreiben);

} // namespace ruvo
