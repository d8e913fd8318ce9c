#pragma once

#include "platform/desktop.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace anlagenformulare {

// A facility form made in a test: the fields 0 to `letztesFeld` (all inputs, except the ones
// given as locked), the combo boxes and the file dialog; it records every Change in order.
class Formular : public platform::Form
{
public:
    Formular(platform::Desktop &d, const platform::FormDesign &design,
             std::vector<std::string> *aenderungen)
        : platform::Form(d, design)
        , aenderungen_(aenderungen)
    {
    }
    void onChange(platform::Control &c) override
    {
        if (aenderungen_)
            aenderungen_->push_back(c.displayName());
    }

private:
    std::vector<std::string> *aenderungen_;
};

struct Bauplan
{
    std::string name;
    int letztesFeld = 0;
    std::vector<int> gesperrt;         // disabled and unframed, as display and pipe fields are
    std::vector<int> fehlend;          // indexes the form lacks
    std::vector<std::string> kombis{}; // FaktorFz, Schachtart, Beckenart
    int entwurfFeld = -1;              // a field that holds "Entwurf" when the form is made
};

inline void Anmelden(platform::Desktop &d, const Bauplan &b,
                     std::vector<std::string> *aenderungen = nullptr)
{
    platform::FormDesign design;
    design.name = b.name;
    design.caption = b.name;
    design.width = 10995;
    design.height = 7380;
    design.mdiChild = true;
    for (int i = 0; i <= b.letztesFeld; ++i) {
        if (std::find(b.fehlend.begin(), b.fehlend.end(), i) != b.fehlend.end())
            continue;
        auto feld = platform::TextBox("Fld", i, 100, 100 + 200 * i, 900, 255).border(1);
        if (std::find(b.gesperrt.begin(), b.gesperrt.end(), i) != b.gesperrt.end())
            feld.disabled().border(0);
        if (i == b.entwurfFeld)
            feld.caption("Entwurf");
        design.controls.push_back(feld);
    }
    for (const std::string &kombi : b.kombis)
        design.controls.push_back(platform::ComboBox(kombi, 2000, 100, 900, 315));
    design.controls.push_back(platform::CommonDialog("Zusatz"));
    d.registerForm(b.name, [design, aenderungen](platform::Desktop &desk) {
        return std::make_unique<Formular>(desk, design, aenderungen);
    });
}

// Stand-ins for the trench, swale-trench, shaft and basin forms: the field ranges and combo
// boxes they have, the pipe fields locked, "Entwurf" in the first result field.
inline void VierAnmelden(platform::Desktop &d, std::vector<std::string> *aenderungen = nullptr)
{
    Anmelden(d, {"Rigole", 32, {19, 20}, {}, {"FaktorFz"}, 22}, aenderungen);
    Anmelden(d, {"RigMul", 42, {28, 29, 30}, {}, {"FaktorFz"}, 32}, aenderungen);
    Anmelden(d, {"Schacht", 33, {}, {}, {"FaktorFz", "Schachtart"}, 19}, aenderungen);
    Anmelden(d, {"Becken", 42, {}, {}, {"FaktorFz", "Beckenart"}, 31}, aenderungen);
}

} // namespace anlagenformulare
