// The help window "Anwendungsbereich": the limits of the simple design method.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Each condition consists of two independent controls, a circle and a text, paired only by their
// coordinates. Whoever moves, adds or removes a condition has to treat both.
platform::FormDesign HilfeAnwendungDesign()
{
    platform::FormDesign f = HilfeFenster("Hilfe_Anwendung", "Anwendungsbereich", 10995, 7680);
    // Bullets sit 50 below the top of their text: 2450 for RTB1 at 2400, 3050 for RTB2 at 3000,
    // 3650 for RTB3 at 3600, 4010 for RTB4 at 3960. Their numbers are one lower than those of the
    // texts, Punkt 0 belonging to RTB1. The texts start at 600, which leaves 140 after a circle
    // from 360 to 460. The two limits in RTB2 say the same thing, because n is the reciprocal of
    // the return period: 0,1/a corresponds to 10 a.
    f.controls = {
        HilfePunkt(0, 360, 2450, 100),
        HilfePunkt(1, 360, 3050, 100),
        HilfePunkt(2, 360, 3650, 100),
        HilfePunkt(3, 360, 4010, 100),
        HilfeSchliessen(8880, 240),
        HilfeText(1, 360, 960, 10095, 1335,
                  "Das einfache Bemessungsverfahren nach DWA-A 138 stützt sich auf den "
                  "Bemessungsansatz des Arbeitsblattes DWA-A 117. Für seine Anwendung müssen in "
                  "Übereinstimmung mit DWA-A 117 und DIN EN 752 sowie unter wirtschaftlichen und "
                  "ingenieurtechnischen Gesichtspunkten für das gesamte Einzugsgebiet bis zur "
                  "betrachteten Versickerungsanlage folgende Bedingungen erfüllt sein:"),
        HilfeFormel("RTB1", 600, 2400, 6375, 570,
                    "Das Einzugsgebiet AE hat eine Fläche von maximal 200 ha oder die Fließzeit "
                    "bis zur Versickerungsanlage beträgt maximal 15 Minuten."),
        HilfeFormel("RTB2", 600, 3000, 7695, 570,
                    "Die gewählte bzw. zulässige Überschreitungshäufigkeit des Speichervolumens "
                    "der Versickerungsanlage beträgt n ³ 0,1/a bzw. Tn £ 10 a."),
        HilfeFormel("RTB3", 600, 3600, 6375, 330,
                    "Die spezifische Versickerungsrate bezogen auf Au ist qs ³ 2 l/(s·ha)"),
        HilfeFormel("RTB4", 600, 3960, 6375, 330, "homogene Bodenverhältnisse (z. B. kf -Wert)"),
        HilfeText(2, 360, 4440, 9495, 615,
                  "Außerhalb dieser Anwendungsgrenzen ist der hydrologisch-hydraulische Nachweis "
                  "mittels Langzeitsimulation zu führen.")
            .bold(),
        HilfeText(3, 360, 5280, 9495, 615,
                  "Die Langzeitsimulation wird darüber hinaus für zentrale Versickerungsanlagen "
                  "und für gekoppelte Systeme empfohlen (z. B. hintereinander geschaltete Schächte "
                  "oder Rigolen mit Notüberlauf in einen Kanal)."),
    };
    return f;
}

} // namespace ruvo
