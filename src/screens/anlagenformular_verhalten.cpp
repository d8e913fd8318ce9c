/*
 * Turns the events of a facility form into input checks, emptied results and menu commands. Field
 * events keep AktFeld on the field being edited, and the frequency, storage and empty-count checks
 * act only while it still names their field. Changes that outdate the results go through
 * ergebnisseLeeren, which empties the warning list as well. The flags leeren_ and rohrSchalten_
 * keep the Change events of the form's own writes from starting the same work again. Saving,
 * leaving and calculating begin with BlattPruefen and stop when it leaves BlattOk at 0.
 */
#include "screens/anlagenformular_verhalten.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/anlagebemessen.h"
#include "design/blattpruefung.h"
#include "design/eingabenpruefung.h"
#include "design/feldpruefung.h"
#include "design/regendatenpruefung.h"
#include "design/warnliste.h"
#include "frame/blattaktivieren.h"
#include "frame/formulardaten.h"
#include "frame/leeren.h"
#include "frame/programm.h"
#include "frame/projektdatei.h"
#include "platform/runtime_error.h"
#include "rain/regendatei.h"
#include "reports/bemessungdrucken.h"

#include <algorithm>

namespace ruvo {

using platform::Control;
using platform::sameName;
using platform::skipOnError;

namespace {

bool istFeld(const Control &c)
{
    return sameName(c.name(), "Fld");
}

bool istFaktor(const Control &c)
{
    return sameName(c.name(), "FaktorFz");
}

// Raises a flag for as long as it lives, also when a step inside raises.
class Flagge
{
public:
    // The destructor clears the flag instead of restoring its former value, so callers test the
    // flag before they construct a Flagge: a nested one would lower the outer one's flag too
    // early. A copy would do the same, hence the deleted copy operations.
    explicit Flagge(bool &flagge)
        : flagge_(flagge)
    {
        flagge_ = true;
    }
    ~Flagge() { flagge_ = false; }
    Flagge(const Flagge &) = delete;
    Flagge &operator=(const Flagge &) = delete;

private:
    bool &flagge_;
};

} // namespace

const std::string AnlagenFormular::HaeufigkeitMeldung =
    "Regenhäufigkeit n < 0,1 - liegt außerhalb des Anwendungsbereiches des "
    "Bemessungsverfahrens.";

AnlagenFormular::AnlagenFormular(platform::Desktop &desktop, Programm &p,
                                 const platform::FormDesign &design, int16_t blatt,
                                 std::string ProjektDaten::*fzText)
    : Form(desktop, design)
    , p_(p)
    , blatt_(blatt)
    , fzText_(fzText)
{
}

void AnlagenFormular::onClick(Control &c)
{
    if (istFeld(c))
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
    else if (istFaktor(c))
        faktorGeaendert(c);
}

void AnlagenFormular::onGotFocus(Control &c)
{
    if (istFeld(c)) {
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
        // A text pasted in passes no key handler: the check on leaving needs this sheet's types.
        FeldtypenSetzen(p_);
    } else if (istFaktor(c) && fzText_)
        p_.projekt.*fzText_ = c.Text();
}

void AnlagenFormular::onKeyPress(Control &c, int &key)
{
    if (istFeld(c)) {
        // Enter becomes a Tab, and the filter below then gets key 0 instead of 13.
        if (key == 13) {
            p_.desktop.sendTab();
            key = 0;
        }
        key = TasteFiltern(p_, AktuellerFeldtyp(p_), c, key);
    } else if (istFaktor(c) && fzText_) {
        // A decimal number; Enter does not leave the box.
        key = TasteFiltern(p_, 2, c, key);
    }
}

bool AnlagenFormular::onTooLong(Control &c)
{
    return istFeld(c) && LaengeMelden(p_, AktuellerFeldtyp(p_), c);
}

void AnlagenFormular::onChange(Control &c)
{
    if (leeren_)
        return;
    if (istFeld(c)) {
        if (leertErgebnisse(c.index()))
            ergebnisseLeeren();
        feldGeaendert(c);
    } else if (istFaktor(c)) {
        faktorGeaendert(c);
    }
}

void AnlagenFormular::onLostFocus(Control &c)
{
    if (istFeld(c)) {
        FeldPruefen(p_);
        feldPruefungen(c);
    } else if (istFaktor(c) && fzText_) {
        faktorVerlassen(c);
    }
}

void AnlagenFormular::onDeactivate()
{
    // Once verlassen has made another sheet active, a Deactivate of this form no longer brings it
    // to the front.
    if (p_.blatt.AktivesBlatt == blatt_)
        ZOrder();
}

void AnlagenFormular::onMenu(platform::MenuItem &item)
{
    const std::string &name = item.name();
    if (sameName(name, "TastenD1")) {
        if (item.index() == 0)
            speichern();
        else if (item.index() == 1)
            drucken();
    } else if (sameName(name, "TastenV1")) {
        artMerken();
        // Menu indices count from 0 and sheets from 1: index 2 leads to sheet 3.
        verlassen(static_cast<int16_t>(item.index() + 1));
    } else if (sameName(name, "TastenRe") || sameName(name, "TasteRe")) {
        rechnen();
    } else if (sameName(name, "ZuEnde")) {
        verlassen(BlattProjektformular);
    }
}

void AnlagenFormular::feldPruefungen(Control &verlassen)
{
    // Field 15 holds the frequency on the forms that keep this default.
    haeufigkeitPruefen(verlassen, 15, HaeufigkeitMeldung);
}

void AnlagenFormular::faktorGeaendert(Control &box)
{
    // Clicks on the box arrive here too, so the results go even when the text stays the same.
    ergebnisseLeeren();
    if (fzText_)
        p_.projekt.*fzText_ = box.Text();
}

void AnlagenFormular::faktorVerlassen(Control &box)
{
    // Called only with fzText_ set, as it is dereferenced without a test. An empty box counts as
    // valid and is stored; CSng serves purely as a test and its value is dropped.
    const std::string text = box.Text();
    bool zahl = true;
    if (!text.empty()) {
        try {
            CSng(text);
        } catch (const platform::RuntimeError &) {
            zahl = false;
        }
    }
    if (zahl) {
        p_.projekt.*fzText_ = text;
        return;
    }
    // The message has always been spelt this way.
    fehler("Eingabe nur postive Zahlen.");
    // The Change this causes runs faktorGeaendert, which empties the results and stores the empty
    // text in the project datum.
    skipOnError([&] { box.setText(""); });
    skipOnError([&] { box.SetFocus(); });
}

void AnlagenFormular::speichern()
{
    Programm &p = p_;
    artMerken();
    // BlattPruefen gets the sheet through PruefBlatt and answers through BlattOk, so the one is
    // set before the call and the other read after it.
    p.bemessung.PruefBlatt = blatt_;
    BlattPruefen(p);
    if (p.bemessung.BlattOk == 0)
        return;
    // The file is written from the project data, so the fields have to be taken over first.
    EingabenUebernehmen(p);
    ProjektSpeichern(p);
}

void AnlagenFormular::drucken()
{
    artMerken();
    // Prints the fields as they stand, empty results included.
    BemessungDrucken(p_);
}

void AnlagenFormular::verlassen(int16_t naechstesBlatt)
{
    Programm &p = p_;
    p.bemessung.PruefBlatt = blatt_;
    BlattPruefen(p);
    if (p.bemessung.BlattOk == 0)
        return;
    // The inputs are read while the form still has its controls. The active sheet is changed
    // before Unload, so that a Deactivate during closing finds another sheet active and leaves
    // this form where it is.
    EingabenUebernehmen(p);
    p.blatt.AktivesBlatt = naechstesBlatt;
    // The next opening makes the form afresh. This object lives on until the handler has
    // returned, but from here on only the program's values are touched.
    Unload();
    BlattAktivieren(p);
}

void AnlagenFormular::rechnen()
{
    Programm &p = p_;
    auto &b = p.bemessung;
    // Kept first, so that the field comes back whatever fails below.
    p.blatt.GemerktesFeld = p.blatt.AktFeld;
    try {
        artMerken();
        // The results written below are no edits of the user's.
        p.blatt.AktFeld = 1000;
        b.PruefBlatt = p.blatt.AktivesBlatt;
        BlattPruefen(p);
        if (b.BlattOk != 0) {
            RegendatenPruefen(p);
            // Both checks answer in PruefungOk, so it is read after each one, before the next can
            // overwrite it.
            if (b.PruefungOk != 0) {
                EingabenPruefen(p);
                if (b.PruefungOk != 0) {
                    // Results beside a rain file that can no longer be used would rest on it:
                    // they go before its message is shown.
                    bool regenBrauchbar = true;
                    // Rain from a file is read again for every calculation; the other rain kinds
                    // go straight to the sizing.
                    if (p.regen.RegenArtAktiv == RegenArtDatei) {
                        ergebnisseLeeren();
                        regenBrauchbar = ProjektRegendateiLesen(p);
                    }
                    if (regenBrauchbar)
                        AnlageBemessen(p);
                }
            }
        }
    } catch (const platform::RuntimeError &) {
        // Any run-time error from the checks, the rain file or the sizing ends here with one
        // message. Results emptied by then stay empty.
        fehler("ungültige Eingaben.");
    }
    p.blatt.AktFeld = p.blatt.GemerktesFeld;
}

void AnlagenFormular::rohrAnzahlGeaendert(const Rohrschaltung &r)
{
    // Switching writes into the pipe fields, whose Change would switch again.
    if (rohrSchalten_)
        return;
    Flagge schalten(rohrSchalten_);
    FeldPruefen(p_);
    ergebnisseLeeren();
    // An empty count leaves the pipe fields as they are; rohrAnzahlVerlassen deals with it once
    // the field is left. A count of "0" writes "0" into each pipe field and locks it, while "2"
    // unlocks the fields and keeps their texts.
    skipOnError([&] {
        const std::string anzahl = Fld(r.anzahlFeld).Text();
        if (anzahl.empty())
            return;
        const bool ohneRohre = CInt(anzahl) == 0;
        for (int feld : r.rohrFelder) {
            // Has its own skipOnError, so a field that cannot be written does not keep the
            // remaining ones from being switched.
            if (ohneRohre)
                skipOnError([&] { Fld(feld).setText("0"); });
            feldSperren(feld, ohneRohre);
        }
    });
}

void AnlagenFormular::rohrAnzahlVerlassen(const Rohrschaltung &r)
{
    skipOnError([&] {
        // Acts only when the count field is the current one and was left empty; a filled count has
        // been handled on its Change.
        if (p_.blatt.AktFeld != r.anzahlFeld || gefuellt(r.anzahlFeld))
            return;
        for (int feld : r.beiLeererAnzahl) {
            skipOnError([&] { Fld(feld).setText("0"); });
            feldSperren(feld, true);
        }
    });
}

bool AnlagenFormular::haeufigkeitPruefen(Control &verlassen, int feld, const std::string &meldung,
                                         bool abNull)
{
    bool abgelehnt = false;
    // A text that is no number makes wert raise; the error is swallowed and the field counts as
    // not refused.
    skipOnError([&] {
        if (p_.blatt.AktFeld != feld || !gefuellt(feld))
            return;
        // The single-precision 0.1: "0,1" itself passes.
        const float n = wert(feld);
        // 0,05 is refused and 0,1 passes. A value of -1 is refused by default but let through with
        // abNull.
        if (n < 0.1f && (!abNull || n >= 0)) {
            // Set before the message, so that an error while refusing does not change the answer.
            abgelehnt = true;
            ablehnen(verlassen, meldung);
        }
    });
    return abgelehnt;
}

bool AnlagenFormular::speicherkoeffizientPruefen(int feld)
{
    bool abgelehnt = false;
    // 0,35 and 1 pass, 0 and 1,2 are refused. The return in the last branch leaves only the
    // lambda, with abgelehnt still false.
    skipOnError([&] {
        if (p_.blatt.AktFeld != feld || !gefuellt(feld))
            return;
        const float s = wert(feld);
        if (s == 0)
            fehler("Speicherkoeffizient des Füllmaterials s_R = 0.");
        else if (s > 1)
            fehler("Speicherkoeffizient des Füllmaterials s_R > 1.");
        else
            return;
        abgelehnt = true;
        skipOnError([&] { Fld(p_.blatt.AktFeld).setText(""); });
        skipOnError([&] { Fld(feld).SetFocus(); });
        // Comes last, because the emptying above still needs AktFeld and the GotFocus reaction
        // would set it to this field again.
        p_.blatt.AktFeld = 0;
    });
    return abgelehnt;
}

void AnlagenFormular::ablehnen(Control &feld, const std::string &meldung)
{
    fehler(meldung);
    // Emptying and focusing are guarded separately: the focus returns even if the text cannot be
    // cleared.
    skipOnError([&] { feld.setText(""); });
    skipOnError([&] { feld.SetFocus(); });
}

void AnlagenFormular::fehler(const std::string &meldung)
{
    p_.MsgBox(meldung, p_.vorgaben.StilFehler, p_.vorgaben.TitelFehler);
}

float AnlagenFormular::wert(int feld)
{
    return CSng(Fld(feld).Text());
}

bool AnlagenFormular::aktFeldIst(std::initializer_list<int> felder) const
{
    return std::find(felder.begin(), felder.end(), p_.blatt.AktFeld) != felder.end();
}

void AnlagenFormular::ergebnisseLeeren()
{
    // Nested emptying (a result's Change, a combo box's reaction) is the same emptying.
    if (leeren_)
        return;
    Flagge leeren(leeren_);
    ErgebnisseLeeren(p_);
    // The warnings of the emptied results would otherwise still be printed beside the new inputs.
    WarnlisteLeeren(p_.bemessung);
}

void AnlagenFormular::feldSperren(int feld, bool gesperrt)
{
    // A locked field loses its border and its input together; each property is guarded separately,
    // so an error in one does not block the other.
    skipOnError([&] { Fld(feld).setBorderStyle(gesperrt ? 0 : 1); });
    skipOnError([&] { Fld(feld).setEnabled(!gesperrt); });
}

} // namespace ruvo
