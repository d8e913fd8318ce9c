// The help window "Zuschlagsfaktor": why the simple method adds a surcharge.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Gives the reason for the surcharge first, then its range, the recommended value and the preset
// of the input field.
platform::FormDesign HilfeZuschlagDesign()
{
    platform::FormDesign f = HilfeFenster("Hilfe_Zuschlag", "Zuschlagsfaktor", 10995, 7680);
    // The value 1,20 stands in two literals, the recommendation in RTB2 and the preset in RTB3,
    // and is not read from the input field; a new preset has to be entered here by hand. As a
    // factor it enlarges the result by a fifth: 50 m³ become 60 m³. Texts with fz use HilfeFormel,
    // and the bold added to RTB2 comes on top of the font set there.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeText(1, 240, 960, 10095, 495,
                  "Mit einem einfachen Bemessungsverfahren bemessene Anlagen können gegenüber "
                  "einem Nachweis mittels Langzeitsimulation zu kleine Speichervolumen aufweisen."),
        HilfeText(2, 240, 1560, 10215, 855,
                  "Unter anderem arbeitet das einfache Verfahren mit Blockregen (konstante Dauer "
                  "und Intensität), die Langzeitsimulation dagegen mit Niederschlägen von stark "
                  "wechselnder Dauer, Intensität und Abfolge."),
        HilfeFormel(
            "RTB1", 240, 2520, 9735, 525,
            "Um solche verfahrensbedingte Unterschiede auszugleichen, sieht das einfache "
            "Bemessungsverfahren nach DWA-A 138 (analog DWA-A 117) einen Zuschlagsfaktor fz "
            "von 1,10 bis 1,20 vor."),
        HilfeFormel("RTB2", 240, 3240, 10095, 330,
                    "Für Velmark wird generell die Verwendung eines Zuschlagsfaktors von fz = 1,20 "
                    "empfohlen.")
            .bold(),
        HilfeText(0, 240, 3960, 1095, 255, "Hinweis:").bold(),
        HilfeFormel(
            "RTB3", 240, 4320, 10215, 645,
            "Im Programm Ruvo ist das Eingabefeld mit fz = 1,20 entsprechend vorbelegt, kann "
            "jedoch über ein Pulldown-Menü oder von Hand geändert werden."),
    };
    return f;
}

} // namespace ruvo
