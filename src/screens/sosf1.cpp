/*
 * Lets the user pick an area name for the area sheet. A click colours the entry and keeps its text
 * as the marked one, and a double click turns that marked text into the chosen one and closes the
 * list. The outcome is left in the shared area sheet data, where AuswahlAbgebrochen tells a
 * cancelled selection (1) from a taken one (0).
 */
#include "screens/sosf1.h"

#include "frame/leeren.h"
#include "frame/programm.h"

namespace ruvo {

Sosf1Form::Sosf1Form(platform::Desktop &desktop, Programm &p)
    : Form(desktop, Sosf1Design())
    , p_(p)
{
}

void Sosf1Form::onClick(platform::Control &c)
{
    Programm &p = p_;
    if (platform::sameName(c.name(), "Steuer") && c.index() == 0) {
        p.flaechenblatt.AuswahlAbgebrochen = 1;
        Unload();
        return;
    }
    if (!platform::sameName(c.name(), "Fld"))
        return;
    MarkierungAufheben(p);
    platform::Control &eintrag = Fld(c.index());
    eintrag.setBackColor(p.vorgaben.FarbeBlau);
    eintrag.setForeColor(p.vorgaben.FarbeWeiss);
    p.flaechenblatt.FlaechenartMarkiert = eintrag.Text();
}

void Sosf1Form::onDblClick(platform::Control &c)
{
    if (!platform::sameName(c.name(), "Fld"))
        return;
    Programm &p = p_;
    auto &w = p.flaechenblatt;
    w.AuswahlAbgebrochen = 0;
    w.FlaechenartGewaehlt.clear();
    Unload();
    // This list is already unloaded, so from here on the code works on the area sheet and the
    // shared data, not on its own controls.
    p.formular("Flächenblatt").Fld(p.blatt.AktFeld).setBackColor(p.vorgaben.FarbeWeiss);
    // The click before the double click marked the entry.
    w.FlaechenartGewaehlt = w.FlaechenartMarkiert;
}

void Sosf1Form::onKeyPress(platform::Control &c, int &key)
{
    // The entries are read only.
    if (platform::sameName(c.name(), "Fld"))
        key = 0;
}

void Sosf1Form::onChange(platform::Control &c)
{
    // Read only also against the Delete key, which passes no KeyPress.
    if (platform::sameName(c.name(), "Fld") && c.index() >= 0 && c.index() < 17 &&
        c.Text() != Flaechenarten[c.index()])
        c.setText(Flaechenarten[c.index()]);
}

} // namespace ruvo
