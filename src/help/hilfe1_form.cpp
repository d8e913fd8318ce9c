// The help window "Programmbeschreibung": what the program does, part by part.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Builds the window in two steps and returns it by value: HilfeFenster supplies the frame with an
// empty control list, then one assignment fills that list. Nothing is read or computed here, so a
// change in the program's behaviour (the ending ".vrs", the name of the sheet "Versickerung", the
// rule that an error message stops the calculation) shows up in the help only when these literals
// are edited as well.
platform::FormDesign Hilfe1Design()
{
    // The size has to hold the fixed boxes below. The last paragraph, Txt 7, starts at 7080 and is
    // 540 high, so it ends at 7620 and leaves 300 free; the widest ones end at 120 + 10815 =
    // 10935, just inside 10995.
    platform::FormDesign f = HilfeFenster("Hilfe1", "Programmbeschreibung", 10995, 7920);
    // The Txt numbers 0 to 10 are each used once but do not follow the reading order, which is 0,
    // 4, 5, 1, 2, 10, 8, 3, 9, 6, 7; the place on the window comes from the coordinates alone. A
    // paragraph that grows needs a higher box, and the ones below it must be moved by hand. Txt 10
    // names another help window by the caption set in Hilfe3Design, so the two have to be renamed
    // together.
    f.controls = {
        HilfeSchliessen(8880, 210),
        HilfeText(0, 120, 690, 10095, 975,
                  "Das Programm besteht aus zwei Hauptteilen: dem Erfassen und Ändern von "
                  "Regendaten und der eigentlichen Bemessung von Versickerungsanlagen nach dem "
                  "Arbeitsblatt DWA-A 138 (einfaches Bemessungsverfahren).")
            .font("MS Sans Serif", 12),
        HilfeText(4, 120, 1800, 6855, 375, "Erfassen und Ändern von Regendaten ")
            .bold()
            .underline(),
        HilfeText(5, 120, 2160, 10695, 735,
                  "Unter diesem Menüpunkt werden eigene Regendaten erfasst oder geändert, entweder "
                  "aus KOSTRA-DWD-2010R des Deutschen Wetterdienstes oder aus örtlichen "
                  "Regenspenden bzw. Niederschlagshöhen, soweit diese für zwei verschiedene "
                  "Wiederkehrzeiten vorliegen."),
        HilfeText(1, 120, 3000, 6375, 375, "Bemessung von Versickerungsanlagen").bold().underline(),
        HilfeText(
            2, 120, 3360, 10815, 975,
            "Nach Eingabe der Standortwerte (undurchlässige Fläche, Grundwasserabstand unter "
            "Geländeoberkante, Durchlässigkeit der gesättigten Zone und Wahl des Regens) kann "
            "die Versickerungsanlage bemessen werden. Diese Werte können nur im Eingabeblatt "
            "\"Versickerung\" geändert werden; von dort gehen sie in die Blätter der "
            "Versickerungsarten über."),
        HilfeText(10, 120, 4440, 10455, 495,
                  "Die undurchlässige Fläche kann eingegeben oder über den Menüpunkt "
                  "\"Flächenermittlung\" ermittelt werden; dort erleichtern Doppelklicks die "
                  "Arbeit (siehe Hilfe \"Doppelklick\")."),
        HilfeText(8, 120, 5040, 8055, 525,
                  "Für Velmark können die Regendaten auch über die Standortkoordinaten gewählt "
                  "werden; eine Standardstatistik der Starkregenauswertung lässt sich ansehen und "
                  "drucken."),
        HilfeText(3, 120, 5640, 10335, 570,
                  "So können Flächen-, Mulden-, Rigolen-, Mulden-Rigolen-, Schacht- oder "
                  "Beckenversickerung für denselben Standort berechnet und die Ergebnisse "
                  "miteinander verglichen werden."),
        HilfeText(9, 120, 6120, 10815, 285,
                  "Die Berechnungen werden nach dem Arbeitsblatt DWA-A 138 (einfaches "
                  "Bemessungsverfahren) durchgeführt. "),
        HilfeText(6, 120, 6480, 10815, 495,
                  "Die eingegebenen Daten können gespeichert, wieder geöffnet und gedruckt werden. "
                  "Sie werden in Dateien mit der Endung \".vrs\" gespeichert; der beim letzten "
                  "Speichern gewählte Ordner wird als Vorgabeordner angeboten."),
        HilfeText(7, 120, 7080, 10815, 540,
                  "Beim Start der Berechnung werden auch die Eingabedaten geprüft; Hinweise, "
                  "Warnungen und Fehlermeldungen erscheinen auf dem Bildschirm. Eine Fehlermeldung "
                  "bricht die Berechnung stets ab."),
    };
    return f;
}

} // namespace ruvo
