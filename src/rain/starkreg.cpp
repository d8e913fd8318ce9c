#include "rain/starkreg.h"

#include "common/typen.h"
#include "frame/blattaktivieren.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/regendruck.h"

namespace ruvo {

StarkregForm::StarkregForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, StarkregDesign())
    , p_(p)
{
}

void StarkregForm::onMenu(platform::MenuItem &item)
{
    if (item.name() != "Tasten")
        return;
    if (item.index() == 0)
        drucken();
    else if (item.index() == 1)
        zurueck();
}

void StarkregForm::onDeactivate()
{
    // In charge while it is the window level in front.
    if (p_.blatt.Fensterebene == 3)
        ZOrder();
}

void StarkregForm::drucken()
{
    p_.regen.RegenArt = RegenArtStatistik;
    RegendatenDrucken(p_);
}

void StarkregForm::zurueck()
{
    using platform::skipOnError;
    Programm &p = p_;
    // Level 2 first, so that losing the activation no longer brings this window back.
    p.blatt.Fensterebene = 2;
    // The next opening builds the window afresh.
    Unload();
    p.blatt.LetztesFeld = p.blatt.LetztesFeldGemerkt;
    if (p.blatt.AusProjekt == 0) {
        p.blatt.AktuellesFormular = "NurEins";
        p.blatt.RueckkehrFormular = "NurEins";
        skipOnError([&] { p.aktuell().ZOrder(); });
    } else if (p.blatt.AusProjekt == 1) {
        p.blatt.AktuellesFormular = "Versickerung";
        p.blatt.Fensterebene = 1;
        p.blatt.AktivesBlatt = BlattProjektformular;
        skipOnError([&] { BlattAktivieren(p); });
    }
    p.regen.RegenArt = p.regen.RegenArtAktiv;
}

} // namespace ruvo
