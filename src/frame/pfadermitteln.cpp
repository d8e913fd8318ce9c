#include "frame/pfadermitteln.h"

#include "frame/programm.h"

namespace ruvo {

std::string OrdnerPfad(Programm &p, platform::SpecialFolder ordner)
{
    return p.desktop.services().folders.path(ordner);
}

std::string EinstellungsdateiPfad(Programm &p)
{
    return OrdnerPfad(p, platform::SpecialFolder::Documents) + "/ProjektPfad_Ruvo.ini";
}

} // namespace ruvo
