#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

namespace ruvo {

struct Programm;

// The table of controls of the swale form.
platform::FormDesign MuldeDesign();

// The swale infiltration form (sheet 2).
class MuldeForm : public AnlagenFormular
{
public:
    MuldeForm(platform::Desktop &desktop, Programm &p);

protected:
    bool leertErgebnisse(int geaendert) const override;
};

} // namespace ruvo
