#pragma once

#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <array>

namespace ruvo {

struct Programm;

// The texts of the runoff picker's fields: values 0 to 23, kinds of surface 24 to 42.
extern const std::array<const char *, 43> Abflussbeiwerttexte;

// The kind of surface of value field j (0 to 23), and the value field of kind k (24 to 42): for
// a range its lower value.
int BefestigungZumWert(int j);
int WertZurBefestigung(int k);

// The table of controls of the runoff-coefficient picker.
platform::FormDesign Sosh1Design();

// "Auswahl des Abflußbeiwertes": the table of recommended mean runoff coefficients. The area
// sheet prepares one half to be chosen from; a click marks an entry, a double click takes the
// pair of kind of surface and value, "Abbrechen" closes without a choice.
class Sosh1Form : public platform::Form
{
public:
    Sosh1Form(platform::Desktop &desktop, Programm &p);

    void onClick(platform::Control &c) override;
    void onDblClick(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    void onChange(platform::Control &c) override;

private:
    Programm &p_;
};

} // namespace ruvo
