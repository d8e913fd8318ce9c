#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the basin infiltration form.
platform::FormDesign BeckenDesign();

// The basin infiltration form (sheet 6).
class BeckenForm : public platform::Form
{
public:
    BeckenForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
