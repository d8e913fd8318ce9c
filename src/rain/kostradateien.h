#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ruvo {

struct Programm;

// The six heavy-rain grid files lie in the sub-folder "Qen" of the common program-files folder.
inline constexpr std::string_view RasterRegionalMtName = "R2010mt.Vmk";
inline constexpr std::string_view RasterRegionalGtName = "R2010gt.Vmk";
inline constexpr std::string_view RasterBundMtName = "R2010mt.BRD";
inline constexpr std::string_view RasterBundGtName = "R2010gt.BRD";
inline constexpr std::string_view ParameterDateiUName = "para2010.uuu";
inline constexpr std::string_view ParameterDateiWName = "para2010.www";

// Full path of one of the six files.
std::string KostraDatei(Programm &p, std::string_view name);

// Reads a grid file whole at opening and hands out its lines, as the text reader does, but as
// views of the file's bytes: the files hold numbers and blanks only, and a lookup reads several
// megabytes, so neither a copy nor a code-page conversion per line is worth its time. A line ends
// at CR LF, LF or CR; raises FileNotFound at opening and InputPastEnd after the last line.
class KostraLeser
{
public:
    explicit KostraLeser(const std::filesystem::path &pfad);
    std::string_view ZeileLesen();
    bool Ende() const { return position_ >= inhalt_.size(); }

private:
    std::string inhalt_;
    std::size_t position_ = 0;
    std::size_t naechstesLf_ = std::string::npos;
};

// Fixed columns of a line, counted from 1; a line too short gives what it has, as the old
// runtime's Mid did.
std::string_view Spalten(std::string_view zeile, int erste, int laenge);
// The columns read as a number in the regional format; a field that is no number raises the
// run-time error. The plain forms of the grid files take a short way, everything else goes
// through the number module, so both give the same value.
float SingleAusSpalten(std::string_view zeile, int erste, int laenge);
int16_t IntegerAusSpalten(std::string_view zeile, int erste, int laenge);
int32_t LongAusSpalten(std::string_view zeile, int erste, int laenge);

} // namespace ruvo
