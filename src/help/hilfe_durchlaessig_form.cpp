// The help window "Durchlässigkeitsbeiwert": the permeability k_f and its correction.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"

namespace ruvo {

// Explains kf in general first and then, under "Hinweis:", what the user has to enter. The note
// depends on how the program treats its input, so it must be kept in step with the calculation.
platform::FormDesign HilfeDurchlaessigDesign()
{
    platform::FormDesign f =
        HilfeFenster("Hilfe_Durchlaessig", "Durchlässigkeitsbeiwert", 10995, 7680);
    // RTB2 and RTB4 belong together. The formula multiplies kf by the correction factor and halves
    // the product; since the note asks for a kf that already includes the factor, only the halving
    // remains: an entry of 0,0001 m/s becomes kf,u = 0,00005 m/s. Applying the factor again after
    // the entry would count it twice. The line break inside Txt 2 puts the reference in brackets
    // on a line of its own, whatever the word wrap does. Texts with kf use HilfeFormel for the
    // sake of its index.
    f.controls = {
        HilfeSchliessen(8880, 240),
        HilfeFormel("RTB1", 240, 840, 9735, 1485,
                    "Die Entleerung einer Versickerungsanlage hängt wesentlich von der "
                    "Versickerungsleistung des Bodens ab, die bei der Bemessung durch den kf-Wert "
                    "beschrieben wird. Der sorgfältigen Ermittlung des kf-Wertes kommt daher "
                    "zentrale Bedeutung zu. Die Verfahren zur Abschätzung oder Messung von kf sind "
                    "an Randbedingungen gebunden, unterscheiden sich in Aufwand und Kosten und "
                    "liefern Ergebnisse von sehr unterschiedlicher Güte."),
        HilfeText(
            2, 240, 2400, 9015, 615,
            "Für die Bemessung sind daher verfahrensabhängige Korrekturfaktoren vorgesehen\r\n"
            "(siehe DWA-A 138, Anhang B: Ermittlung der Durchlässigkeit).")
            .bold(),
        HilfeFormel("RTB2", 240, 3240, 5775, 330,
                    "kf,u = (methodenspezifischer kf · KorrekturfaktorTabelle B.1) / 2"),
        HilfeFormel(
            "RTB3", 240, 3720, 10695, 1290,
            "Feldmethoden wie das Doppelring-Infiltrometer oder ein Versickerungsversuch in "
            "einer Schürfgrube liefern die genauesten Ergebnisse. Bei Mulden und bei "
            "bewachsenem Oberboden in Becken ist gegebenenfalls der kf-Wert der "
            "Oberbodenschicht zu berücksichtigen. Ändert sich kf mit der Tiefe, so ist die "
            "Tiefe der geplanten Versickerungsanlage maßgebend."),
        HilfeText(0, 240, 5160, 1095, 255, "Hinweis:").bold(),
        HilfeFormel(
            "RTB4", 240, 5520, 10215, 930,
            "Im Programm Ruvo wird der kf-Wert (Durchlässigkeit im gesättigten Zustand) mit "
            "bereits angesetztem Korrekturfaktor eingegeben; für die Bemessung rechnet das "
            "Programm ihn nach DWA-A 138, Gleichung 4, in kf,u um. Ein methodenspezifischer "
            "Korrekturfaktor ist, wo erforderlich, vor der Eingabe gesondert anzusetzen."),
    };
    return f;
}

} // namespace ruvo
