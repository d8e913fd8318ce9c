/*
 * Places the five rows of the heavy rain frame that the facility forms share. The calling form
 * supplies the positions and the field numbers that differ, while fields 3 to 14 are fixed here,
 * so a form must not use those numbers for anything else. Each row takes its height from the next
 * entry of y and sizes its captions by the distance to the control on their right.
 */
#include "screens/starkregenzeilen.h"

#include <utility>

namespace ruvo {

void StarkregenZeilenBauen(AnlagenformularBauer &f, const StarkregenZeilen &z)
{
    // With the default columns 360 and 2880 and the gap of 40 a caption becomes 2480 wide.
    auto bis = [&](int von, int naechstes) { return naechstes - von - z.luecke; };
    auto bisRaster = [&](int von, int naechstes) { return naechstes - von - z.lueckeRaster; };
    auto anzeige = [&](int feld, int x, int y, int breite) -> platform::ControlDesign & {
        auto &c = f.anzeige(feld, x, y, breite);
        c.height = z.hoehe;
        return c;
    };

    int y = z.y[0];
    f.text("Starkregen nach :", z.xLinks, y, bis(z.xLinks, z.xMitte));
    // Zero means that the rain source and the station are as high as the other fields.
    const int hoeheQuelle = z.hoeheQuelle > 0 ? z.hoeheQuelle : z.hoehe;
    anzeige(z.regenQuelleFeld, z.xMitte, y, z.regenQuelleBreite).height = hoeheQuelle;
    f.text("DWD Station :", z.xRechts, y, bis(z.xRechts, z.xStation));
    anzeige(3, z.xStation, y, 1815).height = hoeheQuelle;

    y = z.y[1];
    f.text("Gauß-Krüger Koordinaten", z.xLinks, y, bis(z.xLinks, z.xMitte));
    f.text("Rechtswert :", z.xMitte, y, bis(z.xMitte, z.xRechtswert));
    auto &rechtswert = anzeige(4, z.xRechtswert, y, z.rechtswertBreite).maxLen(7);
    if (z.koordinatenRechtsbuendig)
        rechtswert.right();
    f.text("m", z.xRechtswert + z.rechtswertBreite + 60, y, 240);
    f.text("Hochwert :", z.xRechts, y, bis(z.xRechts, z.xHochwert));
    auto &hochwert = anzeige(5, z.xHochwert, y, 700).maxLen(7);
    if (z.koordinatenRechtsbuendig)
        hochwert.right();
    // The field is always 700 wide, so this leaves the same 60 before the unit as in the easting.
    f.text("m", z.xHochwert + 760, y, 240);

    y = z.y[2];
    const char *zeichen[3] = {"°", "'", "' '"};
    f.text("Geografische Koordinaten", z.xLinks, y, bis(z.xLinks, z.xMitte));
    f.text("östl. Länge :", z.xMitte, y, bis(z.xMitte, z.xGeo[0]));
    f.text("nördl. Breite :", z.xRechts, y, bis(z.xRechts, z.xGeo[3]));
    // Fields 6 to 8 hold the longitude and 9 to 11 the latitude; the remainder by 3 restarts the
    // signs. For i = 4 that is field 10 with the minute sign.
    for (int i = 0; i < 6; ++i) {
        anzeige(6 + i, z.xGeo[i], y, 200).maxLen(2).right();
        f.text(zeichen[i % 3], z.xGeo[i] + 220, y, 240);
    }

    y = z.y[3];
    f.text(z.rasterText, z.xLinks, y, bis(z.xLinks, z.xMitte));
    f.text("horizontal", z.xHorizontalText, y, bisRaster(z.xHorizontalText, z.xHorizontal));
    anzeige(12, z.xHorizontal, y, z.rasterBreite).maxLen(z.rasterMaxLaenge);
    f.text("vertikal", z.xVertikalText, y, bisRaster(z.xVertikalText, z.xVertikal));
    anzeige(13, z.xVertikal, y, z.rasterBreite).maxLen(z.rasterMaxLaenge);
    f.text("Räumlich interpoliert ?", z.xInterpoliertText, y,
           bis(z.xInterpoliertText, z.xInterpoliert));
    anzeige(14, z.xInterpoliert, y, z.interpoliertBreite);

    y = z.y[4];
    f.text("Rasterfeldmittelpunkt liegt :", z.xLinks, y, bis(z.xLinks, z.xMitte));
    // Only the side is fixed here; which field stands on it is the form's choice.
    for (auto [feld, x] : {std::pair{z.linkesMittelpunktFeld, z.xLinkerMittelpunkt},
                           std::pair{z.rechtesMittelpunktFeld, z.xRechterMittelpunkt}}) {
        auto &c = anzeige(feld, x, y, 1400);
        if (z.mittelpunktZentriert)
            c.centre();
    }
}

} // namespace ruvo
