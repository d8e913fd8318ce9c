#pragma once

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

} // namespace stellvertreter
