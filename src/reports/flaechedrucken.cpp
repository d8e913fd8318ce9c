/*
 * Prints the surface section of the design report at fixed heights: inputs, the shared heavy-rain
 * block, then the results. The values are strings taken as they stand from DruckWerte, so the
 * texts of this kind of form have to be copied there beforehand.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

void FlaecheDrucken(Programm &p)
{
    Berichtsseite s(p);
    const auto &w = p.bericht.DruckWerte;
    // The surface section's colon and value edge stand further left than in the others.
    const Spalten sp{6.7, 7.2, 8};

    s.zeile(sp, {.y = 2950,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[17]}}});
    s.zeile(sp, {3200, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp, {3450, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});

    // The block's last line stands 1300 twips below its heading, here at 5400, so the next row
    // follows at 5650.
    StarkregenblockDrucken(p, s, 4100);
    s.zeile(sp, {5650, "Überschreitungshäufigkeit", "n", "", IndexWeit, w[15], "1/a"});
    s.zeile(sp, {5900, "Dauer des Bemessungsregens ", "D", "", IndexWeit, w[16], "min"});

    s.fett(6550, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {6850, "Versickerungsfläche", "A", "S", IndexWeit, w[18], "m²"});
    s.zeile(sp, {7100, "Zufluss", "Q", "zu", IndexWeit, w[19], "l/s"});
    s.zeile(sp, {7350, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[20], "l/(s·ha)"});
    s.zeile(sp, {7600, "maßgebende Regenspende", "r", "D,n", IndexWeit, w[21], "l/(s·ha)"});
    // Has to match the Y of the last row above, because WarnungenDrucken places its block by it.
    p.bericht.DruckZeileY = 7600;
}

} // namespace ruvo
