#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

namespace ruvo {

struct Programm;

// The table of controls of the project form.
platform::FormDesign VersickerungDesign();

// The project form (sheet 0): project head, A_u, groundwater, k_f and the rain source with the
// site and its grid cell. Its menus open and save projects, choose the rain source, show the
// standard statistics, open the area sheet and the facility forms.
class VersickerungForm : public platform::Form
{
public:
    VersickerungForm(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onGotFocus(platform::Control &c) override;
    void onDblClick(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    bool onTooLong(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onLostFocus(platform::Control &c) override;
    void onDeactivate() override;
    void onMenu(platform::MenuItem &item) override;

private:
    void heutigesDatum();
    void kfPruefen();
    void interpolationWaehlen(int knopf);

    // "Datei"
    // The question before unsaved project data go; false when the user keeps them.
    bool trotzdemAusfuehren();
    void neu();
    void oeffnen();
    void speichern();

    // "Regen" (versickerung_regen.cpp); each ends quietly at a run-time error.
    void regen(int befehl);
    void standardstatistik();
    void regenAusDatei();
    void regenNachKoordinaten(int16_t art);

    void flaechenermittlung();
    void versickerungsart(int eintrag);
    void zurueck();

    Programm &p_;
};

} // namespace ruvo
