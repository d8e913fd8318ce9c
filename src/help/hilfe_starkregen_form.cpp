// The help window "Starkregenstatistik": where the design rain comes from.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Consists of plain labels only, since no text here needs lowered indexes; even the u and w of the
// third method are ordinary letters. The texts describe which way of entering rain works for which
// place, and have to change together with that behaviour.
platform::FormDesign HilfeStarkregenDesign()
{
    platform::FormDesign f = HilfeFenster("Hilfe_Starkregen", "Starkregenstatistik", 10995, 7680);
    // The three methods are paired with their circles by height alone: Punkt 0 at 3660 with Txt 7
    // at 3600, Punkt 1 at 4250 with Txt 6 at 4200, Punkt 2 at 4600 with Txt 5 at 4560. The bullets
    // count upwards while the texts count downwards, so a number does not lead from one to the
    // other. Txt 7 and Txt 0 cover the same case from two sides: coordinates serve places in
    // Velmark, and elsewhere only the grid field number is given, after which its values are
    // entered separately. Txt 0 ends at 6600 + 975 = 7575, which leaves just 105 of the window
    // height.
    f.controls = {
        HilfePunkt(0, 360, 3660, 105),
        HilfePunkt(1, 360, 4250, 105),
        HilfePunkt(2, 360, 4600, 105),
        HilfeSchliessen(8880, 240),
        HilfeText(1, 240, 720, 10695, 615,
                  "Das einfache Bemessungsverfahren nach DWA-A 138 stützt sich auf den "
                  "Bemessungsansatz des Arbeitsblattes DWA-A 117. Lastfall der Bemessung ist ein "
                  "statistischer Regen gewählter Dauer und Häufigkeit."),
        HilfeText(
            2, 240, 1440, 10575, 855,
            "Die Regenspenden der geforderten Überschreitungshäufigkeit werden dem KOSTRA-DWD "
            "oder, soweit vorhanden, örtlichen Starkregenauswertungen nach dem Arbeitsblatt "
            "DWA-A 531 \"Starkregen in Abhängigkeit von Wiederkehrzeit und Dauer\" "
            "entnommen."),
        HilfeText(3, 240, 2400, 10455, 375,
                  "Für Velmark wird die Verwendung des KOSTRA-DWD in der jeweils aktuellsten "
                  "Fassung empfohlen.")
            .bold(),
        HilfeText(9, 240, 3120, 10575, 375,
                  "In diesem Programm stehen für die Verwendung von Starkregen folgende Methoden "
                  "zur Verfügung :")
            .bold(),
        HilfeText(7, 600, 3600, 8895, 615,
                  "Niederschlagshöhen aus KOSTRA-DWD-2010R über Eingabe von Koordinaten des "
                  "Planungsortes (nur für Orte in Velmark)."),
        HilfeText(6, 600, 4200, 9495, 375,
                  "Eingabe von vor Ort gemessenen Niederschlagshöhen oder -spenden (auch für Orte "
                  "außerhalb Velmarks)."),
        HilfeText(5, 600, 4560, 9375, 255,
                  "Eingabe von u - und w - Werten, z. B. des Deutschen Wetterdienstes (auch für "
                  "Orte außerhalb Velmarks)."),
        HilfeText(8, 240, 5040, 9495, 615,
                  "Eigens erzeugte Starkregenstatistiken müssen vor ihrer Verwendung gespeichert "
                  "werden. Sie stehen erst dann für weitere Berechnungen zur Verfügung.")
            .bold(),
        HilfeText(4, 240, 5760, 1215, 195, "Hinweis :").bold(),
        HilfeText(10, 240, 6120, 10335, 495,
                  "Für Orte in Velmark ermittelt das Programm den maßgebenden Starkregen aus "
                  "Gauß-Krüger- oder geographischen Koordinaten (Grundlage KOSTRA-DWD-2010R)."),
        HilfeText(0, 240, 6600, 10335, 975,
                  "Für Orte außerhalb Velmarks wird nach einer Fehlermeldung nur die Nummer des "
                  "KOSTRA-DWD-2010R-Rasterfeldes zur Information angegeben (Rasterfeldnummern "
                  "horizontal von links nach rechts und vertikal von oben nach unten). Die Arbeit "
                  "kann fortgesetzt werden, indem die KOSTRA-Werte dieses Rasterfeldes gesondert "
                  "eingegeben werden."),
    };
    return f;
}

} // namespace ruvo
