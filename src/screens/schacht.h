#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the shaft infiltration form.
platform::FormDesign SchachtDesign();

// The shaft infiltration form (sheet 5).
class SchachtForm : public platform::Form
{
public:
    SchachtForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
