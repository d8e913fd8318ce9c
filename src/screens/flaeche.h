#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

namespace ruvo {

struct Programm;

// The table of controls of the surface form.
platform::FormDesign FlaecheDesign();

// The surface infiltration form (sheet 1). It has no surcharge factor.
class FlaecheForm : public AnlagenFormular
{
public:
    FlaecheForm(platform::Desktop &desktop, Programm &p);

protected:
    bool leertErgebnisse(int geaendert) const override;
    void feldPruefungen(platform::Control &verlassen) override;
};

} // namespace ruvo
