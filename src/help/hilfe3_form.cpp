// The help window "Doppelklick": what a double click does on the area sheet and the date field.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Draws the table as separate lines first and then lays the labels into its cells by fixed
// coordinates. Lines and labels are not linked, so moving a row means changing its rule and both
// of its labels.
platform::FormDesign Hilfe3Design()
{
    platform::FormDesign f = HilfeFenster("Hilfe3", "Doppelklick", 10995, 7680);
    // The ruled table: five rows of rules, three columns of them.
    int linie = 0;
    // Gives Linie 0 to 4. The rules are 480 apart, and a cell text starts 120 below its rule: 990
    // + 120 = 1110 for the headings, 1470 + 120 = 1590 for the next row.
    for (int y : {990, 1470, 1950, 2430, 2910})
        f.controls.push_back(HilfeLinie(linie++, 360, y, 6620, y));
    // Counting goes on with Linie 5 to 7, so no number repeats. Cell texts start 120 to the right
    // of a vertical, at 480 and 3240.
    for (int x : {360, 3120, 6645})
        f.controls.push_back(HilfeLinie(linie++, x, 990, x, 2910));
    // Appended, because assigning the list as a whole would drop the lines already in it.
    f.controls.insert(
        f.controls.end(),
        {
            HilfeSchliessen(8520, 240),
            HilfeText(18, 360, 600, 6300, 315,
                      "Doppelklick auf Eingabefelder der Flächenermittlung")
                .bold(),
            HilfeText(14, 480, 1110, 2055, 315, "Doppelklick auf").bold(),
            HilfeText(15, 3240, 1110, 2055, 315, "Auswahl Tabelle").bold(),
            HilfeText(17, 480, 1590, 2055, 315, "Flächen"),
            HilfeText(16, 3240, 1590, 2055, 315, "Art der Fläche"),
            HilfeText(19, 480, 2070, 2055, 315, "Art der Befestigung"),
            HilfeText(20, 3240, 2070, 3195, 315, "DWA-M 153 Tabelle 2"),
            HilfeFormel("RTB1", 480, 2520, 1935, 330, "Abflussbeiwert Ym"),
            HilfeText(21, 3240, 2550, 3195, 315, "DWA-M 153 Tabelle 2"),
            HilfeText(13, 240, 3240, 9975, 855,
                      "Ein Doppelklick auf einen Eintrag der angebotenen Tabelle übernimmt ihn und "
                      "führt zum Eingabefeld zurück; der gewählte Inhalt wird automatisch in die "
                      "Flächenermittlung eingetragen. Die Schaltfläche \"Abbrechen\" führt ohne "
                      "Übernahme zum Eingabefeld zurück."),
            HilfeText(6, 240, 4230, 5415, 375, "Doppelklick auf das Datumsfeld").bold(),
            HilfeText(11, 240, 4560, 5055, 375, "Belegt das Feld mit dem aktuellen Datum."),
        });
    return f;
}

} // namespace ruvo
