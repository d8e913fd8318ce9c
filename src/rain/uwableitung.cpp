#include "rain/uwableitung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <cmath>

namespace ruvo {

namespace {

using platform::RuntimeError;

// The old runtime raised where C++ gives infinities or NaNs; the derivations must stop there.
double ln(double x)
{
    if (!(x > 0))
        throw RuntimeError(RuntimeError::InvalidCall);
    return std::log(x);
}

double geteilt(double a, double b)
{
    if (b == 0)
        throw RuntimeError(a == 0 ? RuntimeError::Overflow : RuntimeError::DivisionByZero);
    return a / b;
}

double exponential(double x)
{
    const double y = std::exp(x);
    if (!std::isfinite(y))
        throw RuntimeError(RuntimeError::Overflow);
    return y;
}

// w and u of one row from the two depths, w stored before u is computed from it.
void zeileAusHoehen(Regenwerte &r, int i)
{
    const double lnT1 = ln(r.Wiederkehrzeiten[0]);
    const double lnT2 = ln(r.Wiederkehrzeiten[1]);
    const double h1 = r.RegenhoeheT1[i], h2 = r.RegenhoeheT2[i];
    r.ParameterW[i] = CSng(geteilt(h1 - h2, lnT1 - lnT2));
    r.ParameterU[i] = CSng(h2 - r.ParameterW[i] * lnT2);
}

// The depths of T1 and T2 of a row again from its u and w.
void hoehenNeu(Regenwerte &r, int i)
{
    r.RegenhoeheT1[i] = CSng(r.ParameterW[i] * ln(r.Wiederkehrzeiten[0]) + r.ParameterU[i]);
    r.RegenhoeheT2[i] = CSng(r.ParameterW[i] * ln(r.Wiederkehrzeiten[1]) + r.ParameterU[i]);
}

constexpr int Zeile15 = 2, Zeile60 = 6, Zeile12h = 13, Zeile18h = 14, Zeile24h = 15;

} // namespace

void UWAusRegenhoehen(Programm &p)
{
    for (int i = 0; i < 18; ++i)
        zeileAusHoehen(p.regen, i);
}

void UWAusRegenspenden(Programm &p)
{
    auto &r = p.regen;
    for (int i = 0; i < 18; ++i) {
        const double d = DauerMinuten[i];
        r.RegenhoeheT1[i] = CSng(d * 0.006 * r.RegenspendeT1[i]);
        r.RegenhoeheT2[i] = CSng(d * 0.006 * r.RegenspendeT2[i]);
        zeileAusHoehen(r, i);
    }
}

void KostraStuetzwerteAuswerten(Programm &p)
{
    auto &r = p.regen;
    for (int i = 0; i < 18; ++i)
        if (r.RegenhoeheT1[i] > r.RegenhoeheT2[i])
            p.MsgBox("H(T1)>H(T2) in Zeile " + CStr(int32_t{i + 1}) + ".", StilFehler, "Fehler");

    r.AbleitungAbbruchZeile = 0;
    // The row, counted from 1, whose support values the running step rests on.
    int zeile = Zeile15 + 1;
    try {
        const double ln100 = std::log(100.0);

        // 5 to 60 minutes: u on the hyperbola through u(15) and u(60), w on the power law
        // through w(15) and w(60).
        {
            const double a = r.RegenhoeheT1[Zeile15], b = r.RegenhoeheT1[Zeile60];
            const double c = r.RegenhoeheT2[Zeile15], d = r.RegenhoeheT2[Zeile60];
            const float w15 = CSng((c - a) / ln100);
            const float w60 = CSng((d - b) / ln100);
            zeile = w15 > 0 ? Zeile60 + 1 : Zeile15 + 1;
            const double kw = (ln(w60) - ln(w15)) / (std::log(60.0) - std::log(15.0));
            const double cw = ln(w15) - kw * std::log(15.0);
            const double l = geteilt(60 * (b - a), 4 * a - b);
            const double m = a * (l + 15) / 15;
            for (int i = 0; i <= Zeile60; ++i) {
                const double dauer = DauerMinuten[i];
                r.ParameterU[i] = CSng(geteilt(dauer * m, dauer + l));
                r.ParameterW[i] = CSng(exponential(kw * std::log(dauer) + cw));
                hoehenNeu(r, i);
            }
        }

        // 90 minutes to 12 hours: u and w straight in double-logarithmic scale.
        {
            const double o = r.RegenhoeheT1[Zeile60], q = r.RegenhoeheT2[Zeile60];
            const double pp = r.RegenhoeheT1[Zeile12h], rr = r.RegenhoeheT2[Zeile12h];
            const float w60 = CSng((q - o) / ln100);
            const float w720 = CSng((rr - pp) / ln100);
            zeile = o > 0 && w60 > 0 ? Zeile12h + 1 : Zeile60 + 1;
            const double lnSpanne = std::log(720.0) - std::log(60.0);
            const double ku = (ln(pp) - ln(o)) / lnSpanne;
            const double cu = ln(o) - ku * std::log(60.0);
            const double kw = (ln(w720) - ln(w60)) / lnSpanne;
            const double cw = ln(w60) - kw * std::log(60.0);
            for (int i = Zeile60 + 1; i <= Zeile12h; ++i) {
                const double lnDauer = std::log(static_cast<double>(DauerMinuten[i]));
                r.ParameterU[i] = CSng(exponential(ku * lnDauer + cu));
                r.ParameterW[i] = CSng(exponential(kw * lnDauer + cw));
                hoehenNeu(r, i);
            }
        }

        // 24 to 72 hours: u and w of the row itself.
        for (int i = Zeile24h; i < 18; ++i) {
            zeile = i + 1;
            r.ParameterU[i] = r.RegenhoeheT1[i];
            r.ParameterW[i] =
                CSng(geteilt(static_cast<double>(r.RegenhoeheT2[i]) - r.RegenhoeheT1[i],
                             ln(r.Wiederkehrzeiten[1])));
            hoehenNeu(r, i);
        }

        // 18 hours: the mean of 12 and 24 hours.
        zeile = Zeile18h + 1;
        r.RegenhoeheT1[Zeile18h] =
            CSng((static_cast<double>(r.RegenhoeheT1[Zeile24h]) + r.RegenhoeheT1[Zeile12h]) / 2);
        r.RegenhoeheT2[Zeile18h] =
            CSng((static_cast<double>(r.RegenhoeheT2[Zeile24h]) + r.RegenhoeheT2[Zeile12h]) / 2);
        r.ParameterU[Zeile18h] =
            CSng((static_cast<double>(r.ParameterU[Zeile24h]) + r.ParameterU[Zeile12h]) * 0.5);
        r.ParameterW[Zeile18h] =
            CSng((static_cast<double>(r.ParameterW[Zeile24h]) + r.ParameterW[Zeile12h]) * 0.5);
    } catch (const RuntimeError &) {
        // The rows not derived keep old values: the callers must not use the series.
        r.AbleitungAbbruchZeile = static_cast<int16_t>(zeile);
    }
}

} // namespace ruvo
