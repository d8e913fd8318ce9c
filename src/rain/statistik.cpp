/*
 * Turns u and w of the 18 durations into a table of rain depths and intensities for eight return
 * periods and shows it in the statistics window. `StandardstatistikBerechnen` must run first;
 * `StandardstatistikAnzeigen` then rounds the shared table in place, so whoever reads it later
 * gets one decimal. `RegenhoehenAusUW` starts the calculation alone, without showing anything.
 */
#include "rain/statistik.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"

#include <cmath>
#include <string>

namespace ruvo {

namespace {

// Names of the table's cell arrays: column c is hn<c> / rn<c>.
std::string Spalte(const char *art, int c)
{
    return art + std::to_string(c);
}

} // namespace

void StandardstatistikBerechnen(Programm &p)
{
    auto &r = p.regen;
    r.StatistikHaeufigkeit = {2.0f, 1.0f, 0.5f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f, 0.0f};
    for (int i = 0; i < 18; ++i) {
        const double dauer = p.vorgaben.DauerMinuten[i];
        for (int c = 0; c < 8; ++c) {
            // ln of the single-precision n: the table's T = 0,5 ... 100 as the float n holds them.
            const double hoehe = static_cast<double>(r.ParameterU[i]) -
                                 static_cast<double>(r.ParameterW[i]) *
                                     std::log(static_cast<double>(r.StatistikHaeufigkeit[c]));
            r.StatistikRegenhoehe[c][i] = hoehe;
            r.StatistikRegenspende[c][i] = hoehe / (dauer * 0.006);
        }
    }
}

void StandardstatistikAnzeigen(Programm &p)
{
    platform::Form &f = p.formular("Starkreg");
    const auto &r = p.regen;
    const auto &pd = p.projekt;
    // The position in this array is the field index on the window, so the order must match the
    // form.
    const std::string kopf[17] = {r.RegenStationsname,      r.RegenDatum,
                                  r.RegenKennung,           r.RegenBemerkung,
                                  pd.GKKoordinatenText[0],  pd.GKKoordinatenText[1],
                                  pd.GeoKoordinatenText[3], pd.GeoKoordinatenText[4],
                                  pd.GeoKoordinatenText[5], pd.GeoKoordinatenText[0],
                                  pd.GeoKoordinatenText[1], pd.GeoKoordinatenText[2],
                                  pd.RaeumlichInterpoliert, pd.MittelpunktOstWest,
                                  pd.MittelpunktNordSued,   r.RegenRasterHorizontal,
                                  r.RegenRasterVertikal};
    for (int k = 0; k <= 16; ++k)
        f.Fld(k).setText(kopf[k]);

    auto &tabelle = p.regen;
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < 18; ++i) {
            tabelle.StatistikRegenhoehe[c][i] = Round(tabelle.StatistikRegenhoehe[c][i], 1);
            tabelle.StatistikRegenspende[c][i] = Round(tabelle.StatistikRegenspende[c][i], 1);
        }
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < 18; ++i) {
            // A duration without values gets empty cells, although the table holds 0 for it.
            const bool vorhanden = DauerVorhanden(p, i);
            f.control(Spalte("hn", c), i)
                .setCaption(vorhanden ? Format(tabelle.StatistikRegenhoehe[c][i], "##.0") : "");
            f.control(Spalte("rn", c), i)
                .setCaption(vorhanden ? Format(tabelle.StatistikRegenspende[c][i], "###.0") : "");
        }
}

bool DauerVorhanden(const Programm &p, int i)
{
    // A negative i becomes a huge index, so `at` throws for it just as for 18 and above.
    const auto k = static_cast<std::size_t>(i);
    return p.regen.ParameterU.at(k) != 0 || p.regen.ParameterW.at(k) != 0;
}

void RegenhoehenAusUW(Programm &p)
{
    // Tests `RegenArt`, not `RegenArtAktiv`: the statistics can be asked for while another kind
    // stays committed.
    if (p.regen.RegenArt == RegenArtStatistik)
        StandardstatistikBerechnen(p);
}

} // namespace ruvo
