/*
 * Names fields 15 and 16 as the inputs whose change empties the results of the surface form, and
 * checks both when a field is left.
 */
#include "screens/flaeche.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

FlaecheForm::FlaecheForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, FlaecheDesign(), BlattFlaeche, nullptr)
{
}

bool FlaecheForm::leertErgebnisse(int) const
{
    return aktFeldIst({15, 16});
}

void FlaecheForm::feldPruefungen(platform::Control &verlassen)
{
    haeufigkeitPruefen(verlassen, 15, HaeufigkeitMeldung);
    // The design duration D in minutes.
    platform::skipOnError([&] {
        // 2.9 is refused and 3 passes. An empty field passes too, and a text that is no number
        // ends the check without this message.
        if (aktFeldIst({16}) && gefuellt(16) && wert(16) < 3)
            ablehnen(verlassen, "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten.");
    });
}

} // namespace ruvo
