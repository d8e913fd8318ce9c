#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

namespace ruvo {

struct Programm;

// The table of controls of the statistics window.
platform::FormDesign StarkregDesign();

// The statistics window: the rain-series header and the rain depths and intensities of the 18
// durations for eight return periods. Its menu prints them or goes back to the window it came
// from.
class StarkregForm : public platform::Form
{
public:
    StarkregForm(platform::Desktop &desktop, Programm &p);

    void onMenu(platform::MenuItem &item) override;
    void onDeactivate() override;

private:
    void drucken();
    void zurueck();

    Programm &p_;
};

} // namespace ruvo
