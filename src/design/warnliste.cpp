/*
 * Sets and clears the warning slots of the design calculation, where one index ties a flag to its
 * text; the text kept in the slot may differ from the one in the box.
 */
#include "design/warnliste.h"

#include "common/typen.h"
#include "design/bemessungswerte.h"
#include "frame/programm.h"

namespace ruvo {

void WarnlisteLeeren(Bemessungswerte &b)
{
    for (int i = 0; i <= 24; ++i) {
        b.WarnungAktiv[i] = 0;
        b.Warntexte[i].clear();
    }
}

void WarnungZeigen(Programm &p, int platz, const std::string &box, const std::string &titel,
                   const std::string &platzText)
{
    p.MsgBox(box, StilWarnung, titel);
    p.bemessung.WarnungAktiv.at(platz) = 1;
    p.bemessung.Warntexte.at(platz) = platzText;
}

} // namespace ruvo
