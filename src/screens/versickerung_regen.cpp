// The project form's menu "Regen": the source of the heavy-rain data and the standard statistics.
#include "screens/versickerung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/bemessungsrahmen.h"
#include "design/regendatenpruefung.h"
#include "design/regenspenden.h"
#include "frame/ortsfelder.h"
#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/runtime_error.h"
#include "rain/regendatei.h"
#include "rain/regenparameter.h"
#include "rain/statistik.h"

#include <string>

namespace ruvo {

namespace {

constexpr int MauszeigerNormal = 0;
constexpr int MauszeigerSanduhr = 11;

bool IstKoordinatenArt(int16_t art)
{
    return art == RegenArtGaussKrueger || art == RegenArtGeographisch;
}

} // namespace

// The "Regen" commands share this frame: the grid cell of the earlier source is dropped first,
// even if the command then fails, and a RuntimeError ends the command without a message. Other
// exception types pass through.
void VersickerungForm::regen(int befehl)
{
    Programm &p = p_;
    p.projekt.RasterHorizontal.clear();
    p.projekt.RasterVertikal.clear();
    p.blatt.RegenQuelleFeld = 18;
    p.blatt.StatistikAnzeige = 0;
    try {
        switch (befehl) {
        case 0:
            standardstatistik();
            break;
        case 1:
            regenAusDatei();
            break;
        case 2:
            regenNachKoordinaten(RegenArtGaussKrueger);
            break;
        case 3:
            regenNachKoordinaten(RegenArtGeographisch);
            break;
        default:
            break;
        }
    } catch (const platform::RuntimeError &) {
        // The command ends quietly; the pointer is reset below.
    }
    // One reset serves the early returns of standardstatistik(), which leaves the hourglass on,
    // and the caught error alike.
    setMousePointer(MauszeigerNormal);
}

void VersickerungForm::standardstatistik()
{
    Programm &p = p_;
    auto &r = p.regen;
    auto &d = p.projekt;
    p.blatt.StatistikAnzeige = 1;
    setMousePointer(MauszeigerSanduhr);

    RegenArtErmitteln(p);
    RegendatenPruefen(p);
    if (p.bemessung.PruefungOk == 0)
        return;
    r.RegenArtAktiv = r.RegenArt;
    // A rain file that cannot be used shows no statistics of the rain held before.
    if (r.RegenArtAktiv == RegenArtDatei && !ProjektRegendateiLesen(p))
        return;
    // A file written elsewhere may hold a u or w of 0 or below beside rain: its statistics would
    // show depths of 0 or below, on which the design refuses to work.
    if (r.RegenArtAktiv == RegenArtDatei && RegenreichweiteErmitteln(p).nichtPositiv >= 0) {
        p.MsgBox(RegenNichtVerwendbar(p), p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        p.bemessung.PruefungOk = 0;
        return;
    }

    if (IstKoordinatenArt(r.RegenArtAktiv)) {
        r.RegenStationsname.clear();
        r.RegenKennung.clear();
        r.RegenBemerkung.clear();
        r.RegenDatum = Fld(1).Text();
        r.RegenInterpolation = -1;
        if (Knopf(0).Value())
            r.RegenInterpolation = 1;
        if (Knopf(1).Value())
            r.RegenInterpolation = 0;
        if (r.RegenInterpolation == -1) {
            p.MsgBox("Interpolationsart angeben.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
            p.bemessung.PruefungOk = 0;
            return;
        }
    }

    auto geoLeeren = [&] {
        for (std::size_t k = 0; k < d.GeoKoordinatenText.size(); ++k) {
            d.GeoKoordinatenText[k].clear();
            Fld(6 + static_cast<int>(k)).setText("");
        }
    };
    auto gkLeeren = [&] {
        for (std::size_t k = 0; k < d.GKKoordinatenText.size(); ++k) {
            d.GKKoordinatenText[k].clear();
            Fld(4 + static_cast<int>(k)).setText("");
        }
    };
    // Only a site in the regional grid has rain values of its own.
    auto gefunden = [&] {
        const int16_t ok = p.bemessung.PruefungOk;
        return ok != 0 && ok != 2;
    };

    if (r.RegenArtAktiv == RegenArtGaussKrueger) {
        for (std::size_t k = 0; k < d.GKKoordinatenText.size(); ++k) {
            d.GKKoordinatenText[k] = Fld(4 + static_cast<int>(k)).Text();
            r.GKKoordinaten[k] = CLng(static_cast<double>(CSng(d.GKKoordinatenText[k])));
        }
        geoLeeren();
        RegenParameterBerechnen(p);
        if (!gefunden())
            return;
        geoLeeren();
    }
    if (r.RegenArtAktiv == RegenArtGeographisch) {
        for (std::size_t k = 0; k < d.GeoKoordinatenText.size(); ++k) {
            d.GeoKoordinatenText[k] = Fld(6 + static_cast<int>(k)).Text();
            r.GeoKoordinaten[k] = CInt(static_cast<double>(CSng(d.GeoKoordinatenText[k])));
        }
        RegenParameterBerechnen(p);
        if (!gefunden())
            return;
        gkLeeren();
    }

    p.blatt.LetztesFeldGemerkt = p.blatt.LetztesFeld;
    StandardstatistikBerechnen(p);
    r.RegenArt = RegenArtStatistik;
    StandardstatistikAnzeigen(p);
    p.blatt.LetztesFeld = 16;
    p.blatt.Fensterebene = 3;
    p.blatt.AktuellesFormular = "Starkreg";
    FormularZeigen(p);
}

void VersickerungForm::regenAusDatei()
{
    Programm &p = p_;
    auto &d = p.projekt;
    RegenArtErmitteln(p);
    RegendateiOeffnen(p);
    if (p.bemessung.PruefungOk == 0)
        return;

    d.GKKoordinatenText.fill("");
    d.GeoKoordinatenText.fill("");
    // Fields 19 and 20 show where the cell centre lies: that belongs to the rain source as well.
    d.MittelpunktOstWest.clear();
    d.MittelpunktNordSued.clear();
    for (int i : {18, 3, 12, 13, 14, 19, 20})
        Fld(i).setText("");
    Knopf(0).setValue(false);
    Knopf(1).setValue(false);

    const std::string datei = d.Regendatei;
    if (datei.empty())
        return;
    if (datei.rfind('.') == std::string::npos)
        return;
    if (!IstRegendateiName(datei)) {
        p.MsgBox("Das ist keine Regendatei.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        // The refused file is no rain source: "Rechnen" finds the rain data incomplete.
        d.Regendatei.clear();
        p.vorgaben.DateiName.clear();
        p.bemessung.PruefungOk = 0;
        return;
    }

    Fld(18).setText("aus Datei");
    const std::size_t trenner = datei.find_last_of('/');
    d.DwdStationText = trenner == std::string::npos ? datei : datei.substr(trenner + 1);
    Fld(3).setText(d.DwdStationText);
    RegenArtErmitteln(p);
    ProjektRegendateiLesen(p);
    d.RaeumlichInterpoliert.clear();
}

void VersickerungForm::regenNachKoordinaten(int16_t art)
{
    Programm &p = p_;
    auto &d = p.projekt;
    // The fields emptied below are no edits of the user's.
    OhneAktFeld ohne(p.blatt);
    d.RaeumlichInterpoliert.clear();
    d.Regendatei.clear();
    d.DwdStationText.clear();
    Fld(18).setText(art == RegenArtGaussKrueger ? "Gauß-Krüger Koord." : "Geograf. Koord.");
    Fld(3).setText(KostraStation);

    d.GKKoordinatenText.fill("");
    for (int i : {4, 5})
        Fld(i).setText("");
    d.GeoKoordinatenText.fill("");
    for (int i = 6; i <= 11; ++i)
        Fld(i).setText("");
    // The interpolation chosen for the other kind goes with its options: a "ja" left in field 14
    // would run the next lookup, and reach the facility forms and the file, unchosen.
    for (int i : {12, 19, 13, 20, 14})
        Fld(i).setText("");
    Knopf(0).setValue(false);
    Knopf(1).setValue(false);
    p.regen.RegenInterpolation = -1;
    // The user types the site next; leaving a coordinate field runs the lookup.
    RegenArtErmitteln(p);
}

} // namespace ruvo
