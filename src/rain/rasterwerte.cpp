#include "rain/rasterwerte.h"

#include "frame/programm.h"
#include "rain/kostradateien.h"
#include "rain/rasterdatei.h"

#include <array>
#include <cmath>

namespace ruvo {

namespace {

constexpr float Kantenlaenge = 8450;        // s, metres
constexpr int32_t Kantenquadrat = 71402500; // s², held as a whole number

// Columns up to the last value of a line.
constexpr int ULaenge = 10 + 6 * 17 + 5;
constexpr int WLaenge = 11 + 7 * 17 + 5;

struct Nachbar
{
    Rasterzelle zelle;
    float gewicht = 0;
    int16_t vorhanden = 1;
    std::array<float, 18> u{}, w{};
};

bool uLesen(std::string_view zeile, std::array<float, 18> &u)
{
    for (int k = 0; k < 18; ++k)
        if (!ZahlAusSpalten(zeile, 10 + 6 * k, 6, u[k]))
            return false;
    return true;
}

bool wLesen(std::string_view zeile, std::array<float, 18> &w)
{
    for (int k = 0; k < 18; ++k)
        if (!ZahlAusSpalten(zeile, 11 + 7 * k, 6, w[k]))
            return false;
    return true;
}

float geteilt(float produkt)
{
    return static_cast<float>(produkt / static_cast<double>(Kantenquadrat));
}

} // namespace

bool RasterwerteLesen(Programm &p)
{
    auto &r = p.regen;
    auto &b = r.Rasterdateien;
    r.KostraDateiBeschaedigt.clear();
    auto beschaedigt = [&](const Rasterdatei &datei) {
        r.KostraDateiBeschaedigt = datei.Pfad();
        return false;
    };
    const std::vector<Rasterzelle> &zellen = b.regionaleZellen;
    const int index = r.RasterfeldIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= zellen.size())
        return false;
    if (!b.parameterU.Lesen(p.vorgaben.ParameterDateiU))
        return beschaedigt(b.parameterU);
    if (!b.parameterW.Lesen(p.vorgaben.ParameterDateiW))
        return beschaedigt(b.parameterW);

    // The own cell is slot 0; the diagonal neighbour is always slot 2. The horizontal number
    // grows to the east, the vertical one to the south. Slots 1 to 3 start as not found (-1).
    const Rasterzelle eigene = zellen[static_cast<std::size_t>(index)];
    const int16_t hc = eigene.spalte, vc = eigene.zeile;
    const bool interpoliert = r.RegenInterpolation == 1;
    std::array<Nachbar, 4> platz;
    platz[0].zelle = eigene;
    for (int m = 1; m < 4; ++m) {
        platz[m].u.fill(-1);
        platz[m].w.fill(-1);
    }
    const float dx = r.AbweichungRechtswert, dy = r.AbweichungHochwert;
    if (interpoliert) {
        const float ax = std::fabs(dx), ay = std::fabs(dy);
        const float s = Kantenlaenge;
        platz[0].gewicht = geteilt((s - ax) * (s - ay));
        platz[2].gewicht = geteilt(ax * ay);
        auto setzen = [&](int m, int h, int v) {
            platz[m].zelle = {static_cast<int16_t>(h), static_cast<int16_t>(v)};
        };
        if (dx > 0 && dy > 0) {
            setzen(1, hc, vc - 1);
            setzen(2, hc + 1, vc - 1);
            setzen(3, hc + 1, vc);
            platz[1].gewicht = (s - ax) * ay;
            platz[3].gewicht = (s - ay) * ax;
        } else if (dx > 0 && dy < 0) {
            setzen(1, hc + 1, vc);
            setzen(2, hc + 1, vc + 1);
            setzen(3, hc, vc + 1);
            platz[1].gewicht = (s - ay) * ax;
            platz[3].gewicht = (s - ax) * ay;
        } else if (dx < 0 && dy < 0) {
            setzen(1, hc, vc + 1);
            setzen(2, hc - 1, vc + 1);
            setzen(3, hc - 1, vc);
            platz[1].gewicht = (s - ax) * ay;
            platz[3].gewicht = (s - ay) * ax;
        } else if (dx < 0 && dy > 0) {
            setzen(1, hc - 1, vc);
            setzen(2, hc - 1, vc - 1);
            setzen(3, hc, vc - 1);
            platz[1].gewicht = (s - ay) * ax;
            platz[3].gewicht = (s - ax) * ay;
        }
        platz[1].gewicht = geteilt(platz[1].gewicht);
        platz[3].gewicht = geteilt(platz[3].gewicht);
    }

    // One pass over both files: every line names the cell of its centre line; u and w are
    // converted on the own cell's line and on the neighbours' lines only.
    std::string_view zu, zw;
    std::size_t i = 0;
    for (; b.parameterU.Zeile(zu); ++i) {
        if (!b.parameterW.Zeile(zw))
            return i < zellen.size() ? beschaedigt(b.parameterW) : beschaedigt(b.parameterU);
        if (i >= zellen.size())
            return beschaedigt(b.parameterU);
        Rasterzelle zelleU, zelleW;
        if (zu.size() < ULaenge || !ZahlAusSpalten<5>(zu, 1, zelleU.spalte) ||
            !ZahlAusSpalten<5>(zu, 7, zelleU.zeile) || !(zelleU == zellen[i]))
            return beschaedigt(b.parameterU);
        if (zw.size() < WLaenge || !ZahlAusSpalten<4>(zw, 1, zelleW.spalte) ||
            !ZahlAusSpalten<4>(zw, 6, zelleW.zeile) || !(zelleW == zellen[i]))
            return beschaedigt(b.parameterW);
        for (int m = 0; m < 4; ++m) {
            const bool gebraucht = m == 0 ? i == static_cast<std::size_t>(index)
                                          : interpoliert && platz[m].zelle == zelleW;
            if (!gebraucht)
                continue;
            if (!uLesen(zu, platz[m].u))
                return beschaedigt(b.parameterU);
            if (!wLesen(zw, platz[m].w))
                return beschaedigt(b.parameterW);
        }
    }
    if (i < zellen.size())
        return beschaedigt(b.parameterU);
    if (b.parameterW.Zeile(zw))
        return beschaedigt(b.parameterW);

    std::array<float, 18> u = platz[0].u, w = platz[0].w;
    if (interpoliert) {
        for (int m = 1; m < 4; ++m)
            if (platz[m].u[1] < 0)
                platz[m].vorhanden = 0;
        float summe = 0;
        for (const Nachbar &n : platz)
            summe += n.gewicht * n.vorhanden;
        if (summe == 0)
            return false;
        for (int k = 0; k < 18; ++k) {
            float su = 0, sw = 0;
            for (const Nachbar &n : platz) {
                su += n.u[k] * n.gewicht * n.vorhanden;
                sw += n.w[k] * n.gewicht * n.vorhanden;
            }
            u[k] = su / summe;
            w[k] = sw / summe;
        }
    }
    r.ParameterU = u;
    r.ParameterW = w;
    r.RasterSpalte = hc;
    r.RasterZeile = vc;
    r.GefundeneSpalte = hc;
    r.GefundeneZeile = vc;
    return true;
}

} // namespace ruvo
