/*
 * Works out the infiltration area needed for every duration of the rain table, then picks the
 * entry that matches the entered duration. From that area follow inflow and seepage in m³/s, which
 * are limited, turned into l/s and written to result fields 18 to 21. An early return leaves these
 * fields unwritten here, and GemeinsameEnden runs only after the checks have passed.
 */
#include "design/flaechenversickerung.h"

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

void FlaecheBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    if (!BemessungsregenBerechnen(p))
        return;

    float As = 0, K = 0, R = 0;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        skipOnError([&] { checkedAt(b.Bemessungsreihe, i) = 0; });
        skipOnError([&] { K = CSng(1e7 * b.KfWert); });
        skipOnError([&] { R = CSng(2.0 * checkedAt(b.Regenspenden, i)); });
        // Where 2·r exceeds 10^7·k_f the area comes out negative; it is refused below.
        if (testOrTrue([&] { return K != R && R > 0; }))
            skipOnError([&] {
                // Inflow 1e-7·r·(As + Au) set equal to seepage As·k_f/2 and solved for As. With
                // k_f 1e-4, r 100 and Au 1000, K is 1000, R is 200, the divisor is 4 and the area
                // 250 m².
                const float nenner = checkedDivide(K, R) - 1.0f;
                checkedAt(b.Bemessungsreihe, i) =
                    CSng(checkedDivide(double(b.AuWert), double(nenner)));
            });
    }

    // The entered duration moves to the nearest duration of the 5-minute grid.
    skipOnError([&] {
        // Index i stands for 5·i + 5 minutes, hence j - 1: an entry of 22 minutes gives j 4, index
        // 3 and so 20 minutes. Longer entries end at index 863, which is 4320 minutes.
        const int16_t j = CInt(r.D / 5.0);
        b.MassgebenderIndex = j > b.LetzterIndex ? int16_t(863) : int16_t(j - 1);
    });
    // Beyond the rain's reach the area would rest on no rain at all.
    const Regenreichweite reichweite = RegenreichweiteErmitteln(p);
    if (reichweite.endetVorher() && b.MassgebenderIndex > reichweite.letzterIndex()) {
        BemessungAbbrechen(p, RegenReichtNurBis(p));
        return;
    }
    skipOnError([&] { As = checkedAt(b.Bemessungsreihe, b.MassgebenderIndex); });
    // The negated form refuses a NaN along with 0 and negative areas.
    if (testOrTrue([&] { return !(As > 0); })) {
        BemessungAbbrechen(p, "k_f-Wert zu klein oder Überschreitungshäufigkeit zu klein." +
                                  Zeilenumbruch + "Flächenversickerung nicht möglich.");
        return;
    }

    float rD = 0;
    skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MassgebenderIndex); });
    // From here on r.D holds the grid duration instead of the entered one, 20 where 22 was typed.
    skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MassgebenderIndex); });

    skipOnError([&] { r.Qzu = 1e-7 * rD * (double(As) + b.AuWert); });
    skipOnError([&] { r.Qs = double(As) * b.KfWert / 2; });
    ZuflussUndVersickerungBegrenzen(r);
    if (!(rD >= 0))
        rD = 0;
    r.Qzu *= 1000;
    r.Qs *= 1000;

    if (VersickerungsrateZuKlein(p, r,
                                 "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                                 "Nachweisverfahren wird empfohlen."))
        return;

    ErgebnisSchreiben(p, 18, [&] { return CStr(Round(As, 0)); });
    ErgebnisSchreiben(p, 19, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    // Seepage per hectare of AuWert: 12.5 l/s on 1000 m² gives 125.0 l/(s·ha).
    ErgebnisSchreiben(p, 20, [&] {
        return Format(Round(checkedDivide(r.Qs, double(b.AuWert)) * 10000, 1), "###0.0");
    });
    ErgebnisSchreiben(p, 21, [&] { return CStr(Round(rD, 1)); });

    if (r.hGW < 1)
        skipOnError([&] {
            WarnungZeigen(p, 0, "Grundwasserabstand < 1,0 m. Unzulässig!", p.vorgaben.TitelWarnung,
                          " Grundwasserabstand < 1,0 m. Unzulässig!");
        });

    GemeinsameEnden(p);
}

} // namespace ruvo
