// The controls of the swale form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/mulde.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Builds the table frame by frame: design inputs, heavy rain, results. Positions are those on the
// form, not within the frame. The field numbers are the link to the behaviour code:
// MuldeForm::leertErgebnisse tests 15, 16 and 17, so a renumbered input has to be changed there
// too.
platform::FormDesign MuldeDesign()
{
    AnlagenformularBauer f("Mulde", "Muldenversickerung", 10995, 7380);
    // Column edges of the upper frame: a symbol ends at 6120 + 1140 = 7260 and a field at 7320 +
    // 855 = 8175, each short of the next column.
    constexpr int symbolX = 6120, feldX = 7320, einheitX = 8400;

    f.rahmen(1, 240, 240, 9015, 1935, "Bemessungsgrundlagen");
    f.text("Angeschlossene undurchlässige  Fläche", 360, 480, 2960);
    // This row has a field between description and symbol, so its description is cut to 2960; the
    // field ends at 3360 + 2655 = 6015, before symbolX.
    f.anzeige(18, 3360, 480, 2655);
    f.symbol("RTB1", "Au :", symbolX, 480, 1140);
    f.anzeige(0, feldX, 480, 855);
    f.text("m²", einheitX, 480, 600);
    f.text("Abstand Geländeoberkante zum maßgebenden Grundwasserstand", 360, 740, 5700);
    f.symbol("RTB2", "hGW :", symbolX, 740, 1140);
    f.anzeige(1, feldX, 740, 855);
    f.text("m", einheitX, 740, 600);
    f.text("mittlere Versickerungsfläche", 360, 1000, 5700);
    f.symbol("RTB5", "AS :", symbolX, 1000, 1140);
    f.eingabe(17, feldX, 1000, 855, 5,
              "i.d.R. 0,1*Au  bei Mittel-/Feinsand, 0,2*Au bei schluffigem Sand, sandigem "
              "Schluff, Schluff.");
    f.text("m²", einheitX, 1000, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", 360, 1260, 5700);
    f.symbol("RTB3", "kf :", symbolX, 1260, 1140);
    f.anzeige(2, feldX, 1260, 855);
    f.text("m/s", einheitX, 1260, 600);
    f.text("Maximal zulässige Entleerungszeit für n = 1", 360, 1520, 5700);
    f.symbol("RTB4", "tE,max :", symbolX, 1520, 1140);
    f.eingabe(16, feldX, 1520, 855, 4,
              "Die Entleerungsdauer sollte für n=1/a 24h nicht überschreiten !");
    f.text("h", einheitX, 1520, 600);
    f.text("Zuschlagsfaktor gemäß DWA-A 117", 360, 1820, 5700);
    f.symbol("RTB7", "fZ :", symbolX, 1820, 1140);
    f.faktorFz(feldX, 1820);
    f.text(" -", einheitX, 1820, 600);

    f.rahmen(0, 240, 2280, 9015, 2025, "Starkregen");
    StarkregenZeilen z;
    // Five rows 260 apart; the frequency row, set by hand below, continues the step at 3620 + 260
    // = 3880.
    z.y = {2580, 2840, 3100, 3360, 3620};
    z.xRechts = symbolX;
    z.luecke = 0;
    z.lueckeRaster = 20;
    z.regenQuelleFeld = 26;
    z.regenQuelleBreite = 2175;
    z.xStation = feldX;
    z.xRechtswert = 4080;
    z.xHochwert = 7200;
    // Two groups of three positions, 480 apart within a group; the second group starts at the x of
    // xHochwert.
    z.xGeo = {3960, 4440, 4920, 7200, 7680, 8160};
    z.xHorizontalText = 2960;
    z.xHorizontal = 3720;
    z.xVertikalText = 4500;
    z.xVertikal = 5160;
    z.xInterpoliertText = symbolX;
    z.xInterpoliert = 7920;
    z.linkesMittelpunktFeld = 27; // east/west
    z.xLinkerMittelpunkt = 2880;
    z.rechtesMittelpunktFeld = 28; // north/south
    z.xRechterMittelpunkt = 4440;
    // The rows are built from z, so its positions and field numbers have to be set before this
    // call.
    StarkregenZeilenBauen(f, z);
    // The widths come from the column edges, so description and "n :" reach exactly to the next
    // column.
    f.text("Überschreitungshäufigkeit", 360, 3880, symbolX - 360);
    f.text("n :", symbolX, 3880, feldX - symbolX);
    f.eingabe(15, feldX, 3880, 855, 4, " in der Regel n = 0,2 ");
    f.text("1/a", 8520, 3880, 400);

    // Results in two columns.
    f.rahmen(2, 240, 4440, 9015, 1395, "Berechnungsergebnisse");
    // The left column uses x 360, 3000 and 3960 for label, value and unit, the right one 5400,
    // 7680 and 8520. The rows are 260 apart, from 4680 to 5460.
    f.symbol("RTB6", "Muldenvolumen VM", 360, 4680, 2600);
    f.ergebnis(19, 3000, 4680, 855);
    f.text("m³", 3960, 4680, 900);
    f.text("Einstauhöhe z", 5400, 4680, 2200);
    f.ergebnis(20, 7680, 4680, 855);
    f.text(" m", 8520, 4680, 600);
    f.symbol("RTB14", "Entleerungszeit tE für n = 1", 360, 4940, 2600);
    f.ergebnis(21, 3000, 4940, 855);
    f.text("h", 3960, 4940, 900);
    f.symbol("RTB10", "Flächenbelastung Au/AS", 5400, 4940, 2200);
    // Out of sequence between 21 and 22, since 26 to 28 belong to the rain rows; the numbers say
    // nothing about the position.
    f.ergebnis(29, 7680, 4940, 855);
    f.text(" -", 8520, 4940, 600);
    f.symbol("RTB8", "Zufluss Qzu", 360, 5200, 2600);
    f.ergebnis(22, 3000, 5200, 855);
    f.text("l/s", 3960, 5200, 900);
    f.symbol("RTB13", "spez. Versickerungsrate qS", 5400, 5200, 2200);
    f.ergebnis(23, 7680, 5200, 855);
    f.text(" l/(s·ha)", 8520, 5200, 600);
    f.symbol("RTB9", "maßgebende Regenspende rD,n", 360, 5460, 2600);
    f.ergebnis(24, 3000, 5460, 855);
    f.text("l/(s·ha)", 3960, 5460, 900);
    f.text("maßgebende Regendauer D", 5400, 5460, 2200);
    f.ergebnis(25, 7680, 5460, 855);
    f.text(" min", 8520, 5460, 600);

    return f.fertig("TastenRe");
}

} // namespace ruvo
