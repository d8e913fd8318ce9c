/*
 * Prints the trough-and-trench section, the longest of the facility sections, down to Y 12050. Its
 * values come from three places: the copied field texts in DruckWerte, the project data for the
 * water outlet area, and the open form itself for the pipe count. The form this section belongs to
 * must therefore still be the current one when it is called. The heights are written out row by
 * row, so a row put in between moves everything below it, including the final DruckZeileY.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

void RigMulDrucken(Programm &p)
{
    Berichtsseite s(p);
    const auto &w = p.bericht.DruckWerte;
    const Spalten sp;

    // Slot 26 is an extra text in the same row, set at column 4.1 between the label and the value.
    s.zeile(sp, {.y = 2950,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[26]}}});
    s.zeile(sp, {3200, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp,
            {3450, "mittlere Versickerungsfläche der Mulde", "A", "S,M", IndexWeit, w[20], "m²"});
    s.zeile(sp, {3700, "Breite der Rigole", "b", "R", IndexWeit, w[21], "m"});
    s.zeile(sp, {3950, "Höhe der Rigole", "h", "R", IndexWeit, w[22], "m"});
    s.zeile(sp, {4200, "Speicherkoeffizient des Füllmaterials der Rigole", "s", "R", IndexWeit,
                 w[23], "-"});
    s.zeile(sp, {4450, "Durchlässigkeitsbeiwert der gesättigten Zone der Mulde", "k", "f,M",
                 IndexWeit, w[24], "m/s"});
    s.zeile(sp, {4700, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});
    s.zeile(sp, {4950, "Maximal zulässige Entleerungszeit der Mulde für n = 1", "t", "E,max",
                 IndexEng, w[25], "h"});
    // The pipe count as the form shows it now, not its copy.
    const std::string rohrAnzahl = p.aktuell().Fld(27).Text();
    // One row carries two items: the pipe count at column 3.2 and, from column 4 on, the label of
    // the inner diameter, to which the symbol, value and unit of the row belong.
    s.zeile(sp, {.y = 5200,
                 .label = "Anzahl der Sickerrohre",
                 .symbol = "d",
                 .index = "i",
                 .wert = w[28],
                 .einheit = "mm",
                 .zusaetze = {{3.2, rohrAnzahl}, {4, "Sickerrohr - Innendurchmesser"}}});
    // The label starts at column 4 so that it stands directly under the inner-diameter label of
    // the row above.
    s.zeile(sp, {.y = 5450,
                 .label = "Sickerrohr - Aussendurchmesser",
                 .symbol = "d",
                 .index = "a",
                 .wert = w[29],
                 .einheit = "mm",
                 .labelX = 4});
    s.zeile(sp, {5700, "Drosselabflussspende", "q", "Dr", IndexWeit, w[30], "l/(s·ha)"});
    s.zeile(sp, {5950, "Zuschlagsfaktor gemäß DWA-A 117", "f", "Z", IndexEng,
                 p.bericht.DruckFaktorFz, "-"});

    // The block of this section stands 50 twips lower under its heading.
    StarkregenblockDrucken(p, s, 6550, 50);
    // The shift counts here too: 6550 + 50 + 1300 puts the block's last line at 7900, and this row
    // follows 250 lower.
    s.zeile(sp, {8150, "Überschreitungshäufigkeit der Mulde", "n", "M", IndexWeit, w[15], "1/a"});
    s.zeile(sp, {8400, "Überschreitungshäufigkeit der Rigole ", "n", "R", IndexWeit, w[16], "1/a"});

    s.fett(9000, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {9300, "Muldenvolumen", "V", "M", IndexWeit, w[32], "m³"});
    s.zeile(sp, {9550, "Einstauhöhe der Mulde", "z", "", IndexWeit, w[33], "m"});
    s.zeile(sp,
            {9800, "maßgebende Mulden - Regenspende", "r", "D,n,M", IndexWeit, w[35], "l/(s·ha)"});
    s.zeile(sp, {10050, "maßgebende Mulden - Regendauer", "D", "M", IndexWeit, w[36], "min"});
    s.zeile(sp, {10300, "maßgebende Rigolen - Regenspende", "r", "D,n,R", IndexWeit, w[37],
                 "l/(s·ha)"});
    s.zeile(sp, {10550, "maßgebende Rigolen - Regendauer", "D", "R", IndexWeit, w[38], "min"});
    // The rows do not follow the slot order: slot 34 is printed after slot 38.
    s.zeile(sp, {10800, "Rigolenlänge", "l", "R", IndexEng, w[34], "m"});
    s.zeile(sp, {11050, "Entleerungszeit der Mulde für n = 1", "t", "E,M", IndexEng, w[39], "h"});
    s.zeile(sp, {11300, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[40], "l/(s·ha)"});
    s.zeile(sp, {11550, "Zufluss", "Q", "zu", IndexWeit, w[41], "l/s"});
    // This value comes from the project data, not from a field text. The row has no symbol, so its
    // colon is switched off as well.
    s.zeile(sp, {.y = 11800,
                 .label = "erforderliche Wasseraustrittsfläche der Sickerrohre",
                 .wert = p.projekt.WasseraustrittMuldenRigole,
                 .einheit = "cm²/m",
                 .doppelpunkt = false});
    s.zeile(sp, {12050, "Flächenbelastung", "A   /A", "u    S,M", IndexWeit, w[42], "-"});
    p.bericht.DruckZeileY = 12050;
}

} // namespace ruvo
