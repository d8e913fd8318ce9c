#pragma once

#include "platform/services.h"

#include <string>

namespace ruvo {

struct Programm;

// The path of a special folder of the platform, without a trailing separator; empty when the
// platform has none, so that paths built on it start at the root.
std::string OrdnerPfad(Programm &p, platform::SpecialFolder ordner);

// The file name of a path, and its folder with the trailing separator; "/" and "\" both
// separate, because files written on the old platform name their paths with "\".
std::string NameOhneOrdner(const std::string &pfad);
std::string Ordner(const std::string &pfad);

// The settings file with the last project and rain-file paths, in the user's documents folder.
// Read and written under this one name.
std::string EinstellungsdateiPfad(Programm &p);

} // namespace ruvo
