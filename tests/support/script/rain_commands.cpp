// Rain by coordinates from a script: set the site, the interpolation choice and the typed rain
// data, run the derivation or the project form's coordinate evaluation, and look at u, w and the
// texts they leave.
#include "script/session.h"

#include "common/zahlen.h"
#include "design/regendatenpruefung.h"
#include "frame/programm.h"
#include "rain/koordinatenauswertung.h"
#include "rain/regenparameter.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace script {

namespace {

using ruvo::Programm;

const std::string Projektformular = "Versickerung";

// Scripts may write a number with a comma or a point.
float zahl(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return ruvo::CSng(text);
}

template <class Zahl> Zahl ganz(const std::string &text)
{
    const int32_t wert = ruvo::CLng(text);
    if (wert < std::numeric_limits<Zahl>::min() || wert > std::numeric_limits<Zahl>::max())
        throw std::runtime_error("Wert zu groß: " + text);
    return static_cast<Zahl>(wert);
}

std::vector<std::string> woerter(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string wort; in >> wort;)
        w.push_back(wort);
    return w;
}

template <class Feld> ValueInfo Ganzzahl(Feld feld)
{
    return ValueInfo{[feld](Programm &p) { return ruvo::CStr(static_cast<int32_t>(feld(p))); },
                     [feld](Programm &p, const std::string &t) {
                         feld(p) = ganz<std::remove_reference_t<decltype(feld(p))>>(t);
                     }};
}

// Arrays print blank-separated and are set from one word with the values blank-separated.
template <class Feld> ValueInfo Reihe(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](Programm &p) {
        std::string out;
        for (auto x : feld(p))
            out += (out.empty() ? "" : " ") +
                   (std::is_floating_point_v<decltype(x)> ? ruvo::CStr(static_cast<float>(x))
                                                          : ruvo::CStr(static_cast<int32_t>(x)));
        return out;
    };
    if (setzbar)
        v.set = [feld](Programm &p, const std::string &t) {
            auto &ziel = feld(p);
            const auto w = woerter(t);
            if (w.size() != ziel.size())
                throw std::runtime_error(std::to_string(ziel.size()) + " Werte nötig: " + t);
            using Element = std::remove_reference_t<decltype(ziel[0])>;
            for (std::size_t i = 0; i < w.size(); ++i) {
                if constexpr (std::is_floating_point_v<Element>)
                    ziel[i] = zahl(w[i]);
                else
                    ziel[i] = ganz<Element>(w[i]);
            }
        };
    return v;
}

template <class Feld> ValueInfo Texte(Feld feld)
{
    return ValueInfo{[feld](Programm &p) {
                         std::string out;
                         for (const auto &t : feld(p))
                             out += (out.empty() ? "" : " ") + quoted(t);
                         return out;
                     },
                     {}};
}

template <class Feld> ValueInfo Text(Feld feld)
{
    return ValueInfo{[feld](Programm &p) { return quoted(feld(p)); }, {}};
}

#define RUVO_WERT(ausdruck)                                                                        \
    [](Programm & p) -> auto &                                                                     \
    {                                                                                              \
        return p.ausdruck;                                                                         \
    }

Register regenArt("RegenArt", Ganzzahl(RUVO_WERT(regen.RegenArt)));
Register regenArtAktiv("RegenArtAktiv", Ganzzahl(RUVO_WERT(regen.RegenArtAktiv)));
Register gkKoordinaten("GKKoordinaten", Reihe(RUVO_WERT(regen.GKKoordinaten)));
Register geoKoordinaten("GeoKoordinaten", Reihe(RUVO_WERT(regen.GeoKoordinaten)));
Register regenInterpolation("RegenInterpolation", Ganzzahl(RUVO_WERT(regen.RegenInterpolation)));
Register wiederkehrzeiten("Wiederkehrzeiten", Reihe(RUVO_WERT(regen.Wiederkehrzeiten)));
Register regenhoeheT1("RegenhoeheT1", Reihe(RUVO_WERT(regen.RegenhoeheT1)));
Register regenhoeheT2("RegenhoeheT2", Reihe(RUVO_WERT(regen.RegenhoeheT2)));
Register regenspendeT1("RegenspendeT1", Reihe(RUVO_WERT(regen.RegenspendeT1)));
Register regenspendeT2("RegenspendeT2", Reihe(RUVO_WERT(regen.RegenspendeT2)));
Register parameterU("ParameterU", Reihe(RUVO_WERT(regen.ParameterU), false));
Register parameterW("ParameterW", Reihe(RUVO_WERT(regen.ParameterW), false));
Register kostraUText("KostraUText", Texte(RUVO_WERT(regen.KostraUText)));
Register kostraWText("KostraWText", Texte(RUVO_WERT(regen.KostraWText)));
Register mittelpunktOstWest("MittelpunktOstWest", Text(RUVO_WERT(projekt.MittelpunktOstWest)));
Register mittelpunktNordSued("MittelpunktNordSued", Text(RUVO_WERT(projekt.MittelpunktNordSued)));
Register raeumlichInterpoliert("RaeumlichInterpoliert",
                               Text(RUVO_WERT(projekt.RaeumlichInterpoliert)));
Register regenRasterHorizontal("RegenRasterHorizontal",
                               Text(RUVO_WERT(regen.RegenRasterHorizontal)));
Register regenRasterVertikal("RegenRasterVertikal", Text(RUVO_WERT(regen.RegenRasterVertikal)));
Register pruefungOk("PruefungOk", Ganzzahl(RUVO_WERT(bemessung.PruefungOk)));

Register projectForm("project-form",
                     "project-form (loads the project form and makes it the current form)",
                     [](Session &s, const Args &) {
                         s.programm().blatt.AktuellesFormular = Projektformular;
                         s.form(Projektformular);
                     });
Register rainParameters("rain-parameters",
                        "rain-parameters (derives u and w for RegenArtAktiv: "
                        "RegenParameterBerechnen)",
                        [](Session &s, const Args &) {
                            ruvo::RegenParameterBerechnen(s.programm());
                        });
Register evaluateCoordinates("evaluate-coordinates",
                             "evaluate-coordinates (the project form's coordinate evaluation: "
                             "KoordinatenAuswerten)",
                             [](Session &s, const Args &) {
                                 ruvo::KoordinatenAuswerten(s.programm());
                             });
Register checkRainData("check-rain-data",
                       "check-rain-data (whether the rain source is complete: RegendatenPruefen)",
                       [](Session &s, const Args &) { ruvo::RegendatenPruefen(s.programm()); });

} // namespace

} // namespace script
