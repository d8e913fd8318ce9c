/*
 * Gives the trench form its own rules on top of the shared behaviour, with pipe count 31 steering
 * the diameters 19 and 20.
 */
#include "screens/rigole.h"

#include "common/typen.h"
#include "frame/programm.h"

namespace ruvo {

namespace {

// Count 31; inner and outer diameter 19 and 20.
const Rohrschaltung &Rohre()
{
    static const Rohrschaltung r{31, {19, 20}, {19, 20}};
    return r;
}

} // namespace

RigoleForm::RigoleForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, RigoleDesign(), BlattRigole, &ProjektDaten::FzRigole)
{
}

bool RigoleForm::leertErgebnisse(int) const
{
    return aktFeldIst({15, 16, 17, 18, 19, 20});
}

void RigoleForm::feldGeaendert(platform::Control &)
{
    // Reacts to the count only while it is the current field.
    if (aktFeldIst({Rohre().anzahlFeld}))
        rohrAnzahlGeaendert(Rohre());
}

void RigoleForm::feldPruefungen(platform::Control &verlassen)
{
    rohrAnzahlVerlassen(Rohre());
    // A hit on the frequency ends the checks, so the storage coefficient in 18 is not looked at as
    // well.
    if (haeufigkeitPruefen(verlassen, 15, HaeufigkeitMeldung))
        return;
    speicherkoeffizientPruefen(18);
}

} // namespace ruvo
