/*
 * Runs the shaft infiltration form: the event handlers pick out the shaft type box and hand the
 * other controls to the base class. A click on the box or leaving it stores its text in the
 * project data, while typing in it is undone from that stored text. Both ways clear the results
 * first and end in the routine that locks or unlocks the sand layer and filter k_f fields.
 */
#include "screens/schacht.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

namespace {

constexpr int SandschichtFeld = 32, KfFilterFeld = 26;

bool istSchachtart(const platform::Control &c)
{
    return platform::sameName(c.name(), "Schachtart");
}

} // namespace

SchachtForm::SchachtForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, SchachtDesign(), BlattSchacht, &ProjektDaten::FzSchacht)
{
}

void SchachtForm::onLoad()
{
    // While another sheet is active the stored type is not applied, so the two fields keep the
    // state the design gave them.
    if (p_.blatt.AktivesBlatt == BlattSchacht)
        schachtartAnwenden(p_.projekt.SchachtartText);
}

void SchachtForm::onClick(platform::Control &c)
{
    if (istSchachtart(c))
        schachtartGewaehlt(c);
    else
        AnlagenFormular::onClick(c);
}

void SchachtForm::onChange(platform::Control &c)
{
    if (!istSchachtart(c)) {
        AnlagenFormular::onChange(c);
        return;
    }
    // Typing cannot change the type: the box shows the stored one again at once.
    ergebnisseLeeren();
    if (c.Text() != p_.projekt.SchachtartText)
        c.setText(p_.projekt.SchachtartText);
    schachtartAnwenden(c.Text());
}

void SchachtForm::onLostFocus(platform::Control &c)
{
    if (istSchachtart(c))
        schachtartGewaehlt(c);
    else
        AnlagenFormular::onLostFocus(c);
}

void SchachtForm::schachtartGewaehlt(platform::Control &box)
{
    ergebnisseLeeren();
    p_.projekt.SchachtartText = box.Text();
    schachtartAnwenden(box.Text());
    // Field 0 is not in the list leertErgebnisse tests, so the number of the field edited before
    // no longer counts there.
    p_.blatt.AktFeld = 0;
}

void SchachtForm::schachtartAnwenden(const std::string &art)
{
    using platform::skipOnError;
    // A text that is neither type, such as an empty one, changes no lock and no value.
    if (art == "Schacht Typ B") {
        feldSperren(SandschichtFeld, false);
        feldSperren(KfFilterFeld, false);
    } else if (art == "Schacht Typ A") {
        // Type A has neither layer: their values leave the project data too.
        skipOnError([&] { Fld(SandschichtFeld).setText(""); });
        p_.projekt.SandschichtText.clear();
        feldSperren(SandschichtFeld, true);
        skipOnError([&] { Fld(KfFilterFeld).setText(""); });
        p_.projekt.KfFilterText.clear();
        feldSperren(KfFilterFeld, true);
    }
}

bool SchachtForm::leertErgebnisse(int) const
{
    return aktFeldIst({15, 16, 17, 26, 30, 31, 32});
}

void SchachtForm::feldPruefungen(platform::Control &verlassen)
{
    using platform::skipOnError;
    haeufigkeitPruefen(verlassen, 15, HaeufigkeitMeldung);
    if (verlassen.index() != KfFilterFeld || !aktFeldIst({KfFilterFeld}))
        return;
    // The single-precision 0.001: "0,001" itself passes.
    skipOnError([&] {
        // An empty field counts as 0 and passes here. The zero check below asks for a filled
        // field, so an entered 0 is refused but an empty field is not.
        const float kf = gefuellt(KfFilterFeld) ? wert(KfFilterFeld) : 0.0f;
        if (kf > 0.001f)
            ablehnen(verlassen, "k_f der Filterschicht > der zulässige k_f Filter =0,001.");
    });
    skipOnError([&] {
        if (gefuellt(KfFilterFeld) && wert(KfFilterFeld) == 0)
            ablehnen(verlassen, "k_f der Filterschicht  = 0.");
    });
}

} // namespace ruvo
