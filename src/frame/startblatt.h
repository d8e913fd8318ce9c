#pragma once

#include "platform/form.h"

namespace ruvo {

struct Programm;

// The title page inside the main window; its menu bar is the program's main menu.
platform::FormDesign StartblattDesign();

class StartblattForm : public platform::Form
{
public:
    StartblattForm(platform::Desktop &desktop, Programm &p);

    void onMenu(platform::MenuItem &item) override;

private:
    void projektBearbeiten();
    void regendatenErfassen();
    void programmende();

    Programm &p_;
};

} // namespace ruvo
