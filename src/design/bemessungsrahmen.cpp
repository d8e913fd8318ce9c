/*
 * Gives the facility calculations their shared opening steps, fatal exit and closing warnings.
 * `BemessungsregenBerechnen` and `VersickerungsrateZuKlein` both leave through
 * `BemessungAbbrechen`, which shows the box and empties the results; they only return a flag, so
 * the caller has to stop by itself. The closing checks compare the governing index in
 * `p.bemessung` with the end of the table and with the end of the rain data, and they only warn.
 * Results go to the current form one field at a time.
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
    // `text()` runs inside the guard, so an error raised while the text is built, such as a
    // division by zero, costs this field alone and the caller goes on.
    skipOnError([&] { p.aktuell().Fld(feld).setText(text()); });
}

void ZuflussUndVersickerungBegrenzen(Rechenwerte &r)
{
    // The negated comparison also catches NaN, which `Qzu < 0` would let through. Qzu has to be
    // cleaned before it caps Qs: Qzu = -1 and Qs = 3 end as 0 and 0.
    if (!(r.Qzu >= 0))
        r.Qzu = 0;
    if (!(r.Qs >= 0))
        r.Qs = 0;
    if (r.Qs > r.Qzu)
        r.Qs = r.Qzu;
}

void BemessungAbbrechen(Programm &p, const std::string &meldung)
{
    // The box has a guard of its own, so the result fields are emptied even when it cannot be
    // shown.
    skipOnError([&] { p.MsgBox(meldung, StilFehler, p.vorgaben.TitelFehler); });
    ErgebnisseLeeren(p);
}

std::string RegenNichtVerwendbar(const Programm &p)
{
    std::string meldung = "Die Regendaten sind für die Bemessung nicht verwendbar.";
    const auto &r = p.regen;
    const Regenreichweite reichweite = RegenreichweiteErmitteln(p);
    if (reichweite.letzteStuetze < 0) {
        meldung += Zeilenumbruch + "u(D) und w(D) sind bei allen Dauern 0.";
    } else if (reichweite.luecke >= 0) {
        meldung += Zeilenumbruch + "u(D) und w(D) bei " +
                   p.vorgaben.Dauer(static_cast<std::size_t>(reichweite.luecke)) + " sind 0.";
    } else if (reichweite.nichtPositiv >= 0) {
        const auto k = static_cast<std::size_t>(reichweite.nichtPositiv);
        // u is looked at first: u = 5 with w = 0 names w(D), while both at 0 or below name u(D).
        meldung += Zeilenumbruch + (r.ParameterU[k] > 0 ? "w(D)" : "u(D)") + " bei " +
                   p.vorgaben.Dauer(k) + " ist nicht größer als 0.";
    }
    return meldung;
}

bool BemessungsregenBerechnen(Programm &p)
{
    if (skipOnError([&] { RegenspendenBerechnen(p); }))
        return true;
    BemessungAbbrechen(p, RegenNichtVerwendbar(p));
    return false;
}

bool VersickerungsrateZuKlein(Programm &p, const Rechenwerte &r, const std::string &zweiteZeile)
{
    // With Qs = 0.5 and A_u = 2000 m² the inner quotient is 0.2 ha and q_s is 2.5, which passes.
    // A_u = 0 makes the outer division raise, and that counts as too small.
    const bool zuKlein = testOrTrue([&] {
        const double qs = checkedDivide(r.Qs, checkedDivide(double(p.bemessung.AuWert), 10000.0));
        return !(qs >= 2);
    });
    if (zuKlein)
        BemessungAbbrechen(p, "Spezifische Versickerungsrate < 2 l/(s·ha)." + Zeilenumbruch +
                                  zweiteZeile);
    return zuKlein;
}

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

void LaengsteRegendauerPruefen(Programm &p, int16_t weitererIndex)
{
    // The default -1 for `weitererIndex` equals no table index, so kinds with one governing
    // duration are judged by `MassgebenderIndex` alone.
    auto &b = p.bemessung;
    if (b.MassgebenderIndex != b.LetzterIndex && weitererIndex != b.LetzterIndex)
        return;
    const std::string text =
        p.blatt.AktivesBlatt == BlattBecken
            ? "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein; eventuell "
              "Beckenabmessungen vergrössern."
            : "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein ?";
    skipOnError([&] { WarnungZeigen(p, 15, text, p.vorgaben.TitelWarnung); });
}

std::string RegenReichtNurBis(Programm &p)
{
    // Needs at least one duration with rain: `letzteStuetze` is negative without any, and the cast
    // would turn that into a huge index.
    const Regenreichweite reichweite = RegenreichweiteErmitteln(p);
    return "Die Regendaten reichen nur bis " +
           p.vorgaben.Dauer(static_cast<std::size_t>(reichweite.letzteStuetze)) + ".";
}

void RegenendePruefen(Programm &p, int16_t weitererIndex)
{
    // The surface's duration is typed, not searched; one beyond the rain ends its design.
    const Regenreichweite reichweite = RegenreichweiteErmitteln(p);
    if (!reichweite.endetVorher() || p.blatt.AktivesBlatt == BlattFlaeche)
        return;
    // If the rain ends at index 40, a governing index of 39 stays silent and 40 warns. One of the
    // two indices reaching the end is enough.
    const int ende = reichweite.letzterIndex();
    if (p.bemessung.MassgebenderIndex < ende && weitererIndex < ende)
        return;
    skipOnError([&] {
        WarnungZeigen(p, 16, RegenReichtNurBis(p) + " Die maßgebende Regendauer kann länger sein.",
                      p.vorgaben.TitelWarnung);
    });
}

void GemeinsameEnden(Programm &p, int16_t weitererIndex)
{
    DurchlaessigkeitPruefen(p, 0.000001);
    LaengsteRegendauerPruefen(p, weitererIndex);
    RegenendePruefen(p, weitererIndex);
}

} // namespace ruvo
