/*
 * Sizes an infiltration trench by computing for each rain duration the length that stores and
 * infiltrates the inflow, and taking the longest. The pipe check comes before this, as it also
 * yields the storage coefficient the lengths depend on. That check and the hint about a trench
 * wider than long are shared with the swale-trench calculation. A failed check or too small an
 * infiltration rate ends the run before the result fields are written.
 */
#include "design/rigolenversickerung.h"

#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/checked_math.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <string>

namespace ruvo {

using platform::skipOnError;

// Call it once per calculation: it converts `r.da` from mm to m in place, and a second call would
// divide again. On success `r.sRR` is set and `diMeter` holds the inner diameter in metres; `r.Pi`
// has to be set beforehand.
bool RohreEinpassen(Programm &p, Rechenwerte &r, int16_t rohrAnzahl, float &diMeter)
{
    skipOnError([&] { r.da = r.da / 1000.0f; });
    // Made whatever the pipe count: without pipes the form holds 0 in its diameter fields.
    if (r.da > r.h) {
        BemessungAbbrechen(p, "Rohraussendurchmesser > Rigolentiefe.");
        return false;
    }
    if (r.da > r.b) {
        BemessungAbbrechen(p, "Rohraussendurchmesser > Rigolenbreite.");
        return false;
    }
    skipOnError([&] { diMeter = CSng(r.di / 1000.0); });
    if (rohrAnzahl > 0) {
        if (diMeter == 0) {
            BemessungAbbrechen(p, "Sickerrohr - Innendurchmesser = 0.");
            return false;
        }
        // The pipes lie side by side: two of 0.35 m need 0.70 m and do not fit a width of 0.60 m.
        if (float(rohrAnzahl) * r.da > r.b) {
            BemessungAbbrechen(p, "Rigolenbreite zu klein.");
            return false;
        }
    }
    // The pipes' inner volume counts fully; the space of their walls is taken out of the fill.
    if (rohrAnzahl < 1)
        r.sRR = r.sR;
    else
        skipOnError([&] {
            const float bh = r.b * r.h;
            // Dividing di² by sR cancels the later factor sR, so the bore counts in full while the
            // outer circle is removed from the fill. With b and h 1 m, sR 0.35 and one pipe of
            // 0.30 m inside and 0.35 m outside, sRR is about 0.387.
            const float rohre = float(rohrAnzahl) * r.Pi / 4.0f *
                                (checkedDivide(diMeter * diMeter, r.sR) - r.da * r.da);
            r.sRR = checkedDivide((bh + rohre) * r.sR, bh);
        });
    return true;
}

// Occupies two neighbouring slots of the warning list, `erstesFach` with the first half of the
// text and the next with the second, so the caller must keep both free.
void BreitenhinweisZeigen(Programm &p, float laenge, int erstesFach)
{
    const std::string laengeText = CStr(laenge);
    const std::string anfang = "Rigolenbreite > Rigolenlänge. Um eine Überdimensionierung zu "
                               "vermeiden, ist nochmals";
    const std::string ende =
        "Rigolenbreite = " + laengeText + " m (entspricht der Rigolenlänge) zu rechnen.";
    skipOnError([&] {
        WarnungZeigen(p, erstesFach, anfang + " " + Zeilenumbruch + "mit der " + ende,
                      p.vorgaben.TitelHinweis, anfang + " mit der");
        p.bemessung.WarnungAktiv.at(erstesFach + 1) = 1;
        p.bemessung.Warntexte.at(erstesFach + 1) = ende;
    });
}

void RigoleBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    const int16_t N = b.RohrAnzahlRigole;
    // Has to precede the table, which is built for this frequency.
    b.Haeufigkeit = r.nR;
    skipOnError([&] { RegenspendenBerechnen(p); });

    float di = 0;
    if (!RohreEinpassen(p, r, N, di))
        return;

    // The length at which the rain on A_u equals what the trench stores during the rain plus
    // what infiltrates through the width b + h/2 at half the permeability.
    float q = 0, s = 0, k = 0;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        // For example, A_u 1000 and r 100 give q = 0.01 m³/s. With b and h 1 m, sRR 0.387, 15
        // minutes, a factor of 1.2 and k_f 1e-5, s is 0.000358 and k 0.0000075, hence a length of
        // about 27.3 m.
        skipOnError([&] { q = CSng(1e-7 * b.AuWert * checkedAt(b.Regenspenden, i)); });
        skipOnError([&] {
            s = checkedDivide(r.b * r.h * r.sRR, float(checkedAt(b.Regendauern, i)) * b.ZuschlagFz);
        });
        s = s / 60.0f;
        k = (r.h / 2.0f + r.b) * b.KfWert / 2.0f;
        skipOnError([&] { checkedAt(b.Bemessungsreihe, i) = checkedDivide(q, s + k); });
    }

    skipOnError([&] { MaximumSuchen(p); });
    b.MassgebenderIndex = b.MaxIndex;
    float L = 0, rD = 0;
    skipOnError([&] { L = checkedAt(b.Bemessungsreihe, b.MaxIndex); });
    skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MaxIndex); });
    skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MaxIndex); });

    // The trench's own top adds to the connected area.
    r.Qzu = 1e-7 * rD * (double(r.b) * L + b.AuWert);
    r.Qs = (double(r.h) / 2 + r.b) * L * b.KfWert / 2;
    r.Qzu *= 1000;
    r.Qs *= 1000;
    // The trench cannot infiltrate more than flows in, so the rate is capped before it is checked
    // and shown.
    if (r.Qs > r.Qzu)
        r.Qs = r.Qzu;

    if (VersickerungsrateZuKlein(p, r,
                                 "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                 "Rigolenhöhe verringern oder Nachweisverfahren durchführen."))
        return;

    float Lr = 0;
    // Taken from the formatted text, so that the value written and the width hint below use the
    // length with two decimals. If the conversion fails it stays 0.
    skipOnError([&] { Lr = CSng(Format(Round(L, 2), "###0.00")); });

    p.projekt.WasseraustrittErforderlich = "0";
    b.WasseraustrittErforderlichWert = 0;
    // Guards the division by pipe count times length; without pipes or length the values remain at
    // the zeros just set.
    if (L > 0 && N > 0)
        skipOnError([&] {
            b.WasseraustrittErforderlichWert =
                checkedDivide(float(b.AuWert) / 10000.0f * 200.0f * 100.0f, float(N) * L);
            p.projekt.WasseraustrittErforderlich = CStr(Round(b.WasseraustrittErforderlichWert, 0));
        });
    if (!(Lr >= 0))
        Lr = 0;

    ErgebnisSchreiben(p, 22, [&] { return CStr(Lr); });
    ErgebnisSchreiben(p, 23, [&] { return Format(Round(r.sRR, 2), "###0.00"); });
    ErgebnisSchreiben(p, 24, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    ErgebnisSchreiben(p, 25, [&] {
        return Format(Round(checkedDivide(r.Qs, double(b.AuWert)) * 10000, 1), "###0.0");
    });
    ErgebnisSchreiben(p, 26, [&] { return CStr(Round(rD, 1)); });
    ErgebnisSchreiben(p, 27, [&] { return CStr(int32_t(r.D)); });
    ErgebnisSchreiben(p, 32,
                      [&] { return Format(Round(b.WasseraustrittErforderlichWert, 0), "###0"); });

    // The trench's height is taken as the depth of its floor below ground. With h 1.5 m,
    // groundwater at 2.0 m leaves 0.5 m and gives the first warning; above 1.5 m the trench stands
    // in it.
    if (r.hGW >= r.h) {
        if (r.hGW - r.h < 1.0f)
            skipOnError([&] {
                WarnungZeigen(p, 0, "Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!",
                              p.vorgaben.TitelWarnung,
                              " Grundwasserabstand von der Rigolensohle < 1,0 m. Unzulässig!");
            });
    } else {
        skipOnError([&] {
            WarnungZeigen(p, 1, "Rigole im Grundwasser. Unzulässig!", p.vorgaben.TitelHinweis);
        });
    }
    // The hint starts when the width exceeds the rounded length by more than 1 m: a length of 1.5
    // m and a width of 3 m trigger it. It fills slots 3 and 4.
    if (Lr + 1.0f < r.b)
        BreitenhinweisZeigen(p, Lr, 3);

    GemeinsameEnden(p);
}

} // namespace ruvo
