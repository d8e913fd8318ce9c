#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Hilfewerte;
struct Programm;

// The tables of the twelve help windows.
platform::FormDesign HilfeAnwendungDesign();
platform::FormDesign HilfeAbflusswirksamDesign();
platform::FormDesign HilfeDurchlaessigDesign();
platform::FormDesign HilfeZuschlagDesign();
platform::FormDesign HilfeUeberschreitungDesign();
platform::FormDesign HilfeStarkregenDesign();
platform::FormDesign HilfeMerkblattDesign(const Hilfewerte &werte);
platform::FormDesign VelmarkregDesign();
platform::FormDesign Hilfe1Design();
platform::FormDesign Hilfe3Design();
platform::FormDesign Hilfe5Design();
platform::FormDesign HilfeAnsprechDesign(const Hilfewerte &werte);

// A help window: a fixed page of text, closed by its button "Schließen"; a link label opens its
// web page in the browser.
class HilfeForm : public platform::Form
{
public:
    HilfeForm(platform::Desktop &desktop, Programm &p, const platform::FormDesign &design);

    void onClick(platform::Control &c) override;

private:
    Programm &p_;
};

} // namespace ruvo
