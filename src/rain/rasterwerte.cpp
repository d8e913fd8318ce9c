#include "rain/rasterwerte.h"

#include "common/textdatei.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/kostradateien.h"

#include <array>
#include <cmath>

namespace ruvo {

namespace {

constexpr float Kantenlaenge = 8450;        // s, metres
constexpr int32_t Kantenquadrat = 71402500; // s², held as a whole number

struct Nachbar
{
    int16_t spalte = 0, zeile = 0;
    float gewicht = 0;
    int16_t vorhanden = 1;
    std::array<float, 18> u{}, w{};
};

void uLesen(std::string_view zeile, std::array<float, 18> &u)
{
    for (int k = 0; k < 18; ++k)
        u[k] = SingleAusSpalten(zeile, 10 + 6 * k, 6);
}

void wLesen(std::string_view zeile, std::array<float, 18> &w)
{
    for (int k = 0; k < 18; ++k)
        w[k] = SingleAusSpalten(zeile, 11 + 7 * k, 6);
}

float geteilt(float produkt)
{
    return static_cast<float>(produkt / static_cast<double>(Kantenquadrat));
}

} // namespace

void RasterwerteLesen(Programm &p)
{
    auto &r = p.regen;
    try {
        const std::string pfadU = p.vorgaben.ParameterDateiU;
        const std::string pfadW = p.vorgaben.ParameterDateiW;
        {
            TextLeser dateiU(pfadU, RasterdateiHoechstgroesse);
            TextLeser dateiW(pfadW, RasterdateiHoechstgroesse);
            // Every line up to the found one is read; only the found line's values would
            // survive the loop, so only that line is taken apart.
            for (int i = 0; i < r.RasterfeldIndex; ++i) {
                dateiU.ZeileLesen();
                dateiW.ZeileLesen();
            }
            const std::string zu = dateiU.ZeileLesen();
            r.RasterSpalte = IntegerAusSpalten(zu, 1, 5);
            r.RasterZeile = IntegerAusSpalten(zu, 7, 5);
            uLesen(zu, r.ParameterU);
            const std::string zw = dateiW.ZeileLesen();
            r.RasterSpalte = IntegerAusSpalten(zw, 1, 4);
            r.RasterZeile = IntegerAusSpalten(zw, 6, 4);
            wLesen(zw, r.ParameterW);
        }
        const int16_t hc = r.RasterSpalte, vc = r.RasterZeile;

        if (r.RegenInterpolation == 1) {
            std::array<Nachbar, 4> platz;
            platz[0].spalte = hc;
            platz[0].zeile = vc;
            platz[0].u = r.ParameterU;
            platz[0].w = r.ParameterW;
            for (int m = 1; m < 4; ++m) {
                platz[m].u.fill(-1);
                platz[m].w.fill(-1);
            }
            r.ParameterU.fill(0);
            r.ParameterW.fill(0);

            const float dx = r.AbweichungRechtswert, dy = r.AbweichungHochwert;
            const float ax = std::fabs(dx), ay = std::fabs(dy);
            const float s = Kantenlaenge;
            platz[0].gewicht = geteilt((s - ax) * (s - ay));
            platz[2].gewicht = geteilt(ax * ay);

            // The diagonal neighbour is always slot 2; the horizontal number grows to the east,
            // the vertical one to the south.
            auto setzen = [&](int m, int h, int v) {
                platz[m].spalte = static_cast<int16_t>(h);
                platz[m].zeile = static_cast<int16_t>(v);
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

            {
                TextLeser dateiU(pfadU, RasterdateiHoechstgroesse);
                TextLeser dateiW(pfadW, RasterdateiHoechstgroesse);
                while (!dateiU.Ende()) {
                    const std::string zu = dateiU.ZeileLesen();
                    const std::string zw = dateiW.ZeileLesen();
                    const int16_t h = IntegerAusSpalten(zw, 1, 4);
                    const int16_t v = IntegerAusSpalten(zw, 6, 4);
                    for (int m = 1; m < 4; ++m) {
                        if (platz[m].spalte == h && platz[m].zeile == v) {
                            uLesen(zu, platz[m].u);
                            wLesen(zw, platz[m].w);
                        }
                    }
                }
            }
            for (int m = 1; m < 4; ++m)
                if (platz[m].u[1] < 0)
                    platz[m].vorhanden = 0;

            float summe = 0;
            for (const Nachbar &n : platz)
                summe += n.gewicht * n.vorhanden;
            if (summe == 0)
                throw platform::RuntimeError(platform::RuntimeError::DivisionByZero);
            for (int k = 0; k < 18; ++k) {
                float u = 0, w = 0;
                for (const Nachbar &n : platz) {
                    u += n.u[k] * n.gewicht * n.vorhanden;
                    w += n.w[k] * n.gewicht * n.vorhanden;
                }
                r.ParameterU[k] = u / summe;
                r.ParameterW[k] = w / summe;
            }
        }
        r.GefundeneSpalte = hc;
        r.GefundeneZeile = vc;
    } catch (const platform::RuntimeError &) {
        // Missing, short or broken parameter files: the values read so far stay.
    }
}

} // namespace ruvo
