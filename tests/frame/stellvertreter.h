#pragma once

#include "platform/design.h"
#include "platform/desktop.h"

#include <memory>
#include <string>
#include <vector>

namespace stellvertreter {

// A form made in a test in place of one of the program's windows: it has the controls the test
// gives it and logs its Load and Unload.
class Formular : public platform::Form
{
public:
    Formular(platform::Desktop &d, const platform::FormDesign &design,
             std::vector<std::string> *log)
        : platform::Form(d, design)
        , log_(log)
    {
    }
    void onLoad() override
    {
        if (log_)
            log_->push_back(name() + ".Load");
    }
    void onUnload() override
    {
        if (log_)
            log_->push_back(name() + ".Unload");
    }

private:
    std::vector<std::string> *log_;
};

inline void Anmelden(platform::Desktop &d, const std::string &name, bool kindfenster,
                     std::vector<platform::ControlDesign> controls = {},
                     std::vector<std::string> *log = nullptr)
{
    platform::FormDesign design;
    design.name = name;
    design.caption = name;
    design.left = 500;
    design.top = 700;
    design.width = 9000;
    design.height = 6000;
    design.mdiChild = kindfenster;
    design.controls = std::move(controls);
    d.registerForm(name, [design, log](platform::Desktop &desk) {
        return std::make_unique<Formular>(desk, design, log);
    });
}

// The project form as the frame's procedures see it: its fields 0 to 21 and the two
// interpolation buttons, without the form's own reactions to what is written into them.
inline void ProjektformularAnmelden(platform::Desktop &d)
{
    std::vector<platform::ControlDesign> controls;
    for (int i = 0; i <= 21; ++i)
        controls.push_back(platform::TextBox("Fld", i, 100, 100 + 250 * i, 2000, 255).border(1));
    controls.push_back(platform::OptionButton("Knopf", 0, 2880, 1500, 555, 255, "ja").disabled());
    controls.push_back(platform::OptionButton("Knopf", 1, 3480, 1500, 735, 255, "nein").disabled());
    Anmelden(d, "Versickerung", true, std::move(controls));
}

} // namespace stellvertreter
