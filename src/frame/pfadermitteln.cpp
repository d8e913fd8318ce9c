#include "frame/pfadermitteln.h"

#include "frame/programm.h"

namespace ruvo {

namespace {

// Project files written on the old platform name their rain file with "\".
std::size_t LetzterTrenner(const std::string &pfad)
{
    return pfad.find_last_of("/\\");
}

} // namespace

std::string NameOhneOrdner(const std::string &pfad)
{
    const std::size_t trenner = LetzterTrenner(pfad);
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

std::string Ordner(const std::string &pfad)
{
    const std::size_t trenner = LetzterTrenner(pfad);
    return trenner == std::string::npos ? std::string() : pfad.substr(0, trenner + 1);
}

std::string OrdnerPfad(Programm &p, platform::SpecialFolder ordner)
{
    return p.desktop.services().folders.path(ordner);
}

std::string EinstellungsdateiPfad(Programm &p)
{
    // Without a documents folder there is no settings file: it must not land in the root folder.
    const std::string ordner = OrdnerPfad(p, platform::SpecialFolder::Documents);
    return ordner.empty() ? std::string() : ordner + "/ProjektPfad_Ruvo.ini";
}

} // namespace ruvo
