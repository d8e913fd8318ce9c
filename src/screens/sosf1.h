#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <array>

namespace ruvo {

struct Programm;

// The names the area picker offers, entries 0 to 16.
extern const std::array<const char *, 17> Flaechenarten;

// The table of controls of the area-name picker.
platform::FormDesign Sosf1Design();

// "Art der Fläche": a modal list of names for the area sheet's name column. A click marks an
// entry, a double click takes it, "Abbrechen" closes without a choice.
class Sosf1Form : public platform::Form
{
public:
    Sosf1Form(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onDblClick(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    void onChange(platform::Control &c) override;

private:
    Programm &p_;
};

} // namespace ruvo
