// The controls of the trench form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/rigole.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Builds the inputs, the heavy rain rows and the results in three frames, with positions counted
// on the form. RigoleForm relies on the numbers: 15 to 20 clear the results, 18 is checked as the
// storage coefficient, and 31 switches 19 and 20. A number changed here has to change there as
// well.
platform::FormDesign RigoleDesign()
{
    AnlagenformularBauer f("Rigole", "Rigolen- und Rohr-Rigolenversickerung", 10995, 7380);
    // A symbol 800 wide ends at 6920, 40 before the field; the field ends at 6960 + 855 = 7815,
    // clear of the unit at 8040.
    constexpr int symbolX = 6120, feldX = 6960, einheitX = 8040;
    // 6120 - 360 - 40 = 5720, so descriptions end at 6080, 40 before the symbol.
    constexpr int textBreite = symbolX - 360 - 40;

    f.rahmen(1, 240, 120, 9135, 2835, "Bemessungsgrundlagen");
    f.text("Angeschlossene undurchlässige Fläche", 360, 420, 2840);
    f.anzeige(21, 3240, 420, 2655);
    f.symbol("RTB1", "Au :", symbolX, 420, 800);
    f.anzeige(0, feldX, 420, 855);
    f.text("m²", einheitX, 420, 600);
    f.text("Abstand Geländeoberkante zum maßgebenden Grundwasserstand", 360, 680, textBreite);
    f.symbol("RTB2", "hGW :", symbolX, 680, 800);
    f.anzeige(1, feldX, 680, 855);
    f.text("m", einheitX, 680, 600);
    f.text("Breite der Rigole", 360, 940, textBreite);
    f.symbol("RTB6", "bR :", symbolX, 940, 800);
    f.eingabe(16, feldX, 940, 855, 4, "");
    f.text("m", einheitX, 940, 600);
    f.text("Höhe der Rigole", 360, 1200, textBreite);
    f.symbol("RTB21", "hR :", symbolX, 1200, 800);
    f.eingabe(17, feldX, 1200, 855, 3, "");
    f.text("m", einheitX, 1200, 600);
    f.text("Speicherkoeffizient des Füllmaterials der Rigole", 360, 1440, textBreite);
    f.symbol("RTB22", "sR :", symbolX, 1440, 800);
    f.eingabe(18, feldX, 1440, 855, 4, "");
    f.text("-", einheitX, 1440, 600);
    // The pipe count switches the two diameters on and off.
    f.text("Anzahl der Sickerrohre :", 360, 1680, 1760);
    // Numbered 31 although it stands among inputs 16 to 20; Rohre() in the form's behaviour code
    // names the same number.
    f.eingabe(31, 2160, 1680, 375, 2, "0 = ohne Sickerrohr").centre();
    // The diameter labels start at 3480, right of the count, and their width of 6120 - 3480 - 40 =
    // 2600 again ends at 6080.
    f.text("Sickerrohr - Innendurchmesser", 3480, 1730, symbolX - 3480 - 40);
    f.symbol("RTB19", "di :", symbolX, 1730, 800);
    // Both diameters start disabled and without a border until the pipe count switches them on.
    f.eingabe(19, feldX, 1730, 855, 4, "").disabled().border(0);
    f.text("mm", einheitX, 1730, 600);
    f.text("Sickerrohr - Aussendurchmesser", 3480, 1980, symbolX - 3480 - 40);
    f.symbol("RTB20", "da :", symbolX, 1980, 800);
    f.eingabe(20, feldX, 1980, 855, 4, "").disabled().border(0);
    f.text("mm", einheitX, 1980, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", 360, 2275, textBreite);
    f.symbol("RTB3", "kf :", symbolX, 2275, 800);
    // The height is set directly on the returned control; 2275 + 200 = 2475 keeps it clear of the
    // fZ row at 2520.
    f.anzeige(2, feldX, 2275, 855).height = 200;
    f.text("m/s", einheitX, 2275, 600);
    f.text("Zuschlagsfaktor gemäß DWA-A 117", 360, 2520, textBreite);
    f.symbol("RTB7", "fZ :", symbolX, 2520, 800);
    f.faktorFz(feldX, 2520).caption("");
    f.text(" -", einheitX, 2520, 600);

    f.rahmen(0, 240, 3000, 9135, 2025, "Starkregen");
    StarkregenZeilen z;
    // Five rows 260 apart; the frequency row below follows in the same step at 4340 + 260 = 4600.
    z.y = {3300, 3560, 3820, 4080, 4340};
    z.xRechts = symbolX;
    z.regenQuelleFeld = 28;
    z.regenQuelleBreite = 1815;
    z.xStation = 7320;
    z.xRechtswert = 4080;
    z.xHochwert = 7200;
    // Two groups of three positions, starting at 3960 and 7200, with 480 between neighbours.
    z.xGeo = {3960, 4440, 4920, 7200, 7680, 8160};
    z.xHorizontalText = 2960;
    z.xHorizontal = 3720;
    z.xVertikalText = 4500;
    z.xVertikal = 5160;
    z.xInterpoliertText = symbolX;
    z.xInterpoliert = 8040;
    // 28 to 30 belong to the rain rows, between the results 22 to 27 and the pipe count 31.
    z.linkesMittelpunktFeld = 29; // east/west
    z.xLinkerMittelpunkt = 2880;
    z.rechtesMittelpunktFeld = 30; // north/south
    z.xRechterMittelpunkt = 4440;
    // Comes after the last assignment to z, as the rows take their places and field numbers from
    // it.
    StarkregenZeilenBauen(f, z);
    f.text("Überschreitungshäufigkeit", 360, 4600, 5720);
    f.text(" n :", symbolX, 4600, 320);
    // Placed at 6480, left of feldX: the "n :" before it is just 320 wide and ends at 6440.
    f.eingabe(15, 6480, 4600, 855, 4, " in der Regel n = 0,2 ");
    f.text("1/a", 7560, 4600, 600);

    // Results in two columns.
    f.rahmen(2, 240, 5160, 9135, 1455, "Berechnungsergebnisse");
    // Two columns: the left label ends at 360 + 3080 = 3440 before its value at 3480, the right
    // one at 5520 + 2360 = 7880 before 7920.
    f.symbol("RTB11", "Rigolenlänge lR", 360, 5400, 3080);
    f.ergebnis(22, 3480, 5400, 855);
    f.text("m", 4440, 5400, 1000);
    f.symbol("RTB9", "Gesamtspeicherkoeffizient sRR", 5520, 5400, 2360);
    f.ergebnis(23, 7920, 5400, 800);
    f.text("-", 8760, 5400, 600);
    f.symbol("RTB8", "Zufluss Qzu", 360, 5660, 3080);
    f.ergebnis(24, 3480, 5660, 855);
    f.text("l/s", 4440, 5660, 1000);
    f.symbol("RTB13", "spez. Versickerungsrate qS", 5520, 5660, 2360);
    f.ergebnis(25, 7920, 5660, 800);
    f.text("l/(s·ha)", 8760, 5660, 600);
    f.symbol("RTB12", "maßgebende Regenspende rD,n", 360, 5920, 3080);
    f.ergebnis(26, 3480, 5920, 855);
    f.text("l/(s·ha)", 4440, 5920, 1000);
    f.text("maßgebende Regendauer D", 5520, 5920, 2360);
    f.ergebnis(27, 7920, 5920, 800);
    f.text("min", 8760, 5920, 600);
    f.text("erf. Wasseraustrittsfläche der Sickerrohre", 360, 6180, 3080);
    // Takes 32, the next number after the pipe count, though it is shown with results 22 to 27.
    f.ergebnis(32, 3480, 6180, 855).maxLen(4).tip("0 = ohne Drosselabfluss");
    f.text("cm²/m", 4440, 6180, 1000);

    return f.fertig("TastenRe");
}

} // namespace ruvo
