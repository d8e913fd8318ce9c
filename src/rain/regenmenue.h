#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the rain menu.
platform::FormDesign RegenmenueDesign();

// The rain menu: picks the input kind of a rain series and opens the rain-entry form for it,
// with the texts kept from the last visit when the kind is the committed one.
class RegenmenueForm : public platform::Form
{
public:
    RegenmenueForm(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onDeactivate() override;

private:
    void artGewaehlt(int knopf);
    void zurueck();
    // Switches the button of the chosen kind off and that of the committed kind on, which
    // reopens the rain-entry form with the kept texts.
    void zurGemerktenArt();

    Programm &p_;
};

} // namespace ruvo
