/*
 * Sizes a swale and the trench beneath it in two passes over the rain table, the first with the
 * swale's frequency and the second with the trench's. Both passes share the rain table,
 * Bemessungsreihe and MaxIndex in p.bemessung, so the swale's results are copied to locals before
 * the second pass overwrites them. The rounded swale volume then reduces the load on the trench.
 * After the emptying time and the question whether a trench is wanted, results go to fields 31 to
 * 42 and the warnings follow.
 */
#include "design/muldenrigolenversickerung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/checked_math.h"
#include "design/muldenversickerung.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/rigolenversickerung.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

using platform::skipOnError;

namespace {

// Rain duration times surcharge factor in seconds, as the series divide by it.
float Regensekunden(Programm &p, int i)
{
    // 60 minutes with a factor of 1.2 give 4320 s. The product stays in single precision, whereas
    // the swale loop forms its own in double.
    return float(checkedAt(p.bemessung.Regendauern, i)) * p.bemessung.ZuschlagFz * 60.0f;
}

} // namespace

void MuldenRigoleBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    const int16_t N = b.RohrAnzahlMuldenRigole;
    const float As = b.Sickerflaeche;

    float di = 0;
    if (!RohreEinpassen(p, r, N, di))
        return;
    float QDr = 0; // throttled outflow, m³/s
    // l/(s·ha) times m² divided by 1e7 gives m³/s: 5 l/(s·ha) on 2000 m² is 0.001 m³/s.
    skipOnError([&] { QDr = CSng(double(r.qDr) * b.AuWert / 1e7); });

    // The swale, for its own exceedance frequency.
    b.Haeufigkeit = r.nM;
    // The frequency must be set before the rain is built, since the rain intensities depend on its
    // reciprocal: 0.2 per year means a return period of 5 years.
    if (!BemessungsregenBerechnen(p))
        return;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        // Storage needed is inflow minus seepage over the rain's duration. With As 100, Au 1000, r
        // 100, KfMulde 2e-5 and 4320 s, a is 47.52 and c is 4.32, leaving 43.2 m³.
        float a = 0, c = 0;
        skipOnError([&] {
            const double sekunden = double(checkedAt(b.Regendauern, i)) * 60 * b.ZuschlagFz;
            a = CSng(1e-7 * (double(As) + b.AuWert) * checkedAt(b.Regenspenden, i) * sekunden);
        });
        skipOnError([&] {
            const double sekunden = double(checkedAt(b.Regendauern, i)) * 60 * b.ZuschlagFz;
            c = CSng(double(As) * b.KfMulde / 2 * sekunden);
        });
        skipOnError([&] { checkedAt(b.Bemessungsreihe, i) = a - c; });
    }
    // Of equal maxima the first wins, so the shortest duration governs.
    skipOnError([&] { MaximumSuchen(p); });
    // The swale's governing duration, judged against the rain's reach with the trench's.
    const int16_t muldenIndex = b.MaxIndex;
    float VM = 0, rM = 0, DM = 0, zM = 0;
    skipOnError([&] { VM = checkedAt(b.Bemessungsreihe, b.MaxIndex); });
    // A negative maximum means the swale floor seeps faster than the rain arrives at every
    // duration; no volume is needed then.
    if (!(VM >= 0))
        VM = 0;
    skipOnError([&] { rM = checkedAt(b.Regenspenden, b.MaxIndex); });
    skipOnError([&] { DM = checkedAt(b.Regendauern, b.MaxIndex); });
    skipOnError([&] { zM = checkedDivide(VM, As); });
    // Rounding to whole centimetres comes before the volume is recomputed: 43.2 m³ on 100 m² is
    // 0.432 m, so the depth becomes 0.43 and VM 43.0. The trench is relieved by this rounded
    // volume.
    skipOnError([&] { zM = Round(zM, 2); });
    if (!(zM >= 0))
        zM = 0;
    // The swale volume follows the rounded depth.
    VM = As * zM;

    // The trench, for its frequency, takes what the swale does not hold and the throttle does
    // not release.
    b.Haeufigkeit = r.nR;
    // Replaces the swale's rain table; rM and DM must have been read by now.
    if (!BemessungsregenBerechnen(p))
        return;
    float zufluss = 0, s = 0, k = 0;
    // Per metre of trench, s is the storage spread over the rain's duration and k the seepage
    // through the width plus half the height. The load left after throttle and swale, divided by
    // both, is the length. With the swale figures above, no throttle, b and h 1, sRR 0.35 and kfR
    // 1e-4, 0.001046 / 0.000156 gives about 6.7 m.
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        skipOnError([&] {
            zufluss = CSng(1e-7 * (double(As) + b.AuWert) * checkedAt(b.Regenspenden, i) - QDr);
        });
        skipOnError([&] { zufluss = zufluss - checkedDivide(VM, Regensekunden(p, i)); });
        s = r.b * r.h * r.sRR;
        skipOnError([&] { s = checkedDivide(s, Regensekunden(p, i)); });
        k = (r.h / 2.0f + r.b) * r.kfR / 2.0f;
        skipOnError([&] { checkedAt(b.Bemessungsreihe, i) = checkedDivide(zufluss, s + k); });
    }
    skipOnError([&] { MaximumSuchen(p); });
    // The trench's duration is the governing one of the sheet; the swale's travels separately in
    // muldenIndex.
    b.MassgebenderIndex = b.MaxIndex;
    float L = 0, rR = 0;
    int16_t DR = 0;
    skipOnError([&] { L = checkedAt(b.Bemessungsreihe, b.MaxIndex); });
    skipOnError([&] { rR = checkedAt(b.Regenspenden, b.MaxIndex); });
    skipOnError([&] { DR = checkedAt(b.Regendauern, b.MaxIndex); });
    // Swale and throttle together can take the whole load, which makes the length negative; 0 then
    // leads to the branch without a trench.
    if (!(L >= 0))
        L = 0;

    // Leaves the table for n = 1 behind, so it has to come after L, rR and DR are read from the
    // trench's table.
    skipOnError([&] { EntleerungszeitMulde(p); });
    const float tE = b.Entleerungszeit;

    // Neither value is clamped or capped on this sheet.
    r.Qzu = 1e-7 * rR * (double(As) + b.AuWert);
    // Seepage over the final length, with the same effective width as in the loop, plus the
    // throttled outflow.
    r.Qs = (double(r.h) / 2 + r.b) * L * r.kfR / 2 + QDr;
    r.Qzu *= 1000;
    r.Qs *= 1000;

    if (VersickerungsrateZuKlein(p, r,
                                 "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                 "Nachweisverfahren wird empfohlen."))
        return;

    // Zero is set first because the guarded step below is passed over without a length or without
    // pipes.
    p.projekt.WasseraustrittMuldenRigole = "0";
    b.WasseraustrittMuldenRigoleWert = 0;
    if (L > 0 && N > 0)
        skipOnError([&] {
            // For Au 1000, two pipes and 10 m of length: 0.1 · 200 · 100 / 20 = 100.
            b.WasseraustrittMuldenRigoleWert =
                checkedDivide(float(b.AuWert) / 10000.0f * 200.0f * 100.0f, float(N) * L);
            b.WasseraustrittMuldenRigoleRund = CStr(Round(b.WasseraustrittMuldenRigoleWert, 0));
            p.projekt.WasseraustrittMuldenRigole = b.WasseraustrittMuldenRigoleRund;
        });
    if (!(rR >= 0))
        rR = 0;
    if (!(rM >= 0))
        rM = 0;
    float Lr = 0;
    // The rounded length decides whether there is a trench at all: 0.004 m counts as none.
    skipOnError([&] { Lr = Round(L, 2); });

    // Without a trench there are no pipes in it either: no outlet area of a length not built.
    auto ohneRigole = [&] {
        // Must run before the result fields are written, so that length, outlet area, rain and
        // seepage of the trench all show 0. Clearing Lr also keeps the trench's surface and width
        // hints from appearing.
        L = 0;
        Lr = 0;
        r.Qs = 0;
        rR = 0;
        DR = 0;
        b.WasseraustrittMuldenRigoleWert = 0;
        b.WasseraustrittMuldenRigoleRund = "0";
        p.projekt.WasseraustrittMuldenRigole = "0";
    };
    // Equal frequencies and a swale soil no more permeable than the ground below: what seeps
    // through the swale can go on seeping without a trench, so the user decides.
    if (Lr > 0 && b.KfMulde <= r.kfR && r.nM == r.nR) {
        skipOnError([&] {
            p.blatt.FrageAntwort = static_cast<int16_t>(
                p.MsgBox("Keine Rigole erforderlich." + Zeilenumbruch +
                             "Soll das Sickerwasser der Mulde trotzdem in eine Rigole eingeleitet "
                             "werden?",
                         StilFrage, p.vorgaben.TitelFrage));
        });
        if (p.blatt.FrageAntwort == AntwortNein) {
            ohneRigole();
        } else if (p.blatt.FrageAntwort == AntwortJa) {
            // Entered directly because the user has already answered a box. The other branch uses
            // number 3 too, but only one of them can run.
            b.WarnungAktiv.at(3) = 1;
            b.Warntexte.at(3) = "Bei k_f,M kleiner/gleich k_f und n_M gleich n_R wäre keine Rigole "
                                "erforderlich. Berechnung wurde gewünscht.";
        }
    } else if (!(Lr > 0)) {
        skipOnError([&] {
            WarnungZeigen(p, 3, "Kein Rigolenvolumen erforderlich.", p.vorgaben.TitelHinweis);
        });
        ohneRigole();
    }

    skipOnError([&] { r.AuAs = CSng(checkedDivide(double(b.AuWert), double(As))); });

    ErgebnisSchreiben(p, 31,
                      [&] { return Format(Round(b.WasseraustrittMuldenRigoleWert, 0), "###0"); });
    ErgebnisSchreiben(p, 32, [&] { return Format(Round(VM, 2), "###0.00"); });
    ErgebnisSchreiben(p, 33, [&] { return Format(Round(zM, 2), "###0.00"); });
    ErgebnisSchreiben(p, 34, [&] { return Format(Round(L, 2), "###0.00"); });
    ErgebnisSchreiben(p, 35, [&] { return CStr(Round(rM, 0)); });
    ErgebnisSchreiben(p, 36, [&] { return CStr(Round(DM, 0)); });
    ErgebnisSchreiben(p, 37, [&] { return CStr(Round(rR, 1)); });
    ErgebnisSchreiben(p, 38, [&] { return CStr(int32_t(DR)); });
    ErgebnisSchreiben(p, 39, [&] { return Format(tE, "###0.0"); });
    // Includes the throttled outflow, and is 0 once the trench has been dropped.
    ErgebnisSchreiben(p, 40, [&] {
        return Format(Round(checkedDivide(r.Qs, double(b.AuWert)) * 10000, 1), "###0.0");
    });
    ErgebnisSchreiben(p, 41, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    ErgebnisSchreiben(p, 42, [&] { return Format(Round(r.AuAs, 1), "###0.0"); });

    // The exact comparison holds because VM is recomputed from the rounded depth: below half a
    // centimetre it is exactly 0.
    if (VM == 0)
        skipOnError([&] {
            WarnungZeigen(p, 1,
                          "Keine Mulde erforderlich, k_f-Wert oder Versickerungsfläche der Mulde "
                          "können verkleinert werden.",
                          p.vorgaben.TitelHinweis);
        });
    if (tE > b.EntleerungszeitMaxRigMul)
        skipOnError([&] {
            WarnungZeigen(p, 2, "Maximal zulässige Entleerungszeit überschritten.",
                          p.vorgaben.TitelHinweis);
        });
    // Compared in single precision, so that a depth rounded to 0,30 gives no warning.
    if (Round(zM, 2) > 0.30f)
        skipOnError([&] {
            WarnungZeigen(p, 4,
                          "Muldeneinstauhöhe > 30 cm, Gefahr der Verschlickung und" +
                              Zeilenumbruch + "Verdichtung der Oberfläche.",
                          p.vorgaben.TitelWarnung,
                          "Muldeneinstauhöhe > 30 cm, Gefahr der Verschlickung und Verdichtung "
                          "der Oberfläche.");
        });
    // With 0.2 for the swale and 0.1 for the trench, the swale is exceeded more often, and its
    // surplus needs a way into the trench.
    if (r.nM > r.nR)
        skipOnError([&] {
            WarnungZeigen(p, 5,
                          "Überlauf erforderlich, da Überschreitungshäufigkeit der Mulde > "
                          "Überschreitungshäufigkeit der Rigole.",
                          p.vorgaben.TitelHinweis);
        });
    if (Lr > 0) {
        if (L * r.b < As)
            skipOnError([&] {
                WarnungZeigen(p, 6,
                              "Rigolenoberfläche < Versickerungsfläche der Mulde." + Zeilenumbruch +
                                  "Sickerwasser ist komplett in die Rigole einzuleiten.",
                              p.vorgaben.TitelHinweis,
                              "Rigolenoberfläche < Versickerungsfläche der Mulde. Sickerwasser ist "
                              "komplett in die Rigole einzuleiten.");
            });
        // The hint allows one metre of slack: 1.5 m long and 3 m wide triggers it, 2 m long does
        // not.
        if (Lr + 1.0f < r.b)
            BreitenhinweisZeigen(p, Lr, 9);
    }
    // With h 1.0 and a depth of 0.43 the floor lies at 1.43 m. Groundwater at 2.0 m leaves 0.57 m
    // and brings the second warning; at 1.2 m it brings the first.
    const float sohle = r.h + zM; // depth of the trench's floor below ground
    if (sohle > r.hGW)
        skipOnError([&] {
            WarnungZeigen(p, 7, "Rigole im Grundwasser. Unzulässig!", p.vorgaben.TitelHinweis);
        });
    else if (r.hGW - sohle < 1.0f)
        skipOnError([&] {
            WarnungZeigen(p, 7, "Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!",
                          p.vorgaben.TitelWarnung,
                          " Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!");
        });

    // The swale's index goes along because MassgebenderIndex holds only the trench's, and both
    // durations are judged against the rain's reach.
    GemeinsameEnden(p, muldenIndex);
}

} // namespace ruvo
