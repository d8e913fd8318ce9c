#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the swale-trench infiltration form.
platform::FormDesign RigMulDesign();

// The swale-trench infiltration form (sheet 4).
class RigMulForm : public platform::Form
{
public:
    RigMulForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
