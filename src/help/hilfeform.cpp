#include "help/hilfeform.h"

#include "frame/programm.h"
#include "help/hilfewerte.h"
#include "platform/runtime_error.h"

#include <string_view>

namespace ruvo {

HilfeForm::HilfeForm(platform::Desktop &desktop, Programm &p, const platform::FormDesign &design)
    : platform::Form(desktop, design)
    , p_(p)
{
}

void HilfeForm::onClick(platform::Control &c)
{
    if (c.name() == "Steuer" && c.index() == 0) {
        // Unloaded, so the next opening starts from the stored texts and formats them once more.
        Unload();
        return;
    }
    if (c.name() == "Merkblattlink") {
        std::string_view pfad = c.index() == 2 ? PfadAnsprechpartner : PfadMerkblatt;
        // Without a browser nothing opens, and the window stays as it is, without a message.
        platform::skipOnError(
            [&] { p_.desktop.services().shell.openUrl(Webadresse(p_.hilfe, pfad)); });
    }
}

} // namespace ruvo
