#include "frame/pfadermitteln.h"

#include "frame/programm.h"

namespace ruvo {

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
