// The help window "Starkregen nach Koordinaten": the grid lookup and its interpolation.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Builds the page as fixed data and reads no settings, so it needs no `Hilfewerte`. The form name
// must stay equal to the one HilfeRegenKoordinatenZeigen asks for. That caller requests no
// formatting, as the page has no index or symbol ranges in the formatting table.
platform::FormDesign VelmarkregDesign()
{
    platform::FormDesign f = HilfeFenster("Velmarkreg", "Starkregen nach Koordinaten", 10995, 7680);
    // The assignment replaces the whole list, so a control put into `f` earlier would be lost. The
    // entries run from top to bottom while their indexes do not: 0, 2, 1, 5, 6, 3, 4. Each bold
    // heading stands 240 twips above its paragraph, as 3840 and 4080 show, so the two have to be
    // moved together.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeText(0, 240, 960, 9375, 615,
                  "Im Programm Ruvo sind die maßgebenden Starkregen (Grundlage KOSTRA-DWD-2010R) "
                  "für die Orte hinterlegt. Sie werden über Gauß-Krüger- oder geographische "
                  "Koordinaten abgerufen."),
        HilfeText(2, 240, 1680, 9735, 975,
                  "Die Nummern der KOSTRA-DWD-Rasterfelder werden horizontal von links nach rechts "
                  "und vertikal von oben nach unten angegeben. Zwischen KOSTRA-DWD-2010R und "
                  "früheren KOSTRA-Fassungen können die Nummern in den Randbereichen einzelner "
                  "Rasterfelder voneinander abweichen, da das neue Raster geringfügig verschoben "
                  "ist."),
        HilfeText(1, 240, 3240, 10455, 495,
                  "Das Programm Ruvo kann die Regendaten mit den Optionen \"nicht interpoliert\" "
                  "oder \"räumlich interpoliert\" verwenden."),
        HilfeText(5, 240, 3840, 3135, 255, "Nicht interpoliert").bold(),
        HilfeText(6, 240, 4080, 10335, 255,
                  "Entsprechend den Koordinaten des Ortes wird die Starkregenstatistik des "
                  "jeweiligen Rasterfeldes verwendet."),
        HilfeText(3, 240, 4680, 3615, 255, "Räumlich interpoliert").bold(),
        HilfeText(4, 240, 4920, 10575, 855,
                  "Abhängig von der Lage des Ortes in seinem Rasterfeld (nach den eingegebenen "
                  "Koordinaten) wird eine individuelle Starkregenstatistik verwendet, welche die "
                  "benachbarten Rasterfelder berücksichtigt. Näheres enthält die "
                  "Benutzerinformation."),
    };
    return f;
}

} // namespace ruvo
