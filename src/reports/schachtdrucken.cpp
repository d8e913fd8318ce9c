/*
 * Prints the shaft section of the design report, from the shaft type at Y 2950 to the governing
 * rain duration at 10350. The shaft type comes from the project data and the surcharge factor from
 * DruckFaktorFz; the other values of the section's own rows are field texts from DruckWerte.
 * Because the type takes the first line, the connected area that opens the other sections at 2950
 * stands at 3200 here.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

void SchachtDrucken(Programm &p)
{
    Berichtsseite s(p);
    const auto &w = p.bericht.DruckWerte;
    const Spalten sp{6.9, 7.7, 8.5};

    s.text(2950, s.spalte(1), "Schachttyp nach DWA-A 138");
    // The type is plain wording without symbol or unit, so it is written with text, which takes a
    // position from spalte, and not as a row with value columns.
    s.text(2950, s.spalte(7.2), p.projekt.SchachtartText);

    s.zeile(sp, {.y = 3200,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[18]}}});
    s.zeile(sp, {3450, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp, {3700, "Innendurchmesser Versickerungsschacht", "d", "i", IndexWeit, w[16], "mm"});
    s.zeile(sp, {3950, "Aussendurchmesser Versickerungsschacht", "d", "a", IndexWeit, w[17], "mm"});
    // The slots jump from 17 to 30 here and return to 26 for the filter's permeability, so a slot
    // cannot be derived from the row before.
    s.zeile(sp, {4200, "Abstand Zulaufsohle unter GOK", "h", "zu", IndexWeit, w[30], "m"});
    s.zeile(sp, {4450, "Stärke der Filterschicht", "h", "F", IndexWeit, w[31], "m"});
    s.zeile(sp, {4700, "Stärke der Sand / Feinkiesschicht ", "h", "S", IndexWeit, w[32], "m"});
    s.zeile(sp, {4950, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});
    s.zeile(sp, {5200, "Durchlässigkeitsbeiwert der gesättigten Zone des Filters", "k", "f,F",
                 IndexWeit, w[26], "m/s"});
    s.zeile(sp, {5450, "Zuschlagsfaktor gemäß DWA-A 117", "f", "Z", IndexEng,
                 p.bericht.DruckFaktorFz, "-"});

    // The block ends at 6100 + 1300 = 7400, which leaves 7650 for the next row.
    StarkregenblockDrucken(p, s, 6100);
    s.zeile(sp, {7650, "Überschreitungshäufigkeit ", "n", "", IndexWeit, w[15], "1/a"});

    s.fett(8300, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {8600, "Schachtvolumen", "V", "", IndexWeit, w[19], "m³"});
    s.zeile(sp, {8850, "erforderliche Schachttiefe", "h", "Sch", IndexWeit, w[20], "m"});
    s.zeile(sp, {9100, "Einstauhöhe", "z", "", IndexWeit, w[21], "m"});
    s.zeile(sp, {9350, "erforderlicher Flurabstand", "h", "GW,erf", IndexWeit, w[33], "m"});
    s.zeile(sp, {9600, "Zufluss", "Q", "zu", IndexWeit, w[22], "l/s"});
    s.zeile(sp, {9850, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[23], "l/(s·ha)"});
    s.zeile(sp, {10100, "maßgebende Regenspende", "r", "D,n", IndexWeit, w[24], "l/(s·ha)"});
    s.zeile(sp, {10350, "maßgebende Regendauer", "D", "", IndexWeit, w[25], "min"});
    // Same Y as the last row; the warnings are placed by it.
    p.bericht.DruckZeileY = 10350;
}

} // namespace ruvo
