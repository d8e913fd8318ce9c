// The start of the program, and the shared values of the frame that scripts print and set.
#include "script/session.h"

#include "common/zahlen.h"
#include "frame/los.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace script {

namespace {

using ruvo::Programm;

Register start("start", "start (runs the program's start-up)", [](Session &s, const Args &) {
    ruvo::Main(s.programm());
    if (s.driver().desktop().ended())
        s.out() << "Programm beendet\n";
});

Register folder("folder", "folder documents|data PATH", [](Session &s, const Args &a) {
    if (a.size() < 2 || (a[0] != "documents" && a[0] != "data"))
        throw std::runtime_error("folder documents|data PATH");
    auto &folders = s.driver().services().folders;
    (a[0] == "documents" ? folders.documents : folders.commonProgramFiles) = a[1];
    ruvo::DatenpfadeSetzen(s.programm());
});

Register separator("decimal-separator", "decimal-separator CHAR", [](Session &s, const Args &a) {
    if (a.empty() || a[0].size() != 1)
        throw std::runtime_error("decimal-separator CHAR");
    s.driver().services().regional.separator = a[0][0];
});

// A whole number of the field's width; a value beyond it is refused, not cut.
template <class Zahl> Zahl ZahlAus(const std::string &text)
{
    int32_t wert = ruvo::CLng(text);
    if (wert < std::numeric_limits<Zahl>::min() || wert > std::numeric_limits<Zahl>::max())
        throw std::runtime_error("Wert zu groß: " + text);
    return static_cast<Zahl>(wert);
}

// Small builders for the value table: whole numbers, texts and their arrays.
template <class Feld> ValueInfo Ganzzahl(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](Programm &p) { return ruvo::CStr(static_cast<int32_t>(feld(p))); };
    if (setzbar)
        v.set = [feld](Programm &p, const std::string &t) {
            feld(p) = ZahlAus<std::remove_reference_t<decltype(feld(p))>>(t);
        };
    return v;
}

template <class Feld> ValueInfo Text(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](Programm &p) { return quoted(feld(p)); };
    if (setzbar)
        v.set = [feld](Programm &p, const std::string &t) { feld(p) = t; };
    return v;
}

template <class Feld> ValueInfo Kommazahl(Feld feld)
{
    return ValueInfo{[feld](Programm &p) { return ruvo::CStr(feld(p)); }, {}};
}

// Printed blank-separated; set from one word with the values blank-separated.
template <class Feld> ValueInfo Ganzzahlen(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](Programm &p) {
        std::string out;
        for (auto n : feld(p))
            out += (out.empty() ? "" : " ") + ruvo::CStr(static_cast<int32_t>(n));
        return out;
    };
    if (setzbar)
        v.set = [feld](Programm &p, const std::string &t) {
            auto &werte = feld(p);
            std::istringstream in(t);
            std::string wort;
            std::size_t i = 0;
            while (in >> wort) {
                if (i >= werte.size())
                    throw std::runtime_error("zu viele Werte: " + t);
                werte[i] = ZahlAus<std::remove_reference_t<decltype(werte[0])>>(wort);
                ++i;
            }
            if (i != werte.size())
                throw std::runtime_error("zu wenige Werte: " + t);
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

#define RUVO_FELD(ausdruck)                                                                        \
    [](Programm & p) -> auto &                                                                     \
    {                                                                                              \
        return p.ausdruck;                                                                         \
    }

// Sheet and window state.
Register aktivesBlatt("AktivesBlatt", Ganzzahl(RUVO_FELD(blatt.AktivesBlatt)));
Register aktuellesFormular("AktuellesFormular", Text(RUVO_FELD(blatt.AktuellesFormular)));
Register letztesFeld("LetztesFeld", Ganzzahl(RUVO_FELD(blatt.LetztesFeld)));
Register letztesFeldGemerkt("LetztesFeldGemerkt", Ganzzahl(RUVO_FELD(blatt.LetztesFeldGemerkt)));
Register letztesFeldDruck("LetztesFeldDruck", Ganzzahl(RUVO_FELD(blatt.LetztesFeldDruck)));
Register ergebnisFelder("ErgebnisFelder", Ganzzahlen(RUVO_FELD(blatt.ErgebnisFelder)));
Register auHerkunftFeld("AuHerkunftFeld", Ganzzahl(RUVO_FELD(blatt.AuHerkunftFeld)));
Register interpoliertFeld("InterpoliertFeld", Ganzzahl(RUVO_FELD(blatt.InterpoliertFeld)));
Register regenQuelleFeld("RegenQuelleFeld", Ganzzahl(RUVO_FELD(blatt.RegenQuelleFeld)));
Register rueckkehrFormular("RueckkehrFormular", Text(RUVO_FELD(blatt.RueckkehrFormular)));
Register aktFeld("AktFeld", Ganzzahl(RUVO_FELD(blatt.AktFeld)));
Register fensterebene("Fensterebene", Ganzzahl(RUVO_FELD(blatt.Fensterebene)));
Register regenKontext("RegenKontext", Ganzzahl(RUVO_FELD(blatt.RegenKontext)));
Register ausProjekt("AusProjekt", Ganzzahl(RUVO_FELD(blatt.AusProjekt)));
Register hauptfensterPos("HauptfensterPos", Ganzzahlen(RUVO_FELD(blatt.HauptfensterPos)));
Register frageAntwort("FrageAntwort", Ganzzahl(RUVO_FELD(blatt.FrageAntwort)));
Register beschriftungsFormular("BeschriftungsFormular",
                               Text(RUVO_FELD(blatt.BeschriftungsFormular)));

// Constants and start values of the start-up; the constants can only be printed.
Register titelFehler("TitelFehler", Text(RUVO_FELD(vorgaben.TitelFehler), false));
Register titelWarnung("TitelWarnung", Text(RUVO_FELD(vorgaben.TitelWarnung), false));
Register titelFrage("TitelFrage", Text(RUVO_FELD(vorgaben.TitelFrage), false));
Register titelHinweis("TitelHinweis", Text(RUVO_FELD(vorgaben.TitelHinweis), false));
Register stilFehler("StilFehler", Ganzzahl(RUVO_FELD(vorgaben.StilFehler), false));
Register stilWarnung("StilWarnung", Ganzzahl(RUVO_FELD(vorgaben.StilWarnung), false));
Register stilFrage("StilFrage", Ganzzahl(RUVO_FELD(vorgaben.StilFrage), false));
Register versionText("VersionText", Text(RUVO_FELD(vorgaben.VersionText), false));
Register wiederkehrzeitMin("WiederkehrzeitMin", Kommazahl(RUVO_FELD(vorgaben.WiederkehrzeitMin)));
Register wiederkehrzeitMax("WiederkehrzeitMax", Kommazahl(RUVO_FELD(vorgaben.WiederkehrzeitMax)));
Register datenGeaendert("DatenGeaendert", Ganzzahl(RUVO_FELD(vorgaben.DatenGeaendert)));
Register dauerMinuten("DauerMinuten", Ganzzahlen(RUVO_FELD(vorgaben.DauerMinuten), false));
Register dauerTexte("DauerTexte", Texte(RUVO_FELD(vorgaben.DauerTexte)));
Register tiefstellVersatz("TiefstellVersatz", Ganzzahl(RUVO_FELD(vorgaben.TiefstellVersatz)));
Register rasterRegionalMt("RasterRegionalMt", Text(RUVO_FELD(vorgaben.RasterRegionalMt), false));
Register rasterRegionalGt("RasterRegionalGt", Text(RUVO_FELD(vorgaben.RasterRegionalGt), false));
Register rasterBundMt("RasterBundMt", Text(RUVO_FELD(vorgaben.RasterBundMt), false));
Register rasterBundGt("RasterBundGt", Text(RUVO_FELD(vorgaben.RasterBundGt), false));
Register parameterDateiU("ParameterDateiU", Text(RUVO_FELD(vorgaben.ParameterDateiU), false));
Register parameterDateiW("ParameterDateiW", Text(RUVO_FELD(vorgaben.ParameterDateiW), false));
Register letzterProjektpfad("LetzterProjektpfad", Text(RUVO_FELD(vorgaben.LetzterProjektpfad)));
Register letzterRegenpfad("LetzterRegenpfad", Text(RUVO_FELD(vorgaben.LetzterRegenpfad)));
Register projektEndung("ProjektEndung", Text(RUVO_FELD(vorgaben.ProjektEndung)));
Register dateiMuster("DateiMuster", Text(RUVO_FELD(vorgaben.DateiMuster)));
Register dateiFilter("DateiFilter", Text(RUVO_FELD(vorgaben.DateiFilter)));
Register oeffnenTitel("OeffnenTitel", Text(RUVO_FELD(vorgaben.OeffnenTitel)));
Register speichernTitel("SpeichernTitel", Text(RUVO_FELD(vorgaben.SpeichernTitel)));

#undef RUVO_FELD

} // namespace

} // namespace script
