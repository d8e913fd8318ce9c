/*
 * Holds steps the sizing routines share: building the design rain, capping inflow and seepage,
 * writing results, and ending a design or warning about it. BemessungsregenBerechnen and
 * VersickerungsrateZuKlein end the design themselves through BemessungAbbrechen and report that in
 * their return value, so a caller only has to return. The closing checks raise warnings without
 * ending the design.
 */
#include "design/bemessungsrahmen.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/checked_math.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/warnliste.h"
#include "frame/leeren.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

using platform::skipOnError;
using platform::testOrTrue;

void ErgebnisSchreiben(Programm &p, int feld, const std::function<std::string()> &text)
{
    // `text` runs inside the skipped step, so a value that fails to format leaves the field
    // untouched.
    skipOnError([&] { p.aktuell().Fld(feld).setText(text()); });
}

void ZuflussUndVersickerungBegrenzen(Rechenwerte &r)
{
    // The inflow is raised to 0 first so that the cap below cannot make `Qs` negative: Qzu = -3
    // with Qs = 2 ends as 0 and 0. The negated tests also turn NaN into 0.
    if (!(r.Qzu >= 0))
        r.Qzu = 0;
    if (!(r.Qs >= 0))
        r.Qs = 0;
    if (r.Qs > r.Qzu)
        r.Qs = r.Qzu;
}

void BemessungAbbrechen(Programm &p, const std::string &meldung)
{
    skipOnError([&] { p.MsgBox(meldung, StilFehler, p.vorgaben.TitelFehler); });
    ErgebnisseLeeren(p);
}

bool BemessungsregenBerechnen(Programm &p)
{
    if (skipOnError([&] { RegenspendenBerechnen(p); }))
        return true;
    std::string meldung = "Die Regendaten sind für die Bemessung nicht verwendbar.";
    // With n above 0 only the power law between 60' and 12h can fail, at the first of its
    // supports where u or w is not above 0.
    const auto &r = p.regen;
    if (p.bemessung.Haeufigkeit > 0) {
        for (std::size_t k = 6; k <= 13; ++k) {
            const bool u = r.ParameterU[k] > 0, w = r.ParameterW[k] > 0;
            if (u && w)
                continue;
            std::string dauer = p.vorgaben.DauerTexte[k];
            dauer.erase(0, dauer.find_first_not_of(' '));
            // If both parameters fail, only u is named.
            meldung += Zeilenumbruch + (u ? "w(D)" : "u(D)") + " bei " + dauer +
                       " ist nicht größer als 0.";
            break;
        }
    }
    BemessungAbbrechen(p, meldung);
    return false;
}

bool VersickerungsrateZuKlein(Programm &p, const Rechenwerte &r, const std::string &zweiteZeile)
{
    const bool zuKlein = testOrTrue([&] {
        // Qs = 0.8 with AuWert = 5000 gives 0.8 / 0.5 = 1.6, which is too small. A division that
        // raises an error counts as too small as well.
        const double qs = checkedDivide(r.Qs, checkedDivide(double(p.bemessung.AuWert), 10000.0));
        return !(qs >= 2);
    });
    if (zuKlein)
        BemessungAbbrechen(p, "Spezifische Versickerungsrate < 2 l/(s·ha)." + Zeilenumbruch +
                                  zweiteZeile);
    return zuKlein;
}

// The basin passes 0.00001 and GemeinsameEnden 0.000001, so a value of 5e-6 brings the note for
// the basin only.
void DurchlaessigkeitPruefen(Programm &p, double untereGrenze)
{
    const std::string hinweis =
        "k_f-Wert liegt nicht im entwässerungstechnisch relevanten Versickerungsbereich.";
    // A text that is no number fails the test and so gets the note, as every failed test does.
    if (testOrTrue([&] { return !p.aktuell().Fld(2).Text().empty(); })) {
        if (testOrTrue([&] {
                const double kf = CSng(p.aktuell().Fld(2).Text());
                return kf > 0.001 || kf < untereGrenze;
            }))
            skipOnError([&] { WarnungZeigen(p, 12, hinweis, p.vorgaben.TitelHinweis); });
    }
}

void LaengsteRegendauerPruefen(Programm &p)
{
    auto &b = p.bemessung;
    // A governing duration at the end of the table leaves open whether a longer rain would need
    // still more storage.
    if (b.MassgebenderIndex != b.LetzterIndex)
        return;
    const std::string text =
        p.blatt.AktivesBlatt == BlattBecken
            ? "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein; eventuell "
              "Beckenabmessungen vergrössern."
            : "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein ?";
    skipOnError([&] { WarnungZeigen(p, 15, text, p.vorgaben.TitelWarnung); });
}

void GemeinsameEnden(Programm &p)
{
    DurchlaessigkeitPruefen(p, 0.000001);
    LaengsteRegendauerPruefen(p);
}

} // namespace ruvo
