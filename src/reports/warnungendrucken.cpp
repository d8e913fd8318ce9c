/*
 * Prints the warnings of the last design run below a bold heading, or one line saying there are
 * none.
 */
#include "reports/warnungendrucken.h"

#include "frame/programm.h"
#include "reports/berichtsseite.h"

namespace ruvo {

void WarnungenDrucken(Programm &p)
{
    Berichtsseite s(p);
    const Bemessungswerte &b = p.bemessung;
    const int y0 = p.bericht.DruckZeileY;
    const double u = s.spalte(1);

    s.fett(y0, u, "Warnungen und Hinweise");
    int y = y0 + 300;
    bool gedruckt = false;
    // Both arrays need at least 25 elements. y moves on only after a printed text, so unflagged
    // slots leave no gap.
    for (int platz = 0; platz <= 24; ++platz) {
        if (b.WarnungAktiv[platz] > 0) {
            s.text(y, u, b.Warntexte[platz]);
            y += 250;
            gedruckt = true;
        }
    }
    if (!gedruckt)
        s.text(y0 + 300, u, "Keine vorhanden.");
}

} // namespace ruvo
