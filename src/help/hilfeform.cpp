#include "help/hilfeform.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "help/hilfewerte.h"
#include "platform/runtime_error.h"

#include <string>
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
        const std::string adresse = Webadresse(p_.hilfe, pfad);
        bool geoeffnet = false;
        platform::skipOnError([&] { geoeffnet = p_.desktop.services().shell.openUrl(adresse); });
        // Without a browser the click would seem to do nothing; the window stays as it is.
        if (!geoeffnet)
            p_.MsgBox("Die Adresse " + adresse + " kann nicht geöffnet werden.", StilHinweis,
                      p_.vorgaben.TitelHinweis);
    }
}

} // namespace ruvo
