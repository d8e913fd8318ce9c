// The controls of the basin form, as they stand on the form.
#include "screens/anlagenformular.h"
#include "screens/becken.h"
#include "screens/imrahmen.h"
#include "screens/starkregenzeilen.h"

namespace ruvo {

// Builds the form from top to bottom: frame 1 with the inputs, frame 0 with the heavy rain, frame
// 2 with the results, and last the basin kind box. The field numbers tie it to BeckenForm: the
// inputs 15, 16, 17, 29 and 30 appear again in leertErgebnisse, so a renumbering has to be made in
// both places.
platform::FormDesign BeckenDesign()
{
    AnlagenformularBauer f("Becken", "Beckenversickerung", 10995, 7395);
    constexpr int textX = 240, symbolX = 6000, feldX = 7200, einheitX = 8280;
    // 6000 - 240 - 40 = 5720, so a text ends at 5960, 40 short of the symbol column.
    constexpr int textBreite = symbolX - textX - 40;
    constexpr int anzeigeHoehe = 195; // the inputs keep the usual 255
    // The height is overwritten on what the builder returns, which makes the display fields lower
    // than the inputs and lets the rows stand 240 apart.
    auto anzeige = [&](int feld, int x, int y, int breite) {
        f.anzeige(feld, x, y, breite).height = anzeigeHoehe;
    };
    auto ergebnis = [&](int feld, int x, int y) {
        f.ergebnis(feld, x, y, 855).height = anzeigeHoehe;
    };

    f.rahmen(1, 120, 0, 9015, 2505, "Bemessungsgrundlagen");
    // The answer to this question is the box "Beckenart", which is put in after the rest of the
    // design is finished.
    f.text("Vorgeschalteter Absetzraum vorhanden ? ", textX, 240, textBreite);
    f.text("Angeschlossene undurchlässige  Fläche", textX, 480, 3080);
    // This row has a second display field between text and symbol, so its text is only 3080 wide:
    // 240 + 3080 = 3320, again 40 short of the field.
    anzeige(18, 3360, 480, 2535);
    f.symbol("RTB1", "Au :", symbolX, 480, 1160);
    anzeige(0, feldX, 480, 855);
    f.text("m²", einheitX, 480, 600);
    f.text("Abstand Geländeoberkante zum maßgebenden Grundwasserstand", textX, 720, textBreite);
    f.symbol("RTB2", "hGW :", symbolX, 720, 1160);
    anzeige(1, feldX, 720, 855);
    f.text("m", einheitX, 720, 600);
    f.text("Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", textX, 960, textBreite);
    f.symbol("RTB3", "kf :", symbolX, 960, 1160);
    anzeige(2, feldX, 960, 855);
    f.text("m/s", einheitX, 960, 600);
    f.text("Maximal zulässige Entleerungszeit für n = 1", textX, 1200, textBreite);
    f.symbol("RTB4", "tE,max :", symbolX, 1200, 1160);
    f.eingabe(16, feldX, 1200, 855, 4,
              "Die Entleerungsdauer sollte für n=1/a 24h nicht überschreiten !");
    f.text("h", einheitX, 1200, 600);
    f.text("Länge der Beckensohle", textX, 1440, textBreite);
    f.symbol("RTB5", "ls :", symbolX, 1440, 1160);
    f.eingabe(17, feldX, 1440, 855, 5, "");
    f.text(" m", einheitX, 1440, 600);
    f.text("Breite der Beckensohle", textX, 1680, textBreite);
    f.symbol("RTB6", "bs :", symbolX, 1680, 1160);
    f.eingabe(29, feldX, 1680, 855, 5, "");
    f.text(" m", einheitX, 1680, 600);
    f.text("Böschungsneigung 1:m", textX, 1920, textBreite);
    // Plain text and not a numbered symbol, so the RTB numbers go on from RTB6 to RTB7 in the next
    // row.
    f.text("m :", symbolX, 1920, 1160);
    f.eingabe(30, feldX, 1920, 855, 3, "");
    f.text(" -", einheitX, 1920, 600);
    f.text("Zuschlagsfaktor gemäß DWA-A 117", textX, 2160, textBreite);
    f.symbol("RTB7", "fZ :", symbolX, 2160, 1160);
    // Takes no field number. BeckenForm hands nullptr to its base class for this box, so its text
    // is not kept in a project datum.
    f.faktorFz(feldX, 2160);
    f.text(" -", einheitX, 2160, 600);

    f.rahmen(0, 120, 2535, 9015, 1695, "Starkregen");
    StarkregenZeilen z;
    // Five rows, 240 apart like the inputs above; the row of the exceedance frequency follows by
    // hand at 3945.
    z.y = {2775, 3015, 3255, 3495, 3735};
    z.xLinks = textX;
    z.xMitte = 2760;
    z.xRechts = symbolX;
    z.hoehe = anzeigeHoehe;
    z.regenQuelleFeld = 26;
    z.regenQuelleBreite = 2175;
    z.xStation = feldX;
    z.xRechtswert = 3960;
    z.xHochwert = 7080;
    // Two groups of three, 480 apart within each group; the second starts at the same x as
    // xHochwert.
    z.xGeo = {3840, 4320, 4800, 7080, 7560, 8040};
    z.xHorizontalText = 2840;
    z.xHorizontal = 3600;
    z.xVertikalText = 4380;
    z.xVertikal = 5040;
    z.xInterpoliertText = symbolX;
    z.xInterpoliert = 7800;
    z.linkesMittelpunktFeld = 27; // east/west
    z.xLinkerMittelpunkt = 2760;
    z.rechtesMittelpunktFeld = 28; // north/south
    z.xRechterMittelpunkt = 4320;
    StarkregenZeilenBauen(f, z);
    f.text("Überschreitungshäufigkeit", textX, 3945, textBreite);
    f.text("n           :", symbolX, 3945, 1160);
    // BeckenForm has no feldPruefungen of its own, so the check of n in the base class applies
    // when a field is left.
    f.eingabe(15, feldX, 3945, 855, 4, " in der Regel n = 0,2 ");
    f.text("1/a", 8400, 3945, 600);

    // Results in two columns.
    f.rahmen(2, 120, 4280, 9015, 1815, "Erforderliches Beckenvolumen");
    // Each row holds two results. Both columns keep the same spacing: 240 + 2480 + 40 = 2760 on
    // the left and 4800 + 2480 + 40 = 7320 on the right.
    f.text("erforderliches Beckenvolumen V", textX, 4520, 2480);
    ergebnis(31, 2760, 4520);
    f.text("m³", 3720, 4520, 1040);
    f.text("Einstauhöhe z", 4800, 4520, 2480);
    ergebnis(36, 7320, 4520);
    f.text(" m", 8400, 4520, 600);
    // The RTB numbers run down the columns, 8 to 12 on the left and 13 to 16 on the right,
    // although the code goes row by row.
    f.symbol("RTB8", "Zufluss Qzu", textX, 4760, 2480);
    ergebnis(32, 2760, 4760);
    f.text("l/s", 3720, 4760, 1040);
    f.symbol("RTB13", "spezifische Versickerungsrate qS", 4800, 4760, 2480);
    ergebnis(37, 7320, 4760);
    f.text(" l/(s·ha)", 8400, 4760, 600);
    f.symbol("RTB9", "maßgebende Regenspende rD,n", textX, 5000, 2480);
    ergebnis(34, 2760, 5000);
    f.text("l/(s·ha)", 3720, 5000, 1040);
    f.text("maßgebende Regendauer D", 4800, 5000, 2480);
    ergebnis(38, 7320, 5000);
    f.text(" min", 8400, 5000, 600);
    f.symbol("RTB10", "Flächenbelastung Au/AS", textX, 5240, 2480);
    ergebnis(35, 2760, 5240);
    f.text("-", 3720, 5240, 1040);
    f.symbol("RTB14", "Entleerungszeit tE für n = 1", 4800, 5240, 2480);
    ergebnis(39, 7320, 5240);
    f.text(" h", 8400, 5240, 600);
    f.symbol("RTB11", "Länge an der Oberfläche lo", textX, 5480, 2480);
    ergebnis(40, 2760, 5480);
    f.text("m", 3720, 5480, 1040);
    f.symbol("RTB15", "Breite an der Oberfläche bo", 4800, 5480, 2480);
    ergebnis(41, 7320, 5480);
    f.text(" m", 8400, 5480, 600);
    f.symbol("RTB12", "Oberfläche Ao", textX, 5720, 2480);
    ergebnis(42, 2760, 5720);
    f.text("m²", 3720, 5720, 1040);
    f.symbol("RTB16", "Fläche an der Beckensohle ls·bs", 4800, 5720, 2480);
    // The results use the numbers 31 to 42 once each, but not in the order of their places: 33
    // stands last.
    ergebnis(33, 7320, 5720);
    f.text(" m²", 8400, 5720, 600);

    // The box goes into the finished design, so fertig has to come first.
    platform::FormDesign d = f.fertig("TasteRe");
    // Frame 1 is the one with the inputs. The caption is the first of the two items word for word;
    // BeckenForm stores and compares the whole text of the box, so a reworded item no longer
    // matches a text stored before.
    ImRahmenEinfuegen(d, 1,
                      platform::ComboBox("Beckenart", symbolX, 120, 3070, 315)
                          .caption("Ja, Beckensohle ist 100 % durchlässig")
                          .items({"Ja, Beckensohle ist 100 % durchlässig",
                                  "Nein, Beckensohle ist 20 % durchlässig"}));
    return d;
}

} // namespace ruvo
