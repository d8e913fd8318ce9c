#pragma once

#include "platform/form.h"

namespace ruvo {

struct Programm;

// The program's one top-level window; every work window is a child inside it.
platform::FormDesign MDIForm1Design();

class MDIForm1Form : public platform::Form
{
public:
    MDIForm1Form(platform::Desktop &desktop, Programm &p);

    // Closing the main window always asks; No keeps the program running.
    bool onQueryUnload() override;

private:
    Programm &p_;
};

} // namespace ruvo
