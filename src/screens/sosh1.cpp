#include "screens/sosh1.h"

#include "common/zahlen.h"
#include "frame/leeren.h"
#include "frame/programm.h"

namespace ruvo {

namespace {

constexpr int LetzterWert = 23, ErsteBefestigung = 24, LetzteBefestigung = 42;

} // namespace

Sosh1Form::Sosh1Form(platform::Desktop &desktop, Programm &p)
    : Form(desktop, Sosh1Design())
    , p_(p)
{
}

void Sosh1Form::onClick(platform::Control &c)
{
    Programm &p = p_;
    auto &w = p.flaechenblatt;
    if (platform::sameName(c.name(), "Steuer") && c.index() == 0) {
        w.AuswahlAbgebrochen = 1;
        Unload();
        return;
    }
    if (!platform::sameName(c.name(), "Fld"))
        return;
    const int n = c.index();
    MarkierungAufheben(p);
    // Only the other half's entries can be taken with the one clicked: that half is greyed.
    auto sperren = [&](int erstes, int letztes) {
        for (int i = erstes; i <= letztes; ++i) {
            Fld(i).setEnabled(false);
            Fld(i).setBackColor(p.vorgaben.FarbeGrau);
        }
    };
    if (n <= LetzterWert) {
        w.PsiMarkiert = CSng(Fld(n).Text());
        w.BefestigungMarkiert = Fld(BefestigungZumWert(n)).Text();
        sperren(ErsteBefestigung, LetzteBefestigung);
    } else {
        w.BefestigungMarkiert = Fld(n).Text();
        w.PsiMarkiert = CSng(Fld(WertZurBefestigung(n)).Text());
        sperren(0, LetzterWert);
    }
    Fld(n).setBackColor(p.vorgaben.FarbeBlau);
    Fld(n).setForeColor(p.vorgaben.FarbeWeiss);
    w.MarkiertesFeld = static_cast<int16_t>(n);
}

void Sosh1Form::onDblClick(platform::Control &c)
{
    if (!platform::sameName(c.name(), "Fld"))
        return;
    Programm &p = p_;
    auto &w = p.flaechenblatt;
    w.AuswahlAbgebrochen = 0;
    w.PsiGewaehlt = w.PsiMarkiert;
    w.BefestigungGewaehlt = w.BefestigungMarkiert;
    Unload();
    platform::Form &blatt = p.formular("Flächenblatt");
    blatt.Fld(p.blatt.AktFeld).setBackColor(p.vorgaben.FarbeWeiss);
    // The sheet refills the sum when it writes the value taken.
    if (c.index() <= LetzterWert)
        blatt.Fld(54).setText("");
}

void Sosh1Form::onKeyPress(platform::Control &c, int &key)
{
    // The entries are read only.
    if (platform::sameName(c.name(), "Fld"))
        key = 0;
}

void Sosh1Form::onChange(platform::Control &c)
{
    // Read only also against the Delete key, which passes no KeyPress.
    if (platform::sameName(c.name(), "Fld") && c.index() >= 0 && c.index() <= LetzteBefestigung &&
        c.Text() != Abflussbeiwerttexte[c.index()])
        c.setText(Abflussbeiwerttexte[c.index()]);
}

} // namespace ruvo
