#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the trench and pipe-trench infiltration form.
platform::FormDesign RigoleDesign();

// The trench and pipe-trench infiltration form (sheet 3).
class RigoleForm : public platform::Form
{
public:
    RigoleForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
