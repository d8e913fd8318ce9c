/*
 * Opens the help windows, with one exported function per window. Each goes through one local
 * routine that fetches the form by name, places it relative to the stored main window position,
 * formats its labels if asked, and then blocks until the window closes. The formatter learns its
 * window from the shared `BeschriftungsFormular`, so that name is set before it is called.
 */
#include "help/hilfezeigen.h"

#include "frame/programm.h"
#include "help/hilfebeschriftung.h"

#include <string>

namespace ruvo {

namespace {

void Zeigen(Programm &p, const std::string &fenster, bool formatieren)
{
    platform::Form &f = p.formular(fenster);
    // A stored corner of top 1000 and left 2000 puts the window at 1650 and 2050.
    f.setTop(p.blatt.HauptfensterPos[0] + 650);
    f.setLeft(p.blatt.HauptfensterPos[1] + 50);
    if (formatieren) {
        p.blatt.BeschriftungsFormular = fenster;
        HilfeBeschriftungFormatieren(p);
    }
    // Nothing else takes input until "Schließen" has unloaded the window.
    p.formular(fenster).ShowModal();
}

} // namespace

void HilfeAnwendungZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Anwendung", true);
}

void HilfeAbflusswirksamZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Abflusswirksam", true);
}

void HilfeDurchlaessigZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Durchlaessig", true);
}

void HilfeZuschlagZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Zuschlag", true);
}

void HilfeUeberschreitungZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Ueberschreitung", true);
}

void HilfeStarkregenZeigen(Programm &p)
{
    // The formatting table has no entry for this window, so `BeschriftungsFormular` keeps its
    // former value.
    Zeigen(p, "Hilfe_Starkregen", false);
}

void HilfeMerkblattZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Merkblatt", false);
}

void HilfeRegenKoordinatenZeigen(Programm &p)
{
    Zeigen(p, "Velmarkreg", false);
}

void HilfeProgrammbeschreibungZeigen(Programm &p)
{
    Zeigen(p, "Hilfe1", false);
}

void HilfeDoppelklickZeigen(Programm &p)
{
    Zeigen(p, "Hilfe3", true);
}

void HilfeAbkuerzungenZeigen(Programm &p)
{
    Zeigen(p, "Hilfe5", true);
}

void HilfeAnsprechZeigen(Programm &p)
{
    Zeigen(p, "Hilfe_Ansprech", false);
}

} // namespace ruvo
