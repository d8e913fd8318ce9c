#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the surface form.
platform::FormDesign FlaecheDesign();

// The surface infiltration form (sheet 1).
class FlaecheForm : public platform::Form
{
public:
    FlaecheForm(platform::Desktop &desktop, Programm &p);

private:
    Programm &p_;
};

} // namespace ruvo
