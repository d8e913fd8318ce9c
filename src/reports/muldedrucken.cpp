/*
 * Prints the trough section of the design report, row by row at fixed heights, from the field
 * texts in DruckWerte. The slot numbers belong to this form: slot 16 is the emptying time here but
 * the rain duration in the surface section, so a row taken over from another section needs its
 * slot checked.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

void MuldeDrucken(Programm &p)
{
    Berichtsseite s(p);
    const auto &w = p.bericht.DruckWerte;
    const Spalten sp;

    s.zeile(sp, {.y = 2950,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[18]}}});
    s.zeile(sp, {3200, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp, {3450, "mittlere Versickerungsfläche", "A", "S", IndexWeit, w[17], "m²"});
    s.zeile(sp, {3700, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});
    // IndexEng goes with the narrow symbols t and f in this section, IndexWeit with the others.
    s.zeile(sp, {3950, "Maximal zulässige Entleerungszeit für n = 1", "t", "E,max", IndexEng, w[16],
                 "h"});
    s.zeile(sp, {4200, "Zuschlagsfaktor gemäß DWA-A 117", "f", "Z", IndexEng,
                 p.bericht.DruckFaktorFz, "-"});

    // Heading at 4850, last line of the block at 6150, next row at 6400.
    StarkregenblockDrucken(p, s, 4850);
    s.zeile(sp, {6400, "Überschreitungshäufigkeit", "n", "", IndexWeit, w[15], "1/a"});

    s.fett(7100, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {7400, "Muldenvolumen", "V", "M", IndexWeit, w[19], "m³"});
    s.zeile(sp, {7650, "Einstauhöhe", "z", "", IndexWeit, w[20], "m"});
    s.zeile(sp, {7900, "Entleerungszeit für n = 1", "t", "E", IndexEng, w[21], "h"});
    // Symbol and index together read as A_u/A_S: the blanks in the first string leave room for the
    // u, those in the second carry the S past the second A.
    s.zeile(sp, {8150, "Flächenbelastung", "A   /A", "u    S", IndexWeit, w[29], "-"});
    s.zeile(sp, {8400, "Zufluss", "Q", "zu", IndexWeit, w[22], "l/s"});
    s.zeile(sp, {8650, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[23], "l/(s·ha)"});
    s.zeile(sp, {8900, "maßgebende Regenspende", "r", "D,n", IndexWeit, w[24], "l/(s·ha)"});
    s.zeile(sp, {9150, "maßgebende Regendauer", "D", "", IndexWeit, w[25], "min"});
    p.bericht.DruckZeileY = 9150;
}

} // namespace ruvo
