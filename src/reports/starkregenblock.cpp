/*
 * Prints the heavy-rain block that the facility sections share, writing each line from left to
 * right and moving y down by 250 for the next. Slots 3 to 11 of DruckWerte supply the station and
 * coordinates, so these slots must mean the same on each form that prints the block.
 */
#include "reports/starkregenblock.h"

#include "frame/pfadermitteln.h"
#include "frame/programm.h"
#include "reports/berichtsseite.h"

#include <string>

namespace ruvo {

void StarkregenblockDrucken(Programm &p, Berichtsseite &s, int y0, int versatz)
{
    const auto &w = p.bericht.DruckWerte;
    const ProjektDaten &d = p.projekt;
    const double u = s.spalte(1);

    s.fett(y0, u, "Starkregen");
    s.text(y0, s.spalte(2), "nach:");
    s.text(y0, s.spalte(2.5), d.RegenQuelle);

    // With y0 = 6550 and versatz = 50 the first line stands at 6900 and the fifth at 7900.
    int y = y0 + 300 + versatz;
    const std::string beschriftung = "DWD Station : ";
    s.text(y, u, beschriftung);
    // Between its label and the next one, a blank's width away from it, never over either.
    s.rechtsImRaum(y, 4.8, NameOhneOrdner(w[3]), RandStation, u + s.breite(beschriftung),
                   s.spalte(5.9) - s.breite(" "));
    s.text(y, s.spalte(5.9), "Räumlich interpoliert ? ");
    s.rechts(y, 8.3, d.RaeumlichInterpoliert, RandWert);

    y += 250;
    s.text(y, u, "Gauß-Krüger Koord. Rechtswert : ");
    // rechts takes the column number itself, while text needs the position that spalte makes of
    // it; value and unit meet at column 4.9.
    s.rechts(y, 4.9, w[4], RandWert);
    s.text(y, s.spalte(4.9), "m");
    s.text(y, s.spalte(5.9), "Hochwert : ");
    s.rechts(y, 8, w[5], RandWert);
    s.text(y, s.spalte(8), "m");

    y += 250;
    // Index i runs through degrees, minutes and seconds: slots 6 to 8 for the longitude, 9 to 11
    // for the latitude. Each number is set against the column where its sign begins.
    static const char *const zeichen[3] = {"°", "'", "''"};
    static const double laenge[3] = {4, 4.5, 5};
    static const double breite[3] = {7.3, 7.8, 8.3};
    s.text(y, u, "Geogr. Koord. östl. Länge : ");
    for (int i = 0; i < 3; ++i) {
        s.rechts(y, laenge[i], w[6 + i], RandGeo);
        s.text(y, s.spalte(laenge[i]), zeichen[i]);
    }
    s.text(y, s.spalte(5.9), "nördl. Breite : ");
    for (int i = 0; i < 3; ++i) {
        s.rechts(y, breite[i], w[9 + i], RandGeo);
        s.text(y, s.spalte(breite[i]), zeichen[i]);
    }

    y += 250;
    s.text(y, u, "Rasterfeldnr. KOSTRA-DWD-2010R   horizontal");
    s.rechts(y, 5.1, d.RasterHorizontal, RandWert);
    s.text(y, s.spalte(5.9), "vertikal");
    s.rechts(y, 6.9, d.RasterVertikal, RandWert);

    y += 250;
    s.text(y, u, "Rasterfeldmittelpunkt liegt : ");
    s.text(y, s.spalte(4), d.MittelpunktOstWest);
    s.text(y, s.spalte(5.9), d.MittelpunktNordSued);
}

} // namespace ruvo
