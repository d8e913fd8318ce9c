#include "design/regenspenden.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/checked_math.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <array>

namespace ruvo {

namespace {

// The support durations in minutes; kept here so that the table does not depend on who else
// reads the list.
constexpr std::array<double, 18> Stuetzdauern = {5,   10,  15,  20,  30,  45,   60,   90,   120,
                                                 180, 240, 360, 540, 720, 1080, 1440, 2880, 4320};

// Not the full e: the table has always been built with these thirteen digits.
constexpr double E = 2.718281828459;

// Segments 7 to 13 (60 to 720 minutes) follow a power law, the others are linear in ln D.
bool potenzAbschnitt(int k)
{
    return k >= 7 && k <= 13;
}

} // namespace

int Regenreichweite::letzterIndex() const
{
    return DauerMinuten.at(static_cast<std::size_t>(letzteStuetze)) / 5 - 1;
}

Regenreichweite RegenreichweiteErmitteln(const Programm &p)
{
    Regenreichweite r;
    const auto &u = p.regen.ParameterU, &w = p.regen.ParameterW;
    for (int k = 17; k >= 0 && r.letzteStuetze < 0; --k)
        if (u[k] != 0 || w[k] != 0)
            r.letzteStuetze = k;
    for (int k = 0; k < r.letzteStuetze && r.luecke < 0; ++k)
        if (u[k] == 0 && w[k] == 0)
            r.luecke = k;
    for (int k = 0; k <= r.letzteStuetze && r.nichtPositiv < 0; ++k)
        if (!(u[k] > 0 && w[k] > 0) && !(u[k] == 0 && w[k] == 0))
            r.nichtPositiv = k;
    return r;
}

void RegenspendenBerechnen(Programm &p)
{
    auto &b = p.bemessung;
    b.LetzterIndex = 863;

    std::array<float, 18> u{}, w{};
    std::array<double, 18> steigungU{}, achseU{}, steigungW{}, achseW{};
    for (int k = 0; k < 18; ++k) {
        u[k] = p.regen.ParameterU[k];
        w[k] = p.regen.ParameterW[k];
    }
    std::array<double, TabellenGroesse> uD{}, wD{};
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        checkedAt(b.Regenspenden, i) = 0;
        checkedAt(b.Regendauern, i) = 0;
    }
    for (int i = 0; i <= 863; ++i)
        b.Regendauern[i] = static_cast<int16_t>(5 * i + 5);

    // Rain that stops and starts again, none at all, or a u or w not above 0 beside rain would be
    // designed on as if it were whole.
    const Regenreichweite reichweite = RegenreichweiteErmitteln(p);
    if (!reichweite.brauchbar())
        throw platform::RuntimeError(platform::RuntimeError::InvalidCall);
    // A source without the long durations: beyond its last support the segments stay 0.
    for (int k = 1; k <= reichweite.letzteStuetze; ++k) {
        const double lnD0 = checkedLog(Stuetzdauern[k - 1]);
        const double lnD1 = checkedLog(Stuetzdauern[k]);
        if (potenzAbschnitt(k)) {
            steigungU[k] = (checkedLog(u[k]) - checkedLog(u[k - 1])) / (lnD1 - lnD0);
            achseU[k] = checkedLog(u[k - 1]) - steigungU[k] * lnD0;
            steigungW[k] = (checkedLog(w[k]) - checkedLog(w[k - 1])) / (lnD1 - lnD0);
            achseW[k] = checkedLog(w[k - 1]) - steigungW[k] * lnD0;
        } else {
            steigungU[k] = (double(u[k]) - u[k - 1]) / (lnD1 - lnD0);
            achseU[k] = u[k - 1] - steigungU[k] * lnD0;
            steigungW[k] = (double(w[k]) - w[k - 1]) / (lnD1 - lnD0);
            achseW[k] = w[k - 1] - steigungW[k] * lnD0;
        }
    }

    int j = 0;
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        const double D = 5.0 * (i + 1);
        // One step at most per entry: every support is a multiple of 5 minutes.
        if (b.Regendauern[i] > Stuetzdauern[j])
            ++j;
        const double lnD = checkedLog(D);
        if (potenzAbschnitt(j)) {
            uD[i] = checkedPow(E, steigungU[j] * lnD + achseU[j]);
            wD[i] = checkedPow(E, steigungW[j] * lnD + achseW[j]);
            // A segment without coefficients gives E^0; it means no value.
            if (uD[i] == 1.0)
                uD[i] = 0;
            if (wD[i] == 1.0)
                wD[i] = 0;
        } else {
            uD[i] = steigungU[j] * lnD + achseU[j];
            wD[i] = steigungW[j] * lnD + achseW[j];
        }
    }
    uD[0] = u[0];
    wD[0] = w[0];

    float T = 0;
    if (b.Haeufigkeit > 0)
        T = CSng(1.0 / b.Haeufigkeit);
    for (int i = 0; i <= 863; ++i) {
        const float h = CSng(uD[i] + wD[i] * checkedLog(T));
        b.Regenspenden[i] = CSng(h / (0.006 * b.Regendauern[i]));
    }
}

void MaximumSuchen(Programm &p)
{
    auto &b = p.bemessung;
    b.MaxIndex = 0;
    float groesster = b.Bemessungsreihe[0];
    for (int i = 0; i <= b.LetzterIndex; ++i) {
        if (checkedAt(b.Bemessungsreihe, i) > groesster) {
            groesster = b.Bemessungsreihe[i];
            b.MaxIndex = static_cast<int16_t>(i);
        }
    }
}

} // namespace ruvo
