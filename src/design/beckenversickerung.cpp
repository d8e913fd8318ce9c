#include "design/beckenversickerung.h"

#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/checked_math.h"
#include "design/rechenwerte.h"
#include "design/regenspenden.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <cmath>
#include <functional>
#include <string>

namespace ruvo {

using platform::RuntimeError;
using platform::skipOnError;
using platform::testOrTrue;

namespace {

// Far more than any search needs that can end at all: a step that single precision can no
// longer resolve would otherwise keep the search going for ever.
constexpr int SuchschritteHoechstens = 10000;

const std::string Unbestimmbar =
    "Einstauhöhe des Beckens nicht bestimmbar. Beckengeometrie ändern.";

struct Beckengeometrie
{
    float L = 0, B = 0, m = 0; // floor length and width, slope 1:m
    float Ab = 0;              // floor area
    bool zwanzigProzent = false;
};

// The basin filled to the depth z.
struct Fuellung
{
    float z = 2;
    float lo = 0, bo = 0, Ao = 0; // length, width and area at the water surface
    float Vgeo = 0;               // frustum volume
    float As = 0;                 // mean infiltration area
    float V = 0;                  // storage the design rain requires at this depth
};

bool ZwanzigProzent(Programm &p)
{
    // Without a settling space in front the floor silts up and counts with a fifth of its
    // permeability; any other text keeps the whole floor, as the program's default option does.
    return p.projekt.BeckenartText == "Nein, Beckensohle ist 20 % durchlässig";
}

// Seepage of the floor and the slopes in m³/s.
double Versickerung(const Beckengeometrie &g, double As, double kf)
{
    if (g.zwanzigProzent)
        return g.Ab * kf / 10 + kf * (As - g.Ab) / 2;
    return As * kf / 2;
}

double Anfangsschritt(double verhaeltnis)
{
    if (verhaeltnis >= 100000)
        return 1000;
    if (verhaeltnis >= 50000)
        return 500;
    if (verhaeltnis >= 10000)
        return 100;
    if (verhaeltnis >= 1000)
        return 10;
    if (verhaeltnis >= 100)
        return 1;
    return 0.1;
}

double Wurzel(double x)
{
    if (x < 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::sqrt(x);
}

using Schritt = std::function<void(const std::function<void()> &)>;

// Searches the depth at which the frustum volume meets the required storage within 0,1 m³, by
// steps that are halved whenever the direction changes. `einfach`: step and depth in single
// precision. Depths below 0 are not tried: an empty basin that still holds more than enough
// ends the search at 0. Returns false when the search does not end.
bool TiefeSuchen(Programm &p, const Beckengeometrie &g, Fuellung &f, double schritt, bool einfach,
                 const Schritt &schrittAusfuehren)
{
    auto &b = p.bemessung;
    f.z = 2;
    bool aufwaerts = true;
    auto weiter = [&](bool nachOben) {
        if (einfach)
            f.z = nachOben ? f.z + float(schritt) : f.z - float(schritt);
        else
            f.z = CSng(nachOben ? double(f.z) + schritt : double(f.z) - schritt);
    };
    auto halbieren = [&] { schritt = einfach ? double(float(schritt) / 2.0f) : schritt / 2; };

    for (int n = 0; n < SuchschritteHoechstens; ++n) {
        f.lo = 2.0f * f.z * g.m + g.L;
        f.bo = 2.0f * f.z * g.m + g.B;
        f.Ao = f.lo * f.bo;
        schrittAusfuehren(
            [&] { f.Vgeo = CSng((Wurzel(double(g.Ab) * f.Ao) + f.Ao + g.Ab) * f.z / 3); });
        f.As = (g.Ab + f.Ao) / 2.0f;
        for (int i = 0; i <= b.LetzterIndex; ++i)
            schrittAusfuehren([&] {
                const double r = checkedAt(b.Regenspenden, i);
                const double D = checkedAt(b.Regendauern, i);
                checkedAt(b.Bemessungsreihe, i) =
                    CSng((1e-7 * (double(f.As) + b.AuWert) * r - Versickerung(g, f.As, b.KfWert)) *
                         D * b.ZuschlagFz * 60);
            });
        schrittAusfuehren([&] { MaximumSuchen(p); });
        schrittAusfuehren([&] { f.V = checkedAt(b.Bemessungsreihe, b.MaxIndex); });

        if (CSng(double(f.Vgeo) - 0.1) > f.V) {
            if (f.z <= 0)
                return true;
            if (aufwaerts) {
                halbieren();
                aufwaerts = false;
            }
            weiter(false);
            if (f.z < 0)
                f.z = 0;
        } else if (CSng(double(f.Vgeo) + 0.1) >= f.V) {
            return true;
        } else {
            if (!aufwaerts) {
                halbieren();
                aufwaerts = true;
            }
            weiter(true);
        }
    }
    return false;
}

} // namespace

void BeckenBemessen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    if (!BemessungsregenBerechnen(p))
        return;

    Beckengeometrie g;
    g.L = r.L;
    g.B = r.B;
    g.m = r.m;
    g.Ab = r.L * r.B;
    g.zwanzigProzent = ZwanzigProzent(p);
    auto verhaeltnis = [&] { return checkedDivide(double(b.AuWert), double(g.Ab)); };
    double schritt = 0.1;
    if (testOrTrue([&] { return verhaeltnis() >= 100000; }))
        schritt = 1000;
    else if (testOrTrue([&] { return verhaeltnis() >= 50000; }))
        schritt = 500;
    else if (testOrTrue([&] { return verhaeltnis() >= 10000; }))
        schritt = 100;
    else if (testOrTrue([&] { return verhaeltnis() >= 1000; }))
        schritt = 10;
    else if (testOrTrue([&] { return verhaeltnis() >= 100; }))
        schritt = 1;

    Fuellung f;
    const Schritt ueberspringen = [](const std::function<void()> &s) { skipOnError(s); };
    if (!TiefeSuchen(p, g, f, schritt, false, ueberspringen)) {
        BemessungAbbrechen(p, Unbestimmbar);
        return;
    }
    b.MassgebenderIndex = b.MaxIndex;
    // No storage needed: the surface dimensions stay those of the last depth tried.
    if (!(f.V > 0)) {
        f.Vgeo = 0;
        f.z = 0;
    }
    float rD = 0;
    skipOnError([&] { rD = checkedAt(b.Regenspenden, b.MaxIndex); });
    skipOnError([&] { r.D = checkedAt(b.Regendauern, b.MaxIndex); });

    // The rain on the water surface adds to the connected area.
    r.Qzu = 1e-7 * rD * (double(f.Ao) + b.AuWert);
    r.Qzu *= 1000;
    if (!(r.Qzu >= 0))
        r.Qzu = 0;
    float Qs = 0, qs = 0;
    skipOnError([&] { Qs = CSng(Versickerung(g, f.As, b.KfWert)); });
    if (!(rD >= 0))
        rD = 0;
    Qs = Qs * 1000.0f;
    skipOnError([&] { qs = CSng(checkedDivide(double(Qs) * 10000, double(b.AuWert))); });
    skipOnError([&] { r.AuAs = CSng(checkedDivide(double(b.AuWert), double(f.As))); });
    if (double(r.AuAs) > 50)
        skipOnError([&] {
            WarnungZeigen(p, 0, "Flächenbelastung A_u/A_s > 50!", p.vorgaben.TitelWarnung);
        });
    if (float(r.Qzu) < Qs) {
        Qs = float(r.Qzu);
        skipOnError([&] { qs = CSng(checkedDivide(double(Qs) * 10000, double(b.AuWert))); });
    }
    // Tested on the basin's own single-precision rate.
    if (!(qs >= 2)) {
        BemessungAbbrechen(p,
                           "Spezifische Versickerungsrate < 2 l/(s·ha)." + Zeilenumbruch +
                               "Grenzen des einfachen Bemessungsverfahrens überschritten. "
                               "Beckengeometrie vergrössern oder Nachweisverfahren durchführen.");
        return;
    }

    // The search for n = 1 has the same bound as the one above and ends the same way; any other
    // failure leaves the emptying time unknown, and it is then neither shown nor judged.
    bool tEBekannt = false, tEGrenze = false;
    skipOnError([&] {
        tEGrenze = !EntleerungszeitBecken(p);
        tEBekannt = !tEGrenze;
    });
    if (tEGrenze) {
        BemessungAbbrechen(p, Unbestimmbar);
        return;
    }
    const float tE = b.Entleerungszeit;

    ErgebnisSchreiben(p, 31, [&] {
        if (f.Vgeo >= 10)
            return Format(Round(f.Vgeo, 0), "###0");
        if (f.Vgeo >= 1)
            return Format(Round(f.Vgeo, 1), "###0.0");
        return Format(Round(f.Vgeo, 2), "###0.00");
    });
    ErgebnisSchreiben(p, 32, [&] { return Format(Round(r.Qzu, 1), "###0.0"); });
    ErgebnisSchreiben(p, 33, [&] { return Format(Round(g.Ab, 0), "###0"); });
    ErgebnisSchreiben(p, 34, [&] { return CStr(Round(rD, 1)); });
    ErgebnisSchreiben(p, 35, [&] { return Format(Round(r.AuAs, 1), "###0.0"); });
    ErgebnisSchreiben(p, 36, [&] { return Format(Round(f.z, 2), "###0.00"); });
    ErgebnisSchreiben(p, 37, [&] { return Format(Round(qs, 1), "###0.0"); });
    ErgebnisSchreiben(p, 38, [&] { return CStr(int32_t(r.D)); });
    ErgebnisSchreiben(p, 39, [&] { return tEBekannt ? Format(tE, "###0.0") : std::string(); });
    ErgebnisSchreiben(p, 40, [&] { return Format(Round(f.lo, 1), "###0.0"); });
    ErgebnisSchreiben(p, 41, [&] { return Format(Round(f.bo, 1), "###0.0"); });
    ErgebnisSchreiben(p, 42, [&] { return Format(Round(f.Ao, 0), "###0"); });

    float zr = 0;
    skipOnError([&] { zr = Round(f.z, 2); });
    if (r.hGW < zr)
        skipOnError([&] {
            WarnungZeigen(p, 2, "Becken im Grundwasser. Unzulässig!", p.vorgaben.TitelHinweis);
        });
    else if (r.hGW - zr < 1.0f)
        skipOnError([&] {
            WarnungZeigen(p, 1, "Grundwasserabstand von der Beckensohle < 1,0 m. Unzulässig!",
                          p.vorgaben.TitelWarnung,
                          " Grundwasserabstand von der Beckensohle < 1,0 m. Unzulässig!");
        });
    if (tEBekannt && tE > r.tEmax)
        skipOnError([&] {
            WarnungZeigen(p, 3, "maximale Entleerungszeit überschritten!", p.vorgaben.TitelWarnung);
        });
    if (zr == 0)
        skipOnError([&] {
            WarnungZeigen(p, 4, "Becken nicht notwendig, Flächenversickerung genügt.",
                          p.vorgaben.TitelHinweis);
        });
    else if (zr > 0 && zr < 0.3f)
        skipOnError(
            [&] { WarnungZeigen(p, 4, "Becken nicht notwendig.", p.vorgaben.TitelHinweis); });
    DurchlaessigkeitPruefen(p, 0.00001);

    LaengsteRegendauerPruefen(p);
    RegenendePruefen(p);
}

bool EntleerungszeitBecken(Programm &p)
{
    auto &b = p.bemessung;
    // Never the emptying time of an earlier design.
    b.Entleerungszeit = 0;
    Beckengeometrie g;
    g.L = CSng(p.aktuell().Fld(17).Text());
    g.B = CSng(p.aktuell().Fld(29).Text());
    g.m = CSng(p.aktuell().Fld(30).Text());
    g.zwanzigProzent = ZwanzigProzent(p);
    b.Haeufigkeit = 1;
    RegenspendenBerechnen(p);
    g.Ab = g.L * g.B;
    const float schritt = float(Anfangsschritt(checkedDivide(double(b.AuWert), double(g.Ab))));

    Fuellung f;
    const Schritt durchlaufen = [](const std::function<void()> &s) { s(); };
    if (!TiefeSuchen(p, g, f, schritt, true, durchlaufen))
        return false;
    const float Q = CSng(Versickerung(g, f.As, b.KfWert));
    float t = checkedDivide(f.V, Q);
    t = t / 3600.0f;
    if (t < 0)
        t = 0;
    b.Entleerungszeit = Round(t, 1);
    return true;
}

} // namespace ruvo
