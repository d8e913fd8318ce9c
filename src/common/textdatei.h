#pragma once

#include <filesystem>
#include <fstream>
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

// Reads a whole file at opening. A line ends at CR LF, at a lone LF or at a lone CR; a file that
// ends with a line end has no empty last line.
class TextLeser
{
public:
    // FileNotFound when the file is missing or cannot be read.
    explicit TextLeser(const std::filesystem::path &pfad);

    // The next line in UTF-8, without its line end; InputPastEnd after the last one.
    std::string ZeileLesen();
    bool Ende() const { return position_ >= inhalt_.size(); }

private:
    std::string inhalt_;
    std::size_t position_ = 0;
    std::size_t naechstesLf_ = std::string::npos;
};

// Creates or truncates the file at opening.
class TextSchreiber
{
public:
    // BadFileName for an empty name, PathNotFound when the file cannot be created.
    explicit TextSchreiber(const std::filesystem::path &pfad);
    ~TextSchreiber();
    TextSchreiber(const TextSchreiber &) = delete;
    TextSchreiber &operator=(const TextSchreiber &) = delete;

    // Writes the line in Windows-1252 followed by CR LF; BadFileName once closed.
    void ZeileSchreiben(std::string_view utf8);
    // Closes the file; a write that failed on the way is reported here as PathNotFound.
    void Schliessen();

private:
    std::ofstream datei_;
};

std::vector<std::string> DateiLesen(const std::filesystem::path &pfad);
void DateiSchreiben(const std::filesystem::path &pfad, const std::vector<std::string> &zeilen);

} // namespace ruvo
