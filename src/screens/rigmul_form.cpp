// The controls of the swale-trench form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/imrahmen.h"
#include "screens/rigmul.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Builds the control table of the swale-trench form: the builder `f` collects three frames with
// their labels, symbols and fields, `fertig` turns them into a FormDesign, and a separating line
// is added to that finished table. The RigMulForm constructor hands the result to its base class.
// The field numbers are the link between the two: the checks, the pipe switching and the clearing
// of results in RigMulForm address fields by the numbers given here, so a number changed in one
// place must change in the other. Positions count from the form's corner, not from the frame's.
platform::FormDesign RigMulDesign()
{
    AnlagenformularBauer f("RigMul", "Mulden-Rigolen Versickerung", 10995, 7395);
    // Shared columns of the upper frame. A caption starting at 360 gets 6480 - 360 - 40 = 6080 and
    // so ends at 6440, 40 short of the symbol column.
    constexpr int symbolX = 6480, feldX = 7320, einheitX = 8280;
    constexpr int textBreite = symbolX - 360 - 40;

    f.rahmen(1, 240, 60, 9134, 3315, "Bemessungsgrundlagen");
    f.text("Angeschlossene undurchlässige Fläche", 360, 260, 3200);
    // Fields 26, 0, 1 and 2 are built with `anzeige` instead of `eingabe`; `leertErgebnisse` does
    // not list them among the fields that clear the results.
    f.anzeige(26, 3600, 260, 2535);
    f.symbol("RTB1", "Au :", symbolX, 260, 800);
    f.anzeige(0, feldX, 260, 855);
    f.text("m²", einheitX, 260, 600);
    f.text("Abstand Geländeoberkante zum maßgebenden Grundwasserstand", 360, 480, textBreite);
    f.symbol("RTB2", "hGW :", symbolX, 480, 800);
    f.anzeige(1, feldX, 480, 855);
    f.text("m", einheitX, 480, 600);
    f.text("mittlere Versickerungsfläche der Mulde", 360, 780, textBreite);
    f.symbol("RTB5", "AS,M :", symbolX, 780, 800);
    f.eingabe(20, feldX, 780, 855, 4, "");
    f.text("m²", einheitX, 780, 600);
    f.text("Breite der Rigole", 360, 1020, textBreite);
    f.symbol("RTB6", "bR :", symbolX, 1020, 800);
    f.eingabe(21, feldX, 1020, 855, 4, "");
    f.text("m", einheitX, 1020, 600);
    f.text("Höhe der Rigole", 360, 1260, textBreite);
    f.symbol("RTB21", "hR :", symbolX, 1260, 800);
    f.eingabe(22, feldX, 1260, 855, 3, "");
    f.text("m", einheitX, 1260, 600);
    f.text("Speicherkoeffizient des Füllmaterials der Rigole", 360, 1500, textBreite);
    f.symbol("RTB22", "sR :", symbolX, 1500, 800);
    f.eingabe(23, feldX, 1500, 855, 4, "");
    f.text("-", einheitX, 1500, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone der Mulde", 360, 1740, textBreite);
    f.symbol("RTB23", "kf,M :", symbolX, 1740, 800);
    // The tip's limit is narrower than the check on leaving: `feldPruefungen` objects to values
    // above 1 and to exactly 0, so 5E-3 raises neither message.
    f.eingabe(24, feldX, 1740, 855, 8, "höchstens 1E-3");
    f.text("m/s", einheitX, 1740, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", 360, 1995, textBreite);
    f.symbol("RTB3", "kf :", symbolX, 1995, 800);
    f.anzeige(2, feldX, 1995, 855);
    f.text("m/s", einheitX, 1995, 600);
    f.text("maximal zulässige Entleerungszeit der Mulde für n = 1", 360, 2220, textBreite);
    f.symbol("RTB4", "tE,max :", symbolX, 2220, 800);
    f.eingabe(25, feldX, 2220, 855, 4,
              "Die Entleerungsdauer sollte für n=1/a 24h nicht überschreiten !");
    f.text("h", einheitX, 2220, 600);
    f.text("Zuschlagsfaktor gemäß DWA-A 117", 360, 2460, textBreite);
    f.symbol("RTB7", "fZ :", symbolX, 2460, 800);
    // Unlike the inputs around it, this one passes no field number; the builder method supplies
    // the control, and only its caption is emptied here.
    f.faktorFz(feldX, 2460).caption("");
    f.text(" -", einheitX, 2460, 600);
    // Below the line: the drain pipes and the throttle, switched by the pipe count.
    f.text("Anzahl der Sickerrohre :", 360, 2830, 2040);
    // Field 27 is the switch of `Rohre()`: its count governs 28, 29 and 30. Those three start
    // disabled, which matches a count not yet filled in.
    f.eingabe(27, 2440, 2830, 500, 2, "0 = ohne Sickerrohr").centre();
    f.text("Sickerrohr - Innendurchmesser", 3840, 2830, symbolX - 3840 - 40);
    f.symbol("RTB19", "di :", symbolX, 2830, 800);
    f.eingabe(28, feldX, 2830, 855, 4, "").disabled().border(0);
    f.text("mm", einheitX, 2830, 600);
    // The pipe's outer diameter comes before the throttle in the tab order, after the inner one.
    f.text("Sickerrohr - Aussendurchmesser ", 3840, 3080, symbolX - 3840 - 40);
    f.symbol("RTB20", "da :", symbolX, 3080, 800);
    f.eingabe(29, feldX, 3080, 855, 4, "").disabled();
    f.text("mm", einheitX, 3080, 600);
    f.symbol("RTB18", "Drosselabflussspende qDr :", 360, 3080, 1580);
    // A little wider than designed, up to the field, so that the colon is not wrapped away.
    f.text("q_Dr :", 1980, 3080, 450);
    f.eingabe(30, 2440, 3080, 500, 4,
              "auf undurchlässige Fläche Au bezogen; 0 = ohne Drosselabfluss")
        .centre()
        .disabled()
        .border(0);
    f.text("l/(s·ha)", 3120, 3080, 680);

    // Frame numbers do not follow the order on the sheet: 1 is at the top, 0 in the middle, 2 at
    // the bottom.
    f.rahmen(0, 240, 3360, 9135, 2040, "Starkregen");
    StarkregenZeilen z;
    // Tops of the five shared rows. The last, 4500, leaves room for the two frequency rows added
    // below at 4710 and 5010, before the frame ends at 3360 + 2040 = 5400.
    z.y = {3560, 3790, 4040, 4280, 4500};
    z.xMitte = 2400;
    z.xRechts = 6240;
    z.regenQuelleFeld = 19;
    z.regenQuelleBreite = 1815;
    z.xStation = 7440;
    z.xRechtswert = 3600;
    z.rechtswertBreite = 705;
    z.xHochwert = 7320;
    z.koordinatenRechtsbuendig = true;
    // Two groups of three fields, each in steps of 480: 3480 to 4440 on the left, 7320 to 8280 on
    // the right.
    z.xGeo = {3480, 3960, 4440, 7320, 7800, 8280};
    z.rasterText = "Rasterfeldnr. KOSTRA Atlas";
    z.xHorizontalText = 2400;
    z.xHorizontal = 3190;
    z.xVertikalText = 3580;
    z.xVertikal = 4200;
    z.rasterBreite = 370;
    z.rasterMaxLaenge = 3;
    z.xInterpoliertText = 4560;
    z.xInterpoliert = 6240;
    z.interpoliertBreite = 375;
    z.linkesMittelpunktFeld = 17; // east/west
    z.xLinkerMittelpunkt = 2400;
    z.rechtesMittelpunktFeld = 18; // north/south
    z.xRechterMittelpunkt = 4680;
    z.mittelpunktZentriert = true;
    // `z` has to be filled completely before this call, since the rows are built from it here.
    StarkregenZeilenBauen(f, z);
    // The swale and the trench have exceedance frequencies of their own.
    f.text("Überschreitungshäufigkeit der Mulde", 360, 4710, 5840);
    f.symbol("RTB24", "nM :", 6240, 4710, 440);
    // Fields 15 and 16 clear the results on a change whichever field is active, so values written
    // by the program count too. Each is checked against 0,1 on its own.
    f.eingabe(15, 6720, 4710, 500, 4, "falls nM  > nR, dann Überlauf in Rigole erforderlich");
    f.text("1/a", 7320, 4710, 600);
    f.text("Überschreitungshäufigkeit der Rigole", 360, 5010, 5840);
    f.symbol("RTB25", "nR :", 6240, 5010, 440);
    f.eingabe(16, 6720, 5010, 500, 4, " in der Regel n = 0,2 ");
    f.text("1/a", 7320, 5010, 600);

    // Results in three columns.
    f.rahmen(2, 240, 5490, 9135, 1470, "Berechnungsergebnisse");
    f.symbol("RTB11", "Muldenvolumen VM", 360, 5690, 2120);
    // Results take numbers 31 to 42, outside the list in `leertErgebnisse`, so writing one does
    // not itself ask for the results to be cleared.
    f.ergebnis(32, 2520, 5690, 655);
    f.text("m³", 3240, 5690, 360);
    f.text("Einstauhöhe der Mulde z", 3630, 5690, 2090);
    f.ergebnis(33, 5760, 5690, 555);
    f.text("m", 6360, 5690, 680);
    f.symbol("RTB15", "Rigolenlänge lR", 7080, 5690, 1280);
    f.ergebnis(34, 8400, 5690, 600);
    f.text("m", 9000, 5690, 360);
    f.text("Maßgebender Regen Mulde :", 360, 5930, 3200);
    f.symbol("RTB12", "Regenspende rD,n,M", 3615, 5930, 2100);
    f.ergebnis(35, 5760, 5930, 555);
    f.text("l/(s·ha)", 6360, 5930, 680);
    f.symbol("RTB16", "Regendauer DM", 7080, 5930, 1280);
    f.ergebnis(36, 8400, 5930, 600);
    f.text("min", 9000, 5930, 360);
    f.text("Maßgebender Regen Rigole :", 360, 6170, 3200);
    f.symbol("RTB9", "Regenspende rD,n,R", 3615, 6170, 2100);
    f.ergebnis(37, 5760, 6170, 555);
    f.text("l/(s·ha)", 6360, 6170, 680);
    f.symbol("RTB17", "Regendauer DR", 7080, 6170, 1280);
    f.ergebnis(38, 8400, 6170, 600);
    f.text("min", 9000, 6170, 360);
    f.symbol("RTB14", "Entleerungszeit Mulde tE,M für", 360, 6405, 2360);
    f.ergebnis(39, 2760, 6405, 420);
    f.text("h", 3240, 6405, 340);
    f.symbol("RTB13", "spez. Versickerungsrate qS", 3600, 6405, 2120);
    f.ergebnis(40, 5760, 6405, 585);
    f.text("l/(s·ha)", 6360, 6405, 680);
    f.symbol("RTB8", "Zufluss Qzu", 7080, 6405, 1280);
    f.ergebnis(41, 8400, 6405, 600);
    f.text("l/s", 9000, 6405, 360);
    f.text("erf. Wasseraustrittsfläche der Sickerrohre", 360, 6645, 3230);
    // The reference matters: on a copy, the alignment set next would never reach the table. It is
    // used before another control is added, because a growing vector may move its elements.
    auto &austritt = f.ergebnis(31, 3630, 6645, 600).maxLen(4).tip("0 = ohne Drosselabfluss");
    austritt.alignment = 0;
    f.text("cm²/m", 4680, 6645, 1000);
    f.symbol("RTB10", "Flächenbel. Au/AS", 6360, 6645, 2000);
    f.ergebnis(42, 8400, 6645, 480);
    f.text("-", 9000, 6645, 360);

    platform::FormDesign d = f.fertig("TastenRe");
    // Runs after `fertig` because the helper searches the finished table for frame 1, and without
    // that frame the line would be dropped silently. Less the frame's corner, 240 and 2805 become
    // 0 and 2805 - 60 = 2745; the length 9134 equals the frame's width.
    ImRahmenEinfuegen(d, 1, platform::Line("Linie", 0, 240, 2805, 240 + 9134, 2805));
    return d;
}

} // namespace ruvo
