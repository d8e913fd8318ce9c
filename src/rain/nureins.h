#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the rain-entry form.
platform::FormDesign NurEinsDesign();

// The rain-entry form: one rain series in the input kind chosen on the rain menu, with its
// station header, coordinates, return periods, grid cell and two value columns of 18 rows. Its
// menu starts a new series, opens and saves rain files, prints and shows the standard statistics.
class NurEinsForm : public platform::Form
{
public:
    NurEinsForm(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onDblClick(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    bool onTooLong(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onGotFocus(platform::Control &c) override;
    void onLostFocus(platform::Control &c) override;
    void onDeactivate() override;
    void onMenu(platform::MenuItem &item) override;

private:
    // The question before unsaved values are lost; false when the user keeps them.
    bool weitermachen();
    void neu();
    void oeffnen();
    void speichern();
    void drucken();
    void standardstatistik();
    void zurueck();
    void heutigesDatum(platform::Control &feld);

    Programm &p_;
};

} // namespace ruvo
