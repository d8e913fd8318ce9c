#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

namespace ruvo {

struct Programm;

// The table of controls of the swale-trench infiltration form.
platform::FormDesign RigMulDesign();

// The swale-trench infiltration form (sheet 4). The pipe count switches the pipe diameters and
// the throttle outflow on and off; swale and trench have exceedance frequencies of their own.
class RigMulForm : public AnlagenFormular
{
public:
    RigMulForm(platform::Desktop &desktop, Programm &p);

protected:
    bool leertErgebnisse(int geaendert) const override;
    void feldGeaendert(platform::Control &c) override;
    void feldPruefungen(platform::Control &verlassen) override;
};

} // namespace ruvo
