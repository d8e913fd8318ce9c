#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <string>

namespace ruvo {

struct Programm;

// The table of controls of the area sheet.
platform::FormDesign FlaechenblattDesign();

// The detailed area sheet (sheet 10): up to ten partial areas with their runoff coefficients
// give A_u. Names, kinds of surface and coefficients can be picked by a double click.
class FlaechenblattForm : public platform::Form
{
public:
    FlaechenblattForm(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onGotFocus(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    bool onTooLong(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onDblClick(platform::Control &c) override;
    void onDeactivate() override;
    void onMenu(platform::MenuItem &m) override;

private:
    void nameWaehlen();
    void psiWaehlen();
    void befestigungWaehlen();
    // Opens the runoff picker with the half that can be chosen framed and white, the other
    // half disabled.
    void abflusswahlZeigen(bool werteWaehlbar);
    void zeilenUebernehmen();
    void neu();
    // The text "Au übernehmen" writes into the project form's A_u field: the sheet's sum
    // rounded to whole square metres, "0" when it is empty.
    std::string auText();
    void auUebernehmen();
    void zurueck();

    Programm &p_;
};

} // namespace ruvo
