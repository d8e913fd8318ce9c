// The controls of the shaft form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/imrahmen.h"
#include "screens/schacht.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Lays out three frames from top to bottom: the design values, the heavy rain rows and the
// results. The numbers given to input and display fields are the ones the form's code works with,
// for example 26 and 32 for the two values of type B, so a number changed here must change there
// too.
platform::FormDesign SchachtDesign()
{
    AnlagenformularBauer f("Schacht", "Schachtversickerung", 10995, 7395);
    constexpr int symbolX = 6240, feldX = 7440, einheitX = 8400;
    // Captions start at 360 and end 40 short of the symbol column: 6240 - 360 - 40 = 5840, which
    // reaches to 6200.
    constexpr int textBreite = symbolX - 360 - 40;

    f.rahmen(1, 240, 50, 9015, 3330, "Bemessungsgrundlagen");
    f.text("Schachttyp nach DWA-A 138", 360, 350, textBreite);
    // Narrower than the other captions because display field 18 shares the row: 360 + 2960 = 3320,
    // 40 short of its left edge at 3360.
    f.text("Angeschlossene undurchlässige Fläche", 360, 635, 2960);
    f.anzeige(18, 3360, 635, 2655);
    f.symbol("RTB1", "Au :", symbolX, 635, 1160);
    f.anzeige(0, feldX, 635, 855);
    f.text("m²", einheitX, 635, 600);
    f.text("Abstand Geländeoberkante zum maßgebenden Grundwasserstand", 360, 890, textBreite);
    f.symbol("RTB2", "hGW :", symbolX, 890, 1160);
    f.anzeige(1, feldX, 890, 855);
    f.text("m", einheitX, 890, 600);
    f.text("Innendurchmesser Versickerungsschacht", 360, 1140, textBreite);
    f.symbol("RTB6", "di :", symbolX, 1140, 1160);
    f.eingabe(16, feldX, 1140, 855, 4, "");
    f.text("mm", einheitX, 1140, 600);
    f.text("Aussendurchmesser Versickerungsschacht", 360, 1415, textBreite);
    f.symbol("RTB21", "da :", symbolX, 1415, 1160);
    f.eingabe(17, feldX, 1415, 855, 4, "");
    f.text("mm", einheitX, 1415, 600);
    f.text("Abstand Zulaufsohle unter GOK", 360, 1685, textBreite);
    f.symbol("RTB5", "hzu :", symbolX, 1685, 1160);
    f.eingabe(30, feldX, 1685, 855, 4, "");
    f.text("m", einheitX, 1685, 600);
    f.text("Stärke der Filterschicht", 360, 1955, textBreite);
    f.symbol("RTB22", "hF :", symbolX, 1955, 1160);
    f.eingabe(31, feldX, 1955, 855, 4, " mindestens 0,5 m ");
    f.text("m", einheitX, 1955, 600);
    // The two values of type B stay off until the type is chosen.
    f.text("Stärke der Sand / Feinkiesschicht", 360, 2230, textBreite);
    f.symbol("RTB4", "hS :", symbolX, 2230, 1160);
    // Off and without a border, which agrees with type A, the text the type box starts with.
    f.eingabe(32, feldX, 2230, 855, 4, "").disabled().border(0);
    f.text("m", einheitX, 2230, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", 360, 2495, textBreite);
    f.symbol("RTB3", "kf :", symbolX, 2495, 1160);
    f.anzeige(2, feldX, 2495, 855).height = 270;
    f.text("m/s", einheitX, 2495, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone der Filterschicht", 360, 2750, textBreite);
    f.symbol("RTB23", "kf,F :", symbolX, 2750, 1160);
    // The limit in the hint is the one feldPruefungen enforces on this field when it is left.
    f.eingabe(26, feldX, 2750, 855, 8, "höchstens 1E-3").disabled().border(0);
    f.text("m/s", einheitX, 2750, 600);
    f.text("Zuschlagsfaktor gemäß DWA-A 117", 360, 3035, textBreite);
    f.symbol("RTB7", "fZ :", symbolX, 3035, 1160);
    f.faktorFz(feldX, 3035).caption("");
    f.text(" -", einheitX, 3035, 600);

    f.rahmen(0, 240, 3360, 9015, 1920, "Starkregen");
    // Members not set here keep their defaults. The left caption column at 360, the middle one at
    // 2880 and the gap of 40 already suit this form.
    StarkregenZeilen z;
    z.y = {3660, 3915, 4185, 4440, 4680};
    z.xRechts = symbolX;
    z.regenQuelleFeld = 27;
    z.regenQuelleBreite = 2055;
    // Lower than the default 255, for the rain source and the station only.
    z.hoeheQuelle = 200;
    z.xStation = 7320;
    z.xRechtswert = 4080;
    z.xHochwert = 7320;
    // The first three are degrees, minutes and seconds of the longitude, the last three those of
    // the latitude. With steps of 480 a value 200 wide and its sign, which ends at 460, leave 20
    // before the next value.
    z.xGeo = {3960, 4440, 4920, 7320, 7800, 8280};
    z.xHorizontalText = 2960;
    z.xHorizontal = 3720;
    z.xVertikalText = 4500;
    z.xVertikal = 5160;
    z.xInterpoliertText = symbolX;
    z.xInterpoliert = 8040;
    // Unlike its siblings the shaft shows north/south on the left.
    z.linkesMittelpunktFeld = 29;
    z.xLinkerMittelpunkt = 2880;
    z.rechtesMittelpunktFeld = 28;
    z.xRechterMittelpunkt = 4440;
    // Reads the positions while it builds, so they must be complete by now. The frequency row at
    // 4965 is not among its rows and follows here.
    StarkregenZeilenBauen(f, z);
    f.text("Überschreitungshäufigkeit", 360, 4965, textBreite);
    f.text(" n       :", symbolX, 4965, 1160);
    f.eingabe(15, feldX, 4965, 855, 4, " in der Regel n = 0,2 ");
    f.text("1/a", einheitX, 4965, 600);

    // Results in two columns, left aligned.
    f.rahmen(2, 240, 5280, 9015, 1400, "Berechnungsergebnisse");
    // Both columns use the same widths: the left captions end at 360 + 2840 = 3200 and the right
    // ones at 4920 + 2480 = 7400, each 40 short of its result field.
    auto ergebnis = [&](int feld, int x, int y) { f.ergebnis(feld, x, y, 855).alignment = 0; };
    f.text("Schachtvolumen V", 360, 5580, 2840);
    ergebnis(19, 3240, 5580);
    f.text("m³", 4200, 5580, 680);
    f.symbol("RTB15", "erforderliche Schachttiefe hSch", 4920, 5580, 2480);
    ergebnis(20, 7440, 5580);
    f.text("m", 8400, 5580, 600);
    f.text("Einstauhöhe z", 360, 5835, 2840);
    ergebnis(21, 3240, 5835);
    f.text("m", 4200, 5835, 680);
    f.symbol("RTB16", "erforderlicher Flurabstand hGW,erf", 4920, 5835, 2480);
    ergebnis(33, 7440, 5835);
    f.text("m", 8400, 5835, 600);
    f.symbol("RTB8", "Zufluss Qzu", 360, 6105, 2840);
    ergebnis(22, 3240, 6105);
    f.text("l/s", 4200, 6105, 680);
    f.symbol("RTB13", "spez. Versickerungsrate qS", 4920, 6105, 2480);
    ergebnis(23, 7440, 6105);
    f.text("l/(s·ha)", 8400, 6105, 600);
    f.symbol("RTB12", "maßgebende Regenspende rD,n", 360, 6360, 2840);
    ergebnis(24, 3240, 6360);
    f.text("l/(s·ha)", 4200, 6360, 680);
    f.text("maßgebende Regendauer D", 4920, 6360, 2480);
    ergebnis(25, 7440, 6360);
    f.text("min", 8400, 6360, 600);

    platform::FormDesign d = f.fertig("TastenRe");
    // The type box joins the finished design afterwards, in frame 1, on the row at 350 that so far
    // holds only its caption. Its two entries must match the texts compared in schachtartAnwenden
    // letter for letter; an entry spelled differently would leave the locks of fields 26 and 32 as
    // they were.
    ImRahmenEinfuegen(d, 1,
                      platform::ComboBox("Schachtart", 7200, 350, 1590, 315)
                          .caption("Schacht Typ A")
                          .items({"Schacht Typ A", "Schacht Typ B"}));
    return d;
}

} // namespace ruvo
