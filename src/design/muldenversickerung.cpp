/*
 * Finds the rain duration that fills a swale of given area the most, and from that volume its
 * depth, flow rates and emptying time. Two helpers, one filling the series and one reading its
 * maximum with the surcharge, serve both the design and the emptying time; the search for the
 * maximum has to run between them. Both calculations share the rain table, the series and
 * `MaxIndex`, so the design reads what it needs before it asks for the emptying time. That
 * function also serves the swale-trench and picks the permeability by the active sheet.
 */
#include "design/muldenversickerung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/checked_math.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

using platform::skipOnError;
using platform::testOrTrue;

namespace {

// Per duration: the rain on the connected area and on the swale minus what infiltrates through
// its floor during the rain, in m³.
void VolumenreiheBerechnen(Programm &p, float kf)
{
    auto &b = p.bemessung;
    for (int i = 0; i <= b.LetzterIndex; ++i)
        skipOnError([&] {
            const double r = checkedAt(b.Regenspenden, i);
            const double D = checkedAt(b.Regendauern, i);
            const double As = b.Sickerflaeche;
            // With A_u 1000, As 100, r 100, 15 minutes and k_f 1e-5 this is 9.9 - 0.45 = 9.45 m³.
            // The surcharge factor is left out here and applied to the maximum.
            checkedAt(b.Bemessungsreihe, i) =
                CSng(1e-7 * (b.AuWert + As) * r * D * 60 - As * D * 60 * kf / 2);
        });
}

// Expects `MaxIndex` to belong to the series just filled. The 9.45 m³ above become 11.34 m³ with a
// factor of 1.2; a negative volume or NaN becomes 0.
float MassgebendesVolumen(Programm &p)
{
    auto &b = p.bemessung;
    float V = 0;
    skipOnError([&] { V = CSng(double(b.ZuschlagFz) * checkedAt(b.Bemessungsreihe, b.MaxIndex)); });
    if (!(V >= 0))
        V = 0;
    return V;
}

} // namespace

void MuldeBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    if (!BemessungsregenBerechnen(p))
        return;
    VolumenreiheBerechnen(p, b.KfWert);
    skipOnError([&] { MaximumSuchen(p); });
    // Kept separately, because the emptying time below moves `MaxIndex` to the maximum for n = 1.
    b.MassgebenderIndex = b.MaxIndex;

    float V = 0, z = 0, rD = 0;
    V = MassgebendesVolumen(p);
    skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MaxIndex); });
    skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MaxIndex); });
    // The depth assumes vertical sides: volume over area. If the division fails, it stays 0.
    skipOnError([&] { z = checkedDivide(V, b.Sickerflaeche); });

    skipOnError([&] { r.Qzu = 1e-7 * rD * (double(b.Sickerflaeche) + b.AuWert); });
    skipOnError([&] { r.Qs = double(b.KfWert) / 2 * b.Sickerflaeche; });
    r.Qzu *= 1000;
    r.Qs *= 1000;
    // Here the limits are applied to the rates in l/s, after the conversion.
    ZuflussUndVersickerungBegrenzen(r);

    // A true result returns before the result fields are written.
    if (VersickerungsrateZuKlein(p, r,
                                 "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                 "Versickerungsfläche vergrössern oder Nachweisverfahren "
                                 "durchführen."))
        return;

    skipOnError([&] { r.AuAs = CSng(checkedDivide(double(b.AuWert), double(b.Sickerflaeche))); });
    // Exactly 50 gives no warning; 6000 m² on 100 m² gives 60 and does.
    if (double(r.AuAs) > 50)
        skipOnError([&] {
            WarnungZeigen(p, 5, "Flächenbelastung A_u/A_s > 50!", p.vorgaben.TitelWarnung);
        });
    if (!(rD >= 0))
        rD = 0;

    // Volume, intensity and duration are already in locals or in `r`; from here on the table and
    // the series hold the values for n = 1.
    skipOnError([&] { EntleerungszeitMulde(p); });
    const float tE = b.Entleerungszeit;

    // The volume is rounded to two places and shown with one.
    ErgebnisSchreiben(p, 19, [&] { return Format(Round(V, 2), "###0.0"); });
    ErgebnisSchreiben(p, 20, [&] { return Format(Round(z, 2), "###0.00"); });
    ErgebnisSchreiben(p, 21, [&] { return Format(tE, "###0.0"); });
    ErgebnisSchreiben(p, 22, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    ErgebnisSchreiben(p, 23, [&] {
        // Relates the rate to the connected area in l/(s·ha): 0.5 l/s on 1000 m² gives 5.0.
        return Format(Round(checkedDivide(r.Qs, double(b.AuWert)) * 10000, 1), "###0.0");
    });
    ErgebnisSchreiben(p, 24, [&] { return CStr(Round(rD, 1)); });
    ErgebnisSchreiben(p, 25, [&] { return CStr(int32_t(r.D)); });
    ErgebnisSchreiben(p, 29, [&] { return Format(Round(r.AuAs, 1), "###0.0"); });

    float zr = 0;
    // The rounded depth serves the two depth warnings, so they agree with the figure shown: 0.004
    // m counts as no swale. The groundwater test uses the unrounded depth.
    skipOnError([&] { zr = Round(z, 2); });

    if (r.hGW >= z) {
        if (float(r.hGW - z) < 1)
            skipOnError([&] {
                WarnungZeigen(p, 0, "Grundwasserabstand von der Muldensohle < 1,0 m. Unzulässig!",
                              p.vorgaben.TitelWarnung,
                              " Grundwasserabstand von der Muldensohle < 1,0 m. Unzulässig!");
            });
    } else {
        skipOnError([&] {
            WarnungZeigen(p, 1, "Mulde im Grundwasser. Unzulässig!", p.vorgaben.TitelHinweis);
        });
    }
    if (tE > r.tEmax)
        skipOnError([&] {
            WarnungZeigen(p, 2, "Maximal zulässige Entleerungszeit überschritten.",
                          p.vorgaben.TitelWarnung);
        });
    if (zr == 0)
        skipOnError([&] {
            WarnungZeigen(p, 3, "Keine Mulde erforderlich, Flächenversickerung genügt.",
                          p.vorgaben.TitelHinweis);
        });
    // Compared in single precision, so that a depth rounded to 0,30 gives no warning.
    if (zr > 0.30f)
        skipOnError([&] {
            WarnungZeigen(p, 4,
                          "Einstauhöhe > 30 cm, Gefahr der Verschlickung und" + Zeilenumbruch +
                              "Verdichtung der Oberfläche.",
                          p.vorgaben.TitelWarnung,
                          "Einstauhöhe > 30 cm, Gefahr der Verschlickung und Verdichtung der "
                          "Oberfläche.");
        });

    GemeinsameEnden(p);
}

// Divides the governing volume for n = 1 by the infiltration rate at half the permeability.
// `Haeufigkeit` stays at 1 afterwards, so a caller needing another frequency must set it and
// rebuild the table.
void EntleerungszeitMulde(Programm &p)
{
    auto &b = p.bemessung;
    b.Entleerungszeit = 0;
    b.Haeufigkeit = 1;
    // At n = 1 the return period is 1 and its logarithm 0, so these intensities come from the u
    // values alone.
    skipOnError([&] { RegenspendenBerechnen(p); });

    float V1 = 0, Q1 = 0;
    auto volumenUndAbfluss = [&](float kf) {
        VolumenreiheBerechnen(p, kf);
        skipOnError([&] { MaximumSuchen(p); });
        V1 = MassgebendesVolumen(p);
        skipOnError([&] { Q1 = CSng(double(kf) / 2 * b.Sickerflaeche); });
    };
    // The sheet selects the permeability. On a sheet other than these two, volume and rate stay 0
    // and the time ends up as 0.
    if (p.blatt.AktivesBlatt == BlattMulde)
        volumenUndAbfluss(b.KfWert);
    if (p.blatt.AktivesBlatt == BlattRigMul)
        volumenUndAbfluss(b.KfMulde);

    float t = 0;
    // 11.34 m³ at 0.0005 m³/s take 22680 s, which is 6.3 h.
    skipOnError([&] { t = checkedDivide(V1, Q1); });
    t = t / 3600;
    if (!(t >= 0))
        t = 0;
    skipOnError([&] { b.Entleerungszeit = Round(t, 1); });
}

} // namespace ruvo
