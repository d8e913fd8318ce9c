/*
 * Prints the basin section of the design report as a fixed sequence of lines: inputs, the
 * heavy-rain block, then results. The values are texts that `BemessungDrucken` has already copied
 * from the form into `DruckWerte`, so nothing is calculated here. Every Y is absolute, and a line
 * added in between means moving those below it by hand. The Y of the last line is handed back
 * through `DruckZeileY` for the warnings that follow.
 */
#include "frame/programm.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/starkregenblock.h"

namespace ruvo {

namespace {

// The sentence on the settling space for the two entries of the basin-type box; any other text
// leaves the line blank.
std::string absetzraumsatz(const std::string &beckenart)
{
    // The whole text is compared, so a changed wording of the entry in the box must be repeated
    // here, or the sentence drops out of the report.
    if (beckenart == "Ja, Beckensohle ist 100 % durchlässig")
        return "Vorgeschalteter Absetzraum vorhanden, Beckensohle ist 100 % durchlässig";
    if (beckenart == "Nein, Beckensohle ist 20 % durchlässig")
        return "Kein vorgeschalteter Absetzraum vorhanden, Beckensohle ist 20% durchlässig";
    return "";
}

} // namespace

// An index into `w` is the number of the form's field. The entries 19 to 25 are not refreshed for
// a basin and must not be used here.
void BeckenDrucken(Programm &p)
{
    Berichtsseite s(p);
    const auto &w = p.bericht.DruckWerte;
    const Spalten sp;

    s.text(2950, s.spalte(1), absetzraumsatz(p.projekt.BeckenartText));

    // Named members are used because `zusaetze` comes last in `Wertzeile`, behind defaults that
    // are to stay. `w[18]` is printed between label and symbol: column 4.1 is 4715 twips at a
    // margin of 1150.
    s.zeile(sp, {.y = 3200,
                 .label = "Angeschlossene undurchlässige Fläche",
                 .symbol = "A",
                 .index = "u",
                 .wert = w[0],
                 .einheit = "m²",
                 .zusaetze = {{4.1, w[18]}}});
    s.zeile(sp, {3450, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand", "h", "GW",
                 IndexWeit, w[1], "m"});
    s.zeile(sp, {3700, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes", "k", "f",
                 IndexWeit, w[2], "m/s"});
    s.zeile(sp, {3950, "Maximal zulässige Entleerungsdauer", "t", "E,max", IndexEng, w[16], "h"});
    s.zeile(sp, {4200, "Länge der Beckensohle", "l", "s", IndexEng, w[17], "m"});
    s.zeile(sp, {4450, "Breite der Beckensohle", "b", "s", IndexWeit, w[29], "m"});
    s.zeile(sp, {4700, "Böschungsneigung 1:m", "m", "", IndexWeit, w[30], "-"});
    // This value does not come from `DruckWerte`: `BemessungDrucken` reads it from the combo box
    // `FaktorFz` before it calls the section.
    s.zeile(sp, {4950, "Zuschlagsfaktor gemäß DWA-A 117", "f", "Z", IndexEng,
                 p.bericht.DruckFaktorFz, "-"});

    // The block gets the room from 5550 up to the next line at 7100, which does not move if the
    // block grows.
    StarkregenblockDrucken(p, s, 5550);
    s.zeile(sp, {7100, "Überschreitungshäufigkeit", "n", "", IndexWeit, w[15], "1/a"});

    s.fett(7700, s.spalte(1), "Berechnungsergebnisse");
    s.zeile(sp, {8000, "erforderliches Beckenvolumen", "V", "", IndexWeit, w[31], "m³"});
    s.zeile(sp, {8250, "Einstauhöhe", "z", "", IndexWeit, w[36], "m"});
    s.zeile(sp, {8500, "Zufluss", "Q", "zu", IndexWeit, w[32], "l/s"});
    s.zeile(sp, {8750, "spezifische Versickerungsrate", "q", "S", IndexWeit, w[37], "l/(s·ha)"});
    s.zeile(sp, {9000, "maßgebende Regenspende", "r", "D,n", IndexWeit, w[34], "l/(s·ha)"});
    s.zeile(sp, {9250, "maßgebende Regendauer", "D", "", IndexWeit, w[38], "min"});
    // Symbol and subscript are two separate texts, and the blanks make them interlock: u falls
    // behind the first A and S behind the second. The spacing depends on the printer's font, so
    // both strings have to be adjusted together.
    s.zeile(sp, {9500, "Flächenbelastung", "A   /A", "u    S", IndexWeit, w[35], "-"});
    s.zeile(sp, {9750, "Entleerungszeit", "t    für n=1", "E", IndexEng, w[39], "h"});
    s.zeile(sp, {10000, "Länge an der Oberfläche ", "l", "o", IndexEng, w[40], "m"});
    s.zeile(sp, {10250, "Breite an der Oberfläche ", "b", "o", IndexWeit, w[41], "m"});
    s.zeile(sp, {10500, "Oberfläche ", "A", "o", IndexWeit, w[42], "m²"});
    s.zeile(sp, {10750, "Fläche der Beckensohle", "l   *b", "s    s", IndexEng, w[33], "m²"});
    // Must equal the Y of the last line above. The caller adds 650 to it, which puts the warnings
    // at 11400.
    p.bericht.DruckZeileY = 10750;
}

} // namespace ruvo
