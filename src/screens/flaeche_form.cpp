// The controls of the surface form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/flaeche.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Builds the surface form in three frames: inputs, heavy rain and a single column of results. The
// inputs 15 and 16 are the numbers FlaecheForm tests in leertErgebnisse and feldPruefungen, so
// they have to change together.
platform::FormDesign FlaecheDesign()
{
    AnlagenformularBauer f("Fläche", "Flächenversickerung", 10995, 7380);

    f.rahmen(1, 240, 120, 9015, 1215, "Bemessungsgrundlagen");
    f.text("Angeschlossene undurchlässige Fläche", 360, 360, 2960);
    f.anzeige(17, 3360, 360, 2535);
    // The symbols of this frame start at different places but all end at 6460, 20 short of the
    // fields: 6000 + 460, 5800 + 660, 6020 + 440.
    f.symbol("RTB1", "Au :", 6000, 360, 460);
    f.anzeige(0, 6480, 360, 855);
    f.text("m²", 7560, 360, 600);
    f.text("Abstand Geländeoberkante zum  maßgebenden Grundwasserstand", 360, 620, 5400);
    f.symbol("RTB2", "hGW :", 5800, 620, 660);
    f.anzeige(1, 6480, 620, 855);
    f.text("m", 7560, 620, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", 360, 880, 5400);
    f.symbol("RTB3", "kf :", 6020, 880, 440);
    f.anzeige(2, 6480, 880, 855);
    f.text("m/s", 7560, 880, 600);

    f.rahmen(0, 240, 1320, 9015, 2295, "Starkregen");
    // Unlike on the basin form, xLinks, xMitte and hoehe are not set here and keep the defaults of
    // the struct.
    StarkregenZeilen z;
    // The rows stand 260 apart, and the exceedance frequency at 2920 carries on that spacing.
    z.y = {1620, 1880, 2140, 2400, 2660};
    z.xRechts = 6000;
    z.luecke = 0;
    z.lueckeRaster = 20;
    z.regenQuelleFeld = 23;
    z.regenQuelleBreite = 2295;
    z.xStation = 7320;
    z.xRechtswert = 4080;
    z.xHochwert = 7080;
    z.xGeo = {3960, 4440, 5040, 7080, 7560, 8040};
    z.xHorizontalText = 2960;
    z.xHorizontal = 3720;
    z.xVertikalText = 4260;
    z.xVertikal = 4920;
    z.xInterpoliertText = 6000;
    z.xInterpoliert = 7800;
    z.linkesMittelpunktFeld = 22; // east/west
    z.xLinkerMittelpunkt = 2880;
    z.rechtesMittelpunktFeld = 24; // north/south
    z.xRechterMittelpunkt = 4560;
    StarkregenZeilenBauen(f, z);
    f.text("Überschreitungshäufigkeit", 360, 2920, 5640);
    f.text("n :", 6000, 2920, 360);
    f.eingabe(15, 6360, 2920, 855, 4, " in der Regel n = 0,2 ");
    f.text("1/a", 7320, 2920, 400);
    f.text("Dauer des Bemessungsregens ", 360, 3240, 5600);
    f.text("D :", 6000, 3240, 360);
    // The hint names 10 or 15 minutes as usual, but FlaecheForm refuses only values below 3.
    f.eingabe(16, 6360, 3240, 855, 3,
              " in der Regel 10 Minuten, bei großen flachen Anschlussflächen 15 Minuten ");
    f.text("min", 7320, 3240, 600);

    f.rahmen(2, 240, 3735, 9015, 1560, "Berechnungsergebnisse");
    f.symbol("RTB4", "Versickerungsfläche AS", 360, 4095, 3300);
    f.ergebnis(18, 3720, 4095, 855);
    f.text("m²", 4800, 4095, 900);
    f.symbol("RTB8", "Zufluss Qzu", 360, 4355, 3300);
    // RTB8, RTB13 and RTB9 are the names the basin form gives the same quantities, hence the jumps
    // in the numbering. The field numbers differ: the inflow is 19 here and 32 there.
    f.ergebnis(19, 3720, 4355, 855);
    f.text("l/s", 4800, 4355, 900);
    f.symbol("RTB13", "spezifische Versickerungsrate qS", 360, 4615, 3300);
    f.ergebnis(20, 3720, 4615, 855);
    f.text("l/(s·ha)", 4800, 4615, 900);
    f.symbol("RTB9", "maßgebende Regenspende rD,n", 360, 4875, 3300);
    f.ergebnis(21, 3720, 4875, 855);
    f.text("l/(s·ha) ", 4800, 4875, 900);

    return f.fertig("TasteRe");
}

} // namespace ruvo
