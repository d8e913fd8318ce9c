/*
 * Prints the trench section of the design report: site and pipe data, the heavy-rain block, then
 * the results down to Y 9600. Most texts come from DruckWerte, but the pipe count is read from the
 * current form, which must therefore still be the trench form during the call. The outlet area
 * comes from the project data.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

void RigoleDrucken(Programm &p)
{
    Berichtsseite s(p);
    // Set on the printer itself before the first row, so that bold left on by earlier printing is
    // not carried into this section. The other facility sections have no such step.
    p.desktop.services().printing.printer().setFontBold(false);
    const auto &w = p.bericht.DruckWerte;
    const Spalten sp{7.2, 7.7, 8.5};

    s.zeile(sp, {.y = 2950,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[21]}}});
    s.zeile(sp, {3200, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp, {3450, "Breite der Rigole", "b", "R", IndexWeit, w[16], "m"});
    s.zeile(sp, {3700, "Höhe der Rigole", "h", "R", IndexWeit, w[17], "m"});
    s.zeile(sp, {3950, "Speicherkoeffizient des Füllmaterials der Rigole", "s", "R", IndexWeit,
                 w[18], "-"});
    // The pipe count as the form shows it now, not its copy.
    const std::string rohrAnzahl = p.aktuell().Fld(31).Text();
    // The count stands at column 3.2 as an extra text; the symbol, value and unit of the row
    // belong to the inner diameter, whose label starts at column 4.
    s.zeile(sp, {.y = 4200,
                 .label = "Anzahl der Sickerrohre",
                 .symbol = "d",
                 .index = "i",
                 .wert = w[19],
                 .einheit = "mm",
                 .zusaetze = {{3.2, rohrAnzahl}, {4, "Sickerrohr - Innendurchmesser"}}});
    // Starts at column 4 to line up with the inner-diameter label above.
    s.zeile(sp, {.y = 4450,
                 .label = "Sickerrohr - Aussendurchmesser",
                 .symbol = "d",
                 .index = "a",
                 .wert = w[20],
                 .einheit = "mm",
                 .labelX = 4});
    s.zeile(sp, {4700, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});
    s.zeile(sp, {4950, "Zuschlagsfaktor gemäß DWA-A 117", "f", "Z", IndexEng,
                 p.bericht.DruckFaktorFz, "-"});

    // The block runs from 5600 to 6900, and the frequency row follows at 7150.
    StarkregenblockDrucken(p, s, 5600);
    s.zeile(sp, {7150, "Überschreitungshäufigkeit", "n", "", IndexWeit, w[15], "1/a"});

    s.fett(7800, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {8100, "Rigolenlänge", "l", "R", IndexEng, w[22], "m"});
    s.zeile(sp, {8350, "Gesamtspeicherkoeffizient", "s", "RR", IndexWeit, w[23], "-"});
    s.zeile(sp, {8600, "Zufluss", "Q", "zu", IndexWeit, w[24], "l/s"});
    s.zeile(sp, {8850, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[25], "l/(s·ha)"});
    s.zeile(sp, {9100, "maßgebende Regenspende", "r", "D,n", IndexWeit, w[26], "l/(s·ha)"});
    s.zeile(sp, {9350, "maßgebende Regendauer", "D", "", IndexWeit, w[27], "min"});
    // No symbol stands in this row, hence no colon either.
    s.zeile(sp, {.y = 9600,
                 .label = "erforderliche Wasseraustrittsfläche der Sickerrohre",
                 .wert = p.projekt.WasseraustrittErforderlich,
                 .einheit = "cm²/m",
                 .doppelpunkt = false});
    // Must be changed together with the Y of the last row.
    p.bericht.DruckZeileY = 9600;
}

} // namespace ruvo
