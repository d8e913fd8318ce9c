#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

#include <string>

namespace ruvo {

struct Programm;

// The table of controls of the shaft infiltration form.
platform::FormDesign SchachtDesign();

// The shaft infiltration form (sheet 5). The shaft type switches the sand layer and the chosen
// k_f of the filter layer, which only type B has.
class SchachtForm : public AnlagenFormular
{
public:
    SchachtForm(platform::Desktop &desktop, Programm &p);

    void onLoad() override;
    void onClick(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onLostFocus(platform::Control &c) override;

protected:
    bool leertErgebnisse(int geaendert) const override;
    void feldPruefungen(platform::Control &verlassen) override;

private:
    void schachtartAnwenden(const std::string &art);
    void schachtartGewaehlt(platform::Control &box);
};

} // namespace ruvo
