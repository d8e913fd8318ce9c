#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "screens/anlagenformular_verhalten.h"

namespace ruvo {

struct Programm;

// The table of controls of the basin infiltration form.
platform::FormDesign BeckenDesign();

// The basin infiltration form (sheet 6). Its surcharge-factor box only empties the results:
// the plausibility check of a command judges its text.
class BeckenForm : public AnlagenFormular
{
public:
    BeckenForm(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onLostFocus(platform::Control &c) override;

protected:
    bool leertErgebnisse(int geaendert) const override;
    void artMerken() override;

private:
    void beckenartGewaehlt(platform::Control &box);
};

} // namespace ruvo
