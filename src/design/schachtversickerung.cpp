/*
 * Sizes a shaft by a balance of inflow against storage and seepage, worked out for each duration
 * of the design-rain table. The series of heights goes into `Bemessungsreihe`, `MaximumSuchen`
 * picks its largest entry, and `MaxIndex` then gives the fill height, duration and intensity that
 * everything later rests on. For type B the seepage found is turned into the permeability the
 * filter would need; if the chosen filter falls short and the user agrees, a second series with
 * the filter as the limit replaces the first. Results are written only after the flow checks have
 * passed, the groundwater warnings last.
 */
#include "design/schachtversickerung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/checked_math.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/warnliste.h"
#include "frame/leeren.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <string>

namespace ruvo {

using platform::skipOnError;

namespace {

// The two values of `Berechnungsfall` that give the shaft a depth below its inlet; with any other,
// `H` stays 0.
constexpr int16_t TypA = 51, TypB = 52;

// Per duration the fill height at which the inflow equals what the shaft stores plus what
// seeps through its floor (outer diameter) and half the wetted wall.
void FuellhoehenBerechnen(Programm &p, const Rechenwerte &r)
{
    // Solves inflow = z * s + floor + z * k for z, where s is the storage and k the wall seepage
    // per metre of fill height. With ra = ri = 1, k_f = 1E-4, an area of 1000, an intensity of 100
    // and 10 minutes at a factor of 1.2: (0.01 - 0.000157) / (0.004363 + 0.000157), about 2.18 m.
    auto &b = p.bemessung;
    float zufluss = 0, t = 0, s = 0, k = 0;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        skipOnError([&] {
            zufluss = CSng(1e-7 * b.AuWert * checkedAt(b.Regenspenden, i) -
                           double(r.ra) * r.ra * r.Pi * b.KfWert / 2);
        });
        // The surcharge factor lengthens the duration, which makes s smaller and so the fill
        // height larger.
        skipOnError([&] { t = float(checkedAt(b.Regendauern, i)) * b.ZuschlagFz; });
        t = t * 60.0f;
        s = 0;
        if (t > 0)
            s = r.ri * r.ri * r.Pi / t;
        k = r.ra * r.Pi * b.KfWert / 2.0f;
        skipOnError([&] {
            // Without storage and wall seepage there is nothing to divide by; the height is then
            // 0.
            checkedAt(b.Bemessungsreihe, i) = s + k > 0 ? checkedDivide(zufluss, s + k) : 0.0f;
        });
    }
}

// With the filter layer as the limit: the inflow less what the filter passes over the inner
// cross-section, as a height over that cross-section.
void FilterhoehenBerechnen(Programm &p, const Rechenwerte &r)
{
    // Reads the filter's permeability from `KfWert`, so the caller must have put it there first.
    // The result is below 0 where the filter passes more than flows in.
    auto &b = p.bemessung;
    float zufluss = 0, filter = 0, a = 0;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        skipOnError([&] { zufluss = CSng(1e-7 * b.AuWert * checkedAt(b.Regenspenden, i)); });
        filter = r.ri * r.ri * r.Pi * (b.KfWert / 2.0f);
        skipOnError([&] {
            zufluss = (zufluss - filter) * 4.0f * float(checkedAt(b.Regendauern, i)) * 60.0f *
                      b.ZuschlagFz;
        });
        // Four times the inner cross-section, which cancels the factor 4 in the volume above. With
        // ri = 1, k_f = 1E-3, an inflow of 0.01 and 720 s: (0.01 - 0.00157) * 720 / 3.1416, about
        // 1.93 m.
        a = (2.0f * r.ri) * (2.0f * r.ri) * r.Pi;
        skipOnError(
            [&] { checkedAt(b.Bemessungsreihe, i) = a > 0 ? checkedDivide(zufluss, a) : 0.0f; });
    }
}

} // namespace

void SchachtBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    if (!BemessungsregenBerechnen(p))
        return;
    FuellhoehenBerechnen(p, r);
    skipOnError([&] { MaximumSuchen(p); });
    b.MassgebenderIndex = b.MaxIndex;
    float z = 0, rD = 0, H = 0, kfFerf = 0;
    skipOnError([&] { z = checkedAt(b.Bemessungsreihe, b.MaxIndex); });
    // Written as a negation so that a value that is not a number is caught along with 0 and below.
    // The calculation goes on with an empty shaft.
    if (!(z > 0)) {
        skipOnError([&] {
            WarnungZeigen(p, 5, "Keine Schachtversickerung erforderlich.", p.vorgaben.TitelHinweis);
        });
        z = 0;
    }
    skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MaxIndex); });
    skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MaxIndex); });

    if (b.Berechnungsfall == TypA)
        H = z + b.FilterschichtStaerke;
    if (b.Berechnungsfall == TypB) {
        H = z + b.FilterschichtStaerke + b.SandschichtStaerke;
        // The seepage area of floor and half the wetted wall over the inner cross-section.
        skipOnError([&] {
            // Equates the seepage of floor and half the wall with that of the filter over the
            // inner cross-section; the halves and pi cancel. With ra = ri = 1, z = 2 and k_f =
            // 1E-4 the filter needs (4 + 8) / 4 * 1E-4 = 3E-4.
            const double da = 2.0 * r.ra, di = 2.0 * r.ri;
            kfFerf = CSng(checkedDivide(da * da + 4.0 * r.ra * z, di * di) * b.KfWert);
        });
    }
    r.Qs = (double(r.ra) * r.ra + double(r.ra) * z) * r.Pi * b.KfWert / 2;

    std::string folge; // what the report lists when the user goes on with the chosen filter
    if (b.Berechnungsfall == TypB && kfFerf > r.kfF) {
        std::string F;
        // Three significant digits of the value itself, so that the comparison stated holds.
        skipOnError([&] { F = Format(kfFerf, "0.00E-0"); });
        std::string frage;
        // A required value of exactly 0.001 still gets the milder question.
        if (!(kfFerf > 0.001f)) {
            frage = "Versickerungsrate des Schachtes wird durch die gewählte Filterschicht "
                    "eingeschränkt." +
                    Zeilenumbruch + "Erforderlicher k_f,F-Wert ist mit " + F +
                    " m/s  > als gewählter k_f,F-Wert." + Zeilenumbruch +
                    "Schacht wird dadurch tiefer. Mit gewähltem k_f,F der Filterschicht "
                    "weiterrechnen ?";
            folge = "Versickerungsrate des Schachtes wird durch die gewählte Filterschicht "
                    "eingeschränkt. Schacht wird dadurch tiefer.";
        } else {
            frage = "Der Grundwasserschutz ist nicht gewährleistet, da der erforderliche "
                    "k_f,F-Wert mit " +
                    F + " m/s > als 1E-3 m/s" + Zeilenumbruch +
                    "(s.a. DWA-A 138, A.2.5). Dennoch weiterrechnen ?";
            folge = "Grundwasserschutz nicht gewährleistet, da erforderlicher k_f,F-Wert mit " + F +
                    " m/s > als 1E-3 m/s!!";
        }
        skipOnError([&] {
            p.blatt.FrageAntwort =
                static_cast<int16_t>(p.MsgBox(frage, StilFrage, p.vorgaben.TitelFrage));
        });
        if (p.blatt.FrageAntwort == AntwortNein) {
            // The user's own decision: no error box, only the results go.
            ErgebnisseLeeren(p);
            return;
        }
        if (p.blatt.FrageAntwort == AntwortJa) {
            // From here on `KfWert` is the filter's value: the second series and `r.Qs` below both
            // read it.
            b.KfWert = r.kfF;
            FilterhoehenBerechnen(p, r);
            skipOnError([&] { MaximumSuchen(p); });
            // The filter can make another duration govern, so index, height, depth, duration and
            // intensity are all taken again; a mix of both passes would not belong together.
            b.MassgebenderIndex = b.MaxIndex;
            skipOnError([&] { z = checkedAt(b.Bemessungsreihe, b.MaxIndex); });
            H = z + b.FilterschichtStaerke + b.SandschichtStaerke;
            skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MaxIndex); });
            skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MaxIndex); });
            // Set directly, not through `WarnungZeigen`, which would open a second box for what
            // the user has just answered.
            b.WarnungAktiv.at(1) = 1;
            b.Warntexte.at(1) = folge;
            // Only the inner cross-section counts now; the wall adds nothing once the filter is
            // the limit.
            r.Qs = double(r.ri) * r.ri * r.Pi * (b.KfWert / 2.0f);
        }
    }
    if (!(z >= 0))
        z = 0;

    r.Qzu = 1e-7 * rD * b.AuWert;
    // From cubic metres to litres per second, for `r.Qs` as well.
    r.Qzu *= 1000;
    r.Qs *= 1000;
    ZuflussUndVersickerungBegrenzen(r);

    if (VersickerungsrateZuKlein(p, r,
                                 "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                 "Nachweisverfahren wird empfohlen."))
        return;

    // `H` counts from the inlet down, so the inlet's own depth is added for the full shaft depth.
    const float hSch = H + b.ZulaufsohleTiefe;
    const float V = r.ri * r.ri * r.Pi * z;
    // The fill height ends at the top of the filter, and 1.5 m must follow below it: an inlet at 1
    // m and z = 2 need 4.5 m.
    const float hGWerf = b.ZulaufsohleTiefe + z + 1.5f;
    if (!(rD >= 0))
        rD = 0;

    ErgebnisSchreiben(p, 19, [&] { return Format(Round(V, 2), "###0.00"); });
    ErgebnisSchreiben(p, 20, [&] { return Format(Round(hSch, 2), "###0.00"); });
    ErgebnisSchreiben(p, 21, [&] { return Format(Round(z, 2), "###0.00"); });
    ErgebnisSchreiben(p, 22, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    ErgebnisSchreiben(p, 23, [&] {
        return Format(Round(checkedDivide(r.Qs, double(b.AuWert)) * 10000, 1), "###0.0");
    });
    ErgebnisSchreiben(p, 24, [&] { return CStr(Round(rD, 1)); });
    ErgebnisSchreiben(p, 25, [&] { return CStr(int32_t(r.D)); });
    ErgebnisSchreiben(p, 33, [&] { return Format(Round(hGWerf, 2), "###0.00"); });

    // The graver case comes first and excludes the other, so at most one of the two warnings
    // appears. Both tests use unrounded values, so the distance warning can come although field 33
    // shows the same two decimals as the given distance.
    if (r.hGW < hSch)
        skipOnError([&] {
            WarnungZeigen(p, 2, "Schacht im Grundwasser. Unzulässig!", p.vorgaben.TitelWarnung);
        });
    else if (z + b.ZulaufsohleTiefe + 1.5f > r.hGW)
        skipOnError([&] {
            WarnungZeigen(p, 3,
                          "Abstand Oberkante Filter zum maßgebenden höchsten Grundwasserstand < "
                          "1,50 m. Unzulässig!",
                          p.vorgaben.TitelWarnung);
        });

    // The permeability note judges field 2, the subsoil, also after the filter took over.
    GemeinsameEnden(p);
}

} // namespace ruvo
