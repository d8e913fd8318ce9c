#include "rain/rasterwerte.h"

#include "frame/programm.h"
#include "rain/kostradateien.h"
#include "rain/rasterdatei.h"

#include <array>
#include <cmath>
#include <cstring>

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

bool blank(const char *t, int n)
{
    for (int k = 0; k < n; ++k)
        if (t[k] != ' ')
            return false;
    return true;
}

// Whether a parameter line names the cell of its centre line. Its cell numbers stand in wider
// columns than the centre's (vertical in 1-3, horizontal in 4-6): the centre's own text with
// blanks around it names the same cell at a glance; any other text is read as numbers.

// u: horizontal in columns 1-5, vertical in 7-11 (of which 10 and 11 are blank).
bool uZelle(std::string_view zeile, const RegionaleZelle &mitte)
{
    const char *t = zeile.data(), *v = mitte.nummern.data(), *h = v + 3;
    if (blank(t, 2) && std::memcmp(t + 2, h, 3) == 0 && std::memcmp(t + 6, v, 3) == 0 &&
        blank(t + 9, 2))
        return true;
    Rasterzelle zelle;
    return ZahlAusSpalten<5>(zeile, 1, zelle.spalte) && ZahlAusSpalten<5>(zeile, 7, zelle.zeile) &&
           zelle == mitte.zelle;
}

// w: horizontal in columns 1-4, vertical in 6-9.
bool wZelle(std::string_view zeile, const RegionaleZelle &mitte)
{
    const char *t = zeile.data(), *v = mitte.nummern.data(), *h = v + 3;
    if (blank(t, 1) && std::memcmp(t + 1, h, 3) == 0 && blank(t + 5, 1) &&
        std::memcmp(t + 6, v, 3) == 0)
        return true;
    Rasterzelle zelle;
    return ZahlAusSpalten<4>(zeile, 1, zelle.spalte) && ZahlAusSpalten<4>(zeile, 6, zelle.zeile) &&
           zelle == mitte.zelle;
}

float geteilt(float produkt)
{
    return static_cast<float>(produkt / static_cast<double>(Kantenquadrat));
}

} // namespace

bool RasterwerteLesen(Programm &p)
{
    auto &r = p.regen;
    auto &b = p.rasterdateien;
    r.KostraDateiBeschaedigt.clear();
    auto beschaedigt = [&](const Rasterdatei &datei) {
        r.KostraDateiBeschaedigt = datei.Pfad();
        return false;
    };
    const std::vector<RegionaleZelle> &zellen = b.regionaleZellen;
    const int index = r.RasterfeldIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= zellen.size())
        return false;
    if (!b.parameterU.Lesen(p.vorgaben.ParameterDateiU))
        return beschaedigt(b.parameterU);
    if (!b.parameterW.Lesen(p.vorgaben.ParameterDateiW))
        return beschaedigt(b.parameterW);

    // The own cell is slot 0; the diagonal neighbour is always slot 2. The horizontal number
    // grows to the east, the vertical one to the south. Slots 1 to 3 start as not found (-1).
    const Rasterzelle eigene = zellen[static_cast<std::size_t>(index)].zelle;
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
        const RegionaleZelle &mitte = zellen[i];
        if (zu.size() < ULaenge || !uZelle(zu, mitte))
            return beschaedigt(b.parameterU);
        if (zw.size() < WLaenge || !wZelle(zw, mitte))
            return beschaedigt(b.parameterW);
        for (int m = 0; m < 4; ++m) {
            const bool gebraucht = m == 0 ? i == static_cast<std::size_t>(index)
                                          : interpoliert && platz[m].zelle == mitte.zelle;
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
