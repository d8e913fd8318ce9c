#include "screens/rigmul.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

namespace {

// Count 27; inner and outer diameter 28 and 29, throttle outflow 30, which an empty count
// leaves as it is.
const Rohrschaltung &Rohre()
{
    static const Rohrschaltung r{27, {28, 29, 30}, {28, 29}};
    return r;
}

} // namespace

RigMulForm::RigMulForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, RigMulDesign(), BlattRigMul, &ProjektDaten::FzRigMul)
{
}

bool RigMulForm::leertErgebnisse(int geaendert) const
{
    // n_M and n_R count whoever writes them.
    return geaendert == 15 || geaendert == 16 ||
           aktFeldIst({20, 21, 22, 23, 24, 25, 27, 28, 29, 30});
}

void RigMulForm::feldGeaendert(platform::Control &)
{
    if (aktFeldIst({Rohre().anzahlFeld}))
        rohrAnzahlGeaendert(Rohre());
}

void RigMulForm::feldPruefungen(platform::Control &verlassen)
{
    rohrAnzahlVerlassen(Rohre());
    if (haeufigkeitPruefen(verlassen, 15,
                           "Regenhäufigkeit der Mulde n_M < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.",
                           true) ||
        haeufigkeitPruefen(verlassen, 16,
                           "Regenhäufigkeit der Rigole n_R < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.",
                           true) ||
        speicherkoeffizientPruefen(23))
        return;
    // k_f,M of the swale; written with an exponent too.
    if (!aktFeldIst({24}))
        return;
    platform::skipOnError([&] {
        if (gefuellt(24) && wert(24) > 1)
            ablehnen(verlassen, "Durchlässigkeitsbeiwert k_f,M > 1.");
    });
    platform::skipOnError([&] {
        if (gefuellt(24) && wert(24) == 0)
            ablehnen(verlassen, "Durchlässigkeitsbeiwert k_f,M = 0.");
    });
}

} // namespace ruvo
