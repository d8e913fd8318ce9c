#pragma once

namespace ruvo {

struct Programm;

// The show procedures of the help menu: each places its help window 650 twips below and 50 twips
// right of the main window's corner stored at the last click on the start page's menu bar,
// formats its rich-text labels where it has any, and shows it modal. They return when the window
// has been closed.
void HilfeAnwendungZeigen(Programm &p);
void HilfeAbflusswirksamZeigen(Programm &p);
void HilfeDurchlaessigZeigen(Programm &p);
void HilfeZuschlagZeigen(Programm &p);
void HilfeUeberschreitungZeigen(Programm &p);
void HilfeStarkregenZeigen(Programm &p);
void HilfeMerkblattZeigen(Programm &p);
void HilfeRegenKoordinatenZeigen(Programm &p);
void HilfeProgrammbeschreibungZeigen(Programm &p);
void HilfeDoppelklickZeigen(Programm &p);
void HilfeAbkuerzungenZeigen(Programm &p);
void HilfeAnsprechZeigen(Programm &p);

} // namespace ruvo
