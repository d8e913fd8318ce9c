#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the swale form.
platform::FormDesign MuldeDesign();

// The swale infiltration form (sheet 2).
class MuldeForm : public platform::Form
{
public:
    MuldeForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
