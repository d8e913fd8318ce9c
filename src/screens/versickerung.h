#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the project form.
platform::FormDesign VersickerungDesign();

// The project form (sheet 0): project head, A_u, groundwater, k_f and the rain source with the
// site and its grid cell.
class VersickerungForm : public platform::Form
{
public:
    VersickerungForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
