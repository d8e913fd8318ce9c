/*
 * Runs the sheet on which A_u is summed from ten rows of name, surfacing, area and runoff
 * coefficient. Editing an area or coefficient goes through onChange, which checks the value and
 * recomputes both sums; a double-click opens a selection form and writes the choice into the row.
 * AktFeld decides which field the handlers work on, and the value 1000, which is no field, mutes
 * onChange while code writes. Menu commands first copy the rows into the project data, and the two
 * that leave the sheet then update A_u or its origin on the project form.
 */
#include "screens/flaechenblatt.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/feldpruefung.h"
#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/runtime_error.h"
#include "screens/flaechenblattdrucken.h"
#include "screens/flaechenblattsummen.h"

#include <string>

namespace ruvo {

namespace {

// The columns lie ten indices apart, so a row's other cells are found by adding or subtracting 10
// or 20: coefficient 35 belongs to area 25, surfacing 15 and name 5.
constexpr int ErsterName = 3, ErsteBefestigung = 13, ErsteFlaeche = 23, ErsterPsi = 33;
constexpr int SummeAuFeld = 54;

bool zwischen(int feld, int erstes, int letztes)
{
    return feld >= erstes && feld <= letztes;
}

bool istName(int feld)
{
    return zwischen(feld, ErsterName, ErsterName + 9);
}
bool istBefestigung(int feld)
{
    return zwischen(feld, ErsteBefestigung, ErsteBefestigung + 9);
}
bool istFlaeche(int feld)
{
    return zwischen(feld, ErsteFlaeche, ErsteFlaeche + 9);
}
bool istPsi(int feld)
{
    return zwischen(feld, ErsterPsi, ErsterPsi + 9);
}

// Checks the current field by this sheet's own field types. The type table belongs to the
// sheet whose key was typed last, and the other forms' checks rely on it: it is put back as it
// was. A lone comma passes, as it starts a decimal number being typed.
void WertPruefen(Programm &p, platform::Form &blatt)
{
    if (platform::Control *feld = blatt.findControl("Fld", p.blatt.AktFeld))
        if (feld->Text() == ",")
            return;
    auto &b = p.bemessung;
    // These have to be copies: FeldtypenSetzen replaces the table they are taken from.
    const auto typen = b.FeldTyp;
    const int16_t typenBlatt = b.FeldBlatt;
    const std::string text = b.FeldText;
    FeldtypenSetzen(p);
    FeldPruefen(p);
    b.FeldTyp = typen;
    b.FeldBlatt = typenBlatt;
    b.FeldText = text;
}

// Ranges of runoff coefficients: the kind column takes their lower value.
bool hatBandbreite(int16_t feld)
{
    // The numbers are field indices of the selection form SOSH1, not of this sheet. All lie above
    // 23, in the group that befestigungWaehlen opens.
    return feld == 24 || feld == 25 || feld == 26 || feld == 41 || feld == 42;
}

} // namespace

FlaechenblattForm::FlaechenblattForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, FlaechenblattDesign())
    , p_(p)
{
}

void FlaechenblattForm::onClick(platform::Control &c)
{
    if (platform::sameName(c.name(), "Fld"))
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
}

void FlaechenblattForm::onGotFocus(platform::Control &c)
{
    if (platform::sameName(c.name(), "Fld"))
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
}

void FlaechenblattForm::onKeyPress(platform::Control &c, int &key)
{
    if (!platform::sameName(c.name(), "Fld"))
        return;
    if (key == 13) {
        p_.desktop.sendTab();
        key = 0;
    }
    // Names and surfacings match neither branch below, so their keys pass unfiltered.
    const int feld = p_.blatt.AktFeld;
    // The areas are whole numbers, the runoff coefficients decimal numbers.
    if (istFlaeche(feld)) {
        key = TasteFiltern(p_, 1, c, key);
        WertPruefen(p_, *this);
    } else if (istPsi(feld)) {
        key = TasteFiltern(p_, 2, c, key);
        WertPruefen(p_, *this);
    }
}

bool FlaechenblattForm::onTooLong(platform::Control &c)
{
    if (!platform::sameName(c.name(), "Fld"))
        return false;
    const int feld = p_.blatt.AktFeld;
    // Uses the same type numbers as the key filter: 1 for areas, 2 for coefficients, 0 for the
    // other fields.
    return LaengeMelden(p_, istFlaeche(feld) ? 1 : istPsi(feld) ? 2 : 0, c);
}

void FlaechenblattForm::onChange(platform::Control &c)
{
    Programm &p = p_;
    const int feld = c.index();
    // Reacts only to the current field, and only in the adjoining area and coefficient columns, 23
    // to 42. Texts that code writes into other cells therefore start no summing, and whoever
    // writes them has to see to the sums.
    if (!platform::sameName(c.name(), "Fld") || feld != p.blatt.AktFeld ||
        !zwischen(feld, ErsteFlaeche, ErsterPsi + 9))
        return;
    try {
        WertPruefen(p, *this);
        if (Fld(feld).Text() == ",")
            return;
        if (istPsi(feld) && !Fld(feld).Text().empty()) {
            const float v = CSng(Fld(feld).Text());
            // A coefficient of 1 passes; 1,2 is refused and emptied together with the cell ten
            // further on, so 35 clears 45 as well. Emptying the current field enters onChange
            // again, where the empty text skips this test.
            if (v > 1) {
                p.MsgBox("Psiwert > 1.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
                Fld(feld).setText("");
                Fld(feld + 10).setText("");
                SummeAEAnzeigen(p);
                FlaechenblattSummieren(p);
            }
        }
        WertPruefen(p, *this);
        if (Fld(feld).Text() != ",") {
            SummeAEAnzeigen(p);
            FlaechenblattSummieren(p);
        }
    } catch (const platform::RuntimeError &) {
        p.MsgBox("ungültige Eingabedaten.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    }
}

void FlaechenblattForm::onDblClick(platform::Control &c)
{
    if (!platform::sameName(c.name(), "Fld"))
        return;
    // Areas have no selection form, so a double-click on one does nothing.
    const int feld = p_.blatt.AktFeld;
    if (istName(feld))
        nameWaehlen();
    else if (istPsi(feld))
        psiWaehlen();
    else if (istBefestigung(feld))
        befestigungWaehlen();
}

void FlaechenblattForm::nameWaehlen()
{
    Programm &p = p_;
    // Field count and form name are handed over through the shared state, so both are set before
    // FormularZeigen, which gets nothing but the program.
    p.blatt.LetztesFeld = 16;
    p.blatt.AktuellesFormular = "SOSF1";
    FormularZeigen(p);
    // A cancelled selection leaves the cell as it was.
    if (p.flaechenblatt.AuswahlAbgebrochen == 1)
        return;
    Fld(p.blatt.AktFeld).setText(p.flaechenblatt.FlaechenartGewaehlt);
}

void FlaechenblattForm::abflusswahlZeigen(bool werteWaehlbar)
{
    Programm &p = p_;
    platform::Form &auswahl = p.formular("SOSH1");
    for (int i = 0; i <= 42; ++i) {
        platform::Control &feld = auswahl.Fld(i);
        // Fields 0 to 23 form one group and 24 to 42 the other, and exactly one is selectable.
        // With werteWaehlbar false, field 5 gives true == false and is disabled, while field 30
        // gives false == false and is opened.
        const bool waehlbar = (i <= 23) == werteWaehlbar;
        if (waehlbar) {
            feld.setBackColor(p.vorgaben.FarbeWeiss);
            feld.setBorderStyle(1);
        } else {
            feld.setEnabled(false);
        }
    }
    p.blatt.LetztesFeld = 42;
    p.blatt.AktuellesFormular = "SOSH1";
    FormularZeigen(p);
}

void FlaechenblattForm::psiWaehlen()
{
    Programm &p = p_;
    abflusswahlZeigen(true);
    auto &w = p.flaechenblatt;
    if (w.AuswahlAbgebrochen == 1)
        return;
    const int feld = p.blatt.AktFeld;
    // The surfacing of the same row: coefficient 37 belongs to 17. It is not the current field, so
    // this write triggers no summing.
    Fld(feld - 20).setText(w.BefestigungGewaehlt);
    // Runs the Change reaction, which recomputes the row and both sums.
    Fld(feld).setText(CStr(w.PsiGewaehlt));
    // Stores the chosen number itself in the row's slot, 37 - 33 = 4, after the Change reaction
    // has worked from the text.
    w.FlaechenPsiWert[feld - ErsterPsi] = w.PsiGewaehlt;
}

void FlaechenblattForm::befestigungWaehlen()
{
    Programm &p = p_;
    abflusswahlZeigen(false);
    auto &w = p.flaechenblatt;
    if (w.AuswahlAbgebrochen == 1)
        return;
    const int feld = p.blatt.AktFeld;
    // Here the surfacing is the current field, so the Change of the coefficient returns early;
    // that is why both sums are recomputed explicitly below.
    Fld(feld + 20).setText(CStr(w.PsiMarkiert));
    Fld(feld).setText(w.BefestigungGewaehlt);
    SummeAEAnzeigen(p);
    FlaechenblattSummieren(p);
    if (hatBandbreite(w.MarkiertesFeld))
        p.MsgBox("Bei der ausgewählten Befestigungsart wurde der niedrigere Psi-Wert der gängigen "
                 "Bandbreite gewählt!! ",
                 0, "Hinweis !!!");
}

void FlaechenblattForm::onDeactivate()
{
    // The menu sets Fensterebene to 1 before closing, so the sheet does not come forward again
    // while it is being unloaded.
    if (p_.blatt.Fensterebene == 2)
        ZOrder();
}

void FlaechenblattForm::zeilenUebernehmen()
{
    auto &d = p_.projekt;
    for (int i = 0; i < 10; ++i) {
        // The texts are kept as typed, empty ones included; nothing is converted here.
        d.FlaechenName[i] = Fld(ErsterName + i).Text();
        d.FlaechenBefestigung[i] = Fld(ErsteBefestigung + i).Text();
        d.FlaechenAE[i] = Fld(ErsteFlaeche + i).Text();
        d.FlaechenPsi[i] = Fld(ErsterPsi + i).Text();
    }
}

void FlaechenblattForm::neu()
{
    Programm &p = p_;
    // Emptying by code is no edit of the user's: it must not recompute half-emptied sums.
    const int16_t aktFeld = p.blatt.AktFeld;
    p.blatt.AktFeld = 1000;
    for (int i = ErsterName; i <= SummeAuFeld; ++i)
        Fld(i).setText("");
    p.blatt.AktFeld = aktFeld;
    auto &d = p.projekt;
    for (int i = 0; i < 10; ++i) {
        d.FlaechenName[i].clear();
        d.FlaechenBefestigung[i].clear();
        d.FlaechenAE[i].clear();
        d.FlaechenPsi[i].clear();
    }
    auto &w = p.flaechenblatt;
    // With the Change reaction muted, the numbers behind the cells have to be zeroed here, or they
    // would outlive the emptied texts. SummeAu is not among them: onMenu has set it to 0 before
    // the call.
    w.FlaechenAEWert.fill(0);
    w.FlaechenPsiWert.fill(0);
    w.FlaechenAuWert.fill(0);
    w.SummeAE = 0;
}

std::string FlaechenblattForm::auText()
{
    const std::string &summe = Fld(SummeAuFeld).Text();
    // An empty sum gives "0", and 1234,6 gives "1235".
    const float v = summe.empty() ? 0.0f : CSng(summe);
    return CStr(CLng(static_cast<double>(Round(v, 0))));
}

void FlaechenblattForm::auUebernehmen()
{
    Programm &p = p_;
    // Has to be the project form: onMenu makes the return form current before it calls this or
    // zurueck.
    platform::Form &projekt = p.aktuell();
    projekt.Fld(15).setText(auText());
    // Relies on onMenu having read SummeAu from the sum field. A sum of 0 still goes into field 15
    // but is marked with origin 1, not 2.
    const bool ermittelt = p.projekt.SummeAu > 0;
    p.projekt.AuHerkunft = ermittelt ? 2 : 1;
    const std::string herkunft = ermittelt ? AuNachFlaechenermittlung : AuOhneFlaechenermittlung;
    projekt.Fld(p.blatt.AuHerkunftFeld).setText(herkunft);
    p.projekt.AuHerkunftText = herkunft;
}

void FlaechenblattForm::zurueck()
{
    Programm &p = p_;
    // Unchanged is a sum as it was on opening, or one that "Au übernehmen" would leave as it is:
    // a sum of seven digits read back in single precision is no measure of a change on its own.
    const bool wieBeimOeffnen =
        Round(p.projekt.SummeAu, 3) == Round(p.flaechenblatt.SummeAuBeimOeffnen, 3);
    if (wieBeimOeffnen || auText() == p.aktuell().Fld(15).Text())
        return;
    // Only the origin changes; the A_u in field 15 stays. If the sum went from 1200 to 1350 and
    // field 15 still shows 1200, that figure no longer counts as taken from this sheet.
    p.projekt.AuHerkunft = 1;
    p.aktuell().Fld(p.blatt.AuHerkunftFeld).setText(AuOhneFlaechenermittlung);
    p.projekt.AuHerkunftText = AuOhneFlaechenermittlung;
}

void FlaechenblattForm::onMenu(platform::MenuItem &m)
{
    if (!platform::sameName(m.name(), "Tasten"))
        return;
    Programm &p = p_;
    const int befehl = m.index();
    p.blatt.AktuellesFormular = p.blatt.RueckkehrFormular;
    zeilenUebernehmen();
    // Zeroed first, so that an empty sum field leaves 0 instead of the earlier sum.
    p.projekt.SummeAu = 0;
    // Has to run before the sum field is read below, so that a new sheet ends with a sum of 0.
    if (befehl == 0)
        neu();
    if (!Fld(SummeAuFeld).Text().empty())
        p.projekt.SummeAu = CSng(Fld(SummeAuFeld).Text());

    if (befehl == 1) {
        zeilenUebernehmen();
        FlaechenblattDrucken(p);
    } else if (befehl == 2 || befehl == 3) {
        p.blatt.AktivesBlatt = 0;
        zeilenUebernehmen();
        // No field is current before A_u and its origin go into the project form: the sheet's
        // field 15 or 17 is none of the project form's.
        p.blatt.AktFeld = 1000;
        if (befehl == 2)
            auUebernehmen();
        else
            zurueck();
        // The window level goes back before Unload, because onDeactivate goes by it.
        p.blatt.Fensterebene = 1;
        p.blatt.LetztesFeld = 21;
        Unload();
    }
    p.blatt.AktuellesFormular = p.blatt.RueckkehrFormular;
    p.aktuell().ZOrder();
}

} // namespace ruvo
