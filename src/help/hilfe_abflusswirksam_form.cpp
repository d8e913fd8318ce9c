// The help window "Abflusswirksame Fläche": which areas count towards A_u and how it is found.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Mixes two kinds of label by content: paragraphs with formula letters such as Au or Ym go through
// HilfeFormel, the rest through HilfeText. A text that gains such a symbol has to change its kind
// and then needs a name instead of an index.
platform::FormDesign HilfeAbflusswirksamDesign()
{
    platform::FormDesign f =
        HilfeFenster("Hilfe_Abflusswirksam", "Abflusswirksame Fläche", 10995, 7680);
    // RTB3 and Txt 3 are one sentence split over two labels, since only its first half contains
    // Ym. They must stay adjacent and both bold: RTB3 ends at 4200 + 255 = 4455, and Txt 3 takes
    // over at 4440. RTB2 sums area times coefficient over the partial areas; 1000 m² at 0,9 and
    // 500 m² at 0,5 give Au = 900 + 250 = 1150 m². The double click mentioned in RTB4 is explained
    // in the window of Hilfe3Design.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeText(
            1, 240, 960, 10095, 1095,
            "Als abflusswirksame Fläche sollen nur die Flächen angesetzt werden, deren "
            "Abfluss im regulären Betrieb tatsächlich in die Versickerungsanlage gelangt. "
            "Abflüsse von unbefestigten Flächen (z. B. von Außengebieten abfließendes Wasser) "
            "sollen grundsätzlich weder mit dem gesammelten Niederschlagswasser vermischt "
            "noch in eine Versickerungsanlage eingeleitet werden."),
        HilfeText(
            2, 240, 2160, 10215, 615,
            "Der Bemessung soll die qualitative Bewertung nach DWA-M 153 (bei erlaubnisfreien "
            "Einleitungen ggf. nach der regionalen technischen Regel KAPSOL) vorausgehen; sie "
            "kann die anschließbare Fläche einschränken."),
        HilfeFormel(
            "RTB1", 240, 3000, 10335, 570,
            "Im einfachen Bemessungsverfahren nach DWA-A 138 lässt sich die abflusswirksame "
            "Fläche Au gemäß Gleichung 1 berechnen:"),
        HilfeFormel("RTB2", 240, 3720, 1935, 330, "Au = S(AE,i · Ym,i)"),
        HilfeFormel("RTB3", 240, 4200, 9615, 255,
                    "Mittlere Abflussbeiwerte Ym sind in Tabelle 2 des Arbeitsblattes DWA-A 138 "
                    "aufgeführt,")
            .bold(),
        HilfeText(
            3, 240, 4440, 9495, 615,
            "inzwischen sollen jedoch die mittleren Abflussbeiwerte der DIN 1986-100:2016-12, "
            "Tabelle 9 unter 14.2.3 (\"Abflussbeiwerte\"), verwendet werden.")
            .bold(),
        HilfeText(0, 240, 5160, 1095, 255, "Hinweis:").bold(),
        HilfeFormel(
            "RTB4", 240, 5520, 10215, 930,
            "Im Programm Ruvo kann Au direkt eingegeben werden (z. B. wenn die Fläche aus "
            "der qualitativen Bewertung nach DWA-M 153 bekannt ist) oder unter dem Menüpunkt "
            "\"Flächenermittlung\" erfasst und in das Eingabefeld übernommen werden. Dort "
            "bietet ein Doppelklick eine Tabelle mit Abflussbeiwerten an."),
    };
    return f;
}

} // namespace ruvo
