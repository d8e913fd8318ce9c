#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

namespace ruvo {

struct Programm;

// The table of controls of the trench and pipe-trench infiltration form.
platform::FormDesign RigoleDesign();

// The trench and pipe-trench infiltration form (sheet 3). The pipe count switches the two pipe
// diameters on and off.
class RigoleForm : public AnlagenFormular
{
public:
    RigoleForm(platform::Desktop &desktop, Programm &p);

protected:
    bool leertErgebnisse(int geaendert) const override;
    void feldGeaendert(platform::Control &c) override;
    void feldPruefungen(platform::Control &verlassen) override;
};

} // namespace ruvo
