// The project form: its fields and option buttons.
#include "screens/versickerung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/feldpruefung.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/koordinatenauswertung.h"

#include <string>

namespace ruvo {

namespace {

using platform::skipOnError;
using platform::testOrTrue;

bool IstFeld(const platform::Control &c)
{
    return platform::sameName(c.name(), "Fld");
}

bool IstKoordinate(int feld)
{
    return feld >= 4 && feld <= 11;
}

} // namespace

VersickerungForm::VersickerungForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, VersickerungDesign())
    , p_(p)
{
}

void VersickerungForm::onClick(platform::Control &c)
{
    if (IstFeld(c))
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
    else if (platform::sameName(c.name(), "Knopf"))
        interpolationWaehlen(c.index());
}

void VersickerungForm::onGotFocus(platform::Control &c)
{
    if (IstFeld(c)) {
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
        // A text pasted in passes no key handler: the check on leaving needs this sheet's types.
        FeldtypenSetzen(p_);
    }
}

void VersickerungForm::onDblClick(platform::Control &c)
{
    // The click before the double click has made the field current.
    if (IstFeld(c) && p_.blatt.AktFeld == 1)
        heutigesDatum();
}

void VersickerungForm::heutigesDatum()
{
    const platform::Date heute = p_.desktop.services().clock.today();
    Fld(1).setText(KurzesDatum(heute.year, heute.month, heute.day));
}

void VersickerungForm::onKeyPress(platform::Control &c, int &key)
{
    if (!IstFeld(c))
        return;
    if (key == 13) {
        desktop().sendTab();
        key = 0;
    }
    key = TasteFiltern(p_, AktuellerFeldtyp(p_), c, key);
}

bool VersickerungForm::onTooLong(platform::Control &c)
{
    if (!IstFeld(c))
        return false;
    return LaengeMelden(p_, AktuellerFeldtyp(p_), c);
}

void VersickerungForm::onChange(platform::Control &c)
{
    Programm &p = p_;
    // Only the user's own edits of the current field; texts written by the program pass.
    if (!IstFeld(c) || c.index() != p.blatt.AktFeld)
        return;
    const int feld = c.index();
    if (feld == 15) {
        p.projekt.AuHerkunft = 1;
        p.projekt.AuHerkunftText = AuOhneFlaechenermittlung;
    }
    // The site is typed in one kind of coordinates only; the grid cell found before is void.
    if (feld == 4 || feld == 5) {
        for (int i = 6; i <= 13; ++i)
            Fld(i).setText("");
        Fld(19).setText("");
        Fld(20).setText("");
    }
    if (feld >= 6 && feld <= 11) {
        for (int i : {4, 5, 12, 13, 19, 20})
            Fld(i).setText("");
    }
    if (p.regen.RegenArtAktiv == RegenArtDatei) {
        Fld(14).setText("");
        Knopf(0).setValue(false);
        Knopf(1).setValue(false);
    }
}

void VersickerungForm::onLostFocus(platform::Control &c)
{
    Programm &p = p_;
    if (!IstFeld(c))
        return;
    const int feld = c.index();
    p.bemessung.FeldBlatt = p.blatt.AktivesBlatt;
    p.blatt.AktFeld = static_cast<int16_t>(feld);
    // Covered by another sheet or by the statistics window: nothing is checked.
    if (p.blatt.StatistikAnzeige == 1 || p.blatt.AktivesBlatt != BlattProjektformular)
        return;

    skipOnError([&] { FeldPruefen(p); });
    if (feld == 15 && p.projekt.AuHerkunft == 1)
        skipOnError([&] { Fld(17).setText(AuOhneFlaechenermittlung); });
    if (IstKoordinate(feld)) {
        auto &r = p.regen;
        r.RegenInterpolation = -1;
        if (testOrTrue([&] { return Fld(14).Text() == "ja"; }))
            r.RegenInterpolation = 1;
        else if (testOrTrue([&] { return Fld(14).Text() == "nein"; }))
            r.RegenInterpolation = 0;
        if (r.RegenInterpolation == 0 || r.RegenInterpolation == 1)
            skipOnError([&] { KoordinatenAuswerten(p); });
    }
    if (feld == 21)
        kfPruefen();
}

void VersickerungForm::kfPruefen()
{
    Programm &p = p_;
    std::string text;
    skipOnError([&] { text = Fld(21).Text(); });
    if (text.empty())
        return;
    // A text that does not convert leaves v at 0.
    float v = 0;
    skipOnError([&] { v = CSng(text); });
    std::string meldung;
    if (v > 1)
        meldung = "Versickerungskoeffizient k_f > 1.";
    else if (v == 0)
        meldung = "Versickerungskoeffizient k_f = 0.";
    if (meldung.empty())
        return;
    p.MsgBox(meldung, p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    skipOnError([&] { Fld(21).setText(""); });
    skipOnError([&] { Fld(21).SetFocus(); });
}

void VersickerungForm::interpolationWaehlen(int knopf)
{
    auto &r = p_.regen;
    r.RegenInterpolation = -1;
    Fld(14).setText("");
    if (knopf == 0) {
        Fld(14).setText("ja");
        r.RegenInterpolation = 1;
    } else if (knopf == 1) {
        Fld(14).setText("nein");
        r.RegenInterpolation = 0;
    }
    KoordinatenAuswerten(p_);
}

void VersickerungForm::onDeactivate()
{
    // In charge while it is the window level in front and no other sheet is active.
    if (p_.blatt.Fensterebene == 1 && p_.blatt.AktivesBlatt == BlattProjektformular)
        ZOrder();
}

} // namespace ruvo
