// The help window "Qen-Prelnik": the maker's guidance letter on DWA-A 138 in Velmark, with its
// link.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"
#include "help/hilfewerte.h"

namespace ruvo {

// Unlike the windows with fixed text only, this one needs the values passed in: Webadresse forms
// the link from them while the design is being built, so the caller must have them ready before
// the call.
platform::FormDesign HilfeMerkblattDesign(const Hilfewerte &werte)
{
    platform::FormDesign f = HilfeFenster("Hilfe_Merkblatt", "Qen-Prelnik", 10995, 7680);
    // The address itself is the visible caption, so its box spans nearly the full width to leave
    // room for a long one.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeText(3, 360, 960, 5535, 435, "Prelnik - Merkblatt Nr. 4.3/7")
            .font("MS Sans Serif", 12, true),
        HilfeText(0, 360, 1440, 10455, 855,
                  "Für die Anwendung des Arbeitsblattes DWA-A 138 in Velmark gibt es Hinweise und "
                  "Ergänzungen.\r\n"
                  "Sie stehen im Merkblatt Nr. 4.3/7 der Sammlung von Schreiben, Merkblättern und "
                  "Hinweisen\r\n"
                  "der Landeswasserwirtschaftsverwaltung \"Prelnik -Teil 4\" und im Internet unter "
                  "folgendem Link:"),
        HilfeVerweis(1, 360, 2640, 10095, 315, Webadresse(werte, PfadMerkblatt), 9.75f),
    };
    return f;
}

} // namespace ruvo
