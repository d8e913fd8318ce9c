// The help window "Überschreitungshäufigkeit": the exceedance frequency n of the design.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// States the general limits first and the range offered by the program last. Both follow from n
// and T being reciprocals, so a changed limit has to be corrected in each of the two notations.
platform::FormDesign HilfeUeberschreitungDesign()
{
    platform::FormDesign f =
        HilfeFenster("Hilfe_Ueberschreitung", "Überschreitungshäufigkeit", 10995, 7680);
    // Txt 3 breaks off in mid-sentence and RTB2 finishes it, because only the ending needs formula
    // letters. RTB2 starts at 2760, inside the box of Txt 3, which reaches 2280 + 615 = 2895; a
    // longer Txt 3 could therefore run into it. The range in Txt 1 converts as T = 1/n: 2/a gives
    // 0,5 a and 0,1/a gives 10 a. The help named there is the caption set in HilfeAnwendungDesign.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeFormel("RTB1", 240, 960, 10095, 570,
                    "Die Anwendungsgrenzen des einfachen Bemessungsverfahrens geben vor, dass die "
                    "gewählte bzw. zulässige Überschreitungshäufigkeit des Speichervolumens der "
                    "Versickerungsanlage  n ³ 0,1/a bzw. Tn £ 10 a beträgt."),
        HilfeText(0, 240, 1560, 10215, 615,
                  "Dem trägt die Bemessung Rechnung, indem Regenspenden der entsprechenden "
                  "Überschreitungshäufigkeit gewählt werden (Starkregenstatistik des Deutschen "
                  "Wetterdienstes)."),
        HilfeText(
            3, 240, 2280, 10695, 615,
            "Nach DWA-A 138, Tabelle 3, wird für dezentrale Versickerung und einfache zentrale "
            "Versickerungsanlagen (i.d.R. Sickerbecken) eine Häufigkeit von n = 0,2/a "
            "empfohlen; für zentrale Versickerungsanlagen und Mulden-Rigolen-Systeme"),
        HilfeFormel("RTB2", 240, 2760, 5055, 285,
                    "eine Häufigkeit von  n £ 0,2/a teilweise sogar n £ 0,1/a."),
        HilfeText(4, 240, 3000, 9735, 615,
                  "Die mögliche Gefährdung bei einem Versagen der Anlage (z. B. durch seltenere "
                  "Starkregen) sollte bei Planung und Bau berücksichtigt werden (z. B. durch einen "
                  "Freibord bei Mulden)."),
        HilfeText(2, 240, 3960, 1095, 255, "Hinweis:").bold(),
        HilfeText(
            1, 240, 4320, 10335, 855,
            "Im Programm Ruvo kann das Speichervolumen für Überschreitungshäufigkeiten "
            "zwischen n = 2/a und n = 0,1/a,\r\n"
            "d. h. für Wiederkehrzeiten zwischen T = 0,5 a und T = 10 a, berechnet werden.\r\n"
            "Zu geringeren Überschreitungshäufigkeiten siehe die Hilfe \"Anwendungsbereich\"."),
    };
    return f;
}

} // namespace ruvo
