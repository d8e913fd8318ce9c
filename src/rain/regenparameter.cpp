#include "rain/regenparameter.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/koordinatenumrechnung.h"
#include "rain/rasterfeldsuche.h"
#include "rain/rasterwerte.h"
#include "rain/regeneingabepruefung.h"
#include "rain/statistik.h"
#include "rain/uwableitung.h"

namespace ruvo {

namespace {

void feld(Programm &p, int index, const std::string &text)
{
    p.aktuell().Fld(index).setText(text);
}

// A whole number as the old runtime's Str wrote it: a blank stands where a minus would.
std::string mitVorzeichenstelle(int16_t wert)
{
    std::string text(wert < 0 ? 0 : 1, ' ');
    return text.append(CStr(int32_t{wert}));
}

void Koordinatenpfad(Programm &p)
{
    auto &r = p.regen;
    const int16_t art = r.RegenArtAktiv;
    if (art == RegenArtGeographisch) {
        const auto &g = r.GeoKoordinaten;
        r.PunktLaenge = g[0] + g[1] / 60.0 + g[2] / 3600.0;
        r.PunktBreite = g[3] + g[4] / 60.0 + g[5] / 3600.0;
    }
    p.projekt.MittelpunktOstWest = "  ";
    p.projekt.MittelpunktNordSued = "  ";
    feld(p, 19, p.projekt.MittelpunktOstWest);
    feld(p, 20, p.projekt.MittelpunktNordSued);

    KoordinatenUmrechnen(p);
    RasterfeldSuchenRegional(p);
    if (p.bemessung.PruefungOk != 0) {
        MittelpunktLageText(p);
        feld(p, 19, p.projekt.MittelpunktOstWest);
        feld(p, 20, p.projekt.MittelpunktNordSued);
    } else {
        RasterfeldSuchenBund(p);
        if (r.ImBundesraster == 0) {
            p.MsgBox("Punkt liegt außerhalb von Deutschland.", StilFehler, "Fehler");
            r.RegenArt = r.RegenArtAktiv;
            p.bemessung.PruefungOk = 0;
            // Only the fields of the coordinate kind not in use: the typed ones stay.
            if (art == RegenArtGaussKrueger)
                for (int i = 6; i <= 11; ++i)
                    feld(p, i, "");
            else
                for (int i = 4; i <= 5; ++i)
                    feld(p, i, "");
            for (int i : {19, 20, 12, 13})
                feld(p, i, "");
            return;
        }
        p.bemessung.PruefungOk = 2;
        p.MsgBox("Punkt liegt außerhalb von Velmark.", StilFehler, "Fehler");
        feld(p, 12, CStr(int32_t{r.GefundeneSpalte}));
        feld(p, 13, CStr(int32_t{r.GefundeneZeile}));
    }

    if (art == RegenArtGaussKrueger)
        p.projekt.GeoKoordinatenText.fill("");
    else
        p.projekt.GKKoordinatenText.fill("");
    r.RegenArt = r.RegenArtAktiv;

    // The parameter files hold the regional cells only: after a national-only hit their lines
    // belong to other cells, so u, w and the grid-number texts keep what they held.
    if (p.bemessung.PruefungOk == 1) {
        RasterwerteLesen(p);
        feld(p, 12, CStr(int32_t{r.GefundeneSpalte}));
        feld(p, 13, CStr(int32_t{r.GefundeneZeile}));
        r.RegenRasterHorizontal = mitVorzeichenstelle(r.RasterSpalte);
        r.RegenRasterVertikal = mitVorzeichenstelle(r.RasterZeile);
        p.projekt.RaeumlichInterpoliert = r.RegenInterpolation == 1 ? "ja" : "nein";
        feld(p, 14, p.projekt.RaeumlichInterpoliert);
    }
}

} // namespace

void RegenParameterBerechnen(Programm &p)
{
    auto &r = p.regen;
    r.AbleitungAbbruchZeile = 0;
    try {
        p.blatt.AktFeld = 0;
        if (p.blatt.RegenKontext == 1)
            WiederkehrzeitPruefen(p);
        r.PunktRechtswert = 0;
        r.PunktHochwert = 0;
        r.PunktRechtswert = r.GKKoordinaten[0];
        r.PunktHochwert = r.GKKoordinaten[1];
        switch (r.RegenArtAktiv) {
        case RegenArtKostra:
            KostraStuetzwerteAuswerten(p);
            break;
        case RegenArtHoehen:
            UWAusRegenhoehen(p);
            break;
        case RegenArtSpenden:
            UWAusRegenspenden(p);
            break;
        case RegenArtGaussKrueger:
        case RegenArtGeographisch:
            Koordinatenpfad(p);
            break;
        default:
            // u and w are there already: only the statistics may want them.
            RegenhoehenAusUW(p);
            break;
        }
    } catch (const platform::RuntimeError &) {
        // Whatever failed, the texts below still match the numbers.
    }
    for (int i = 0; i < 18; ++i) {
        platform::skipOnError([&] { r.KostraUText[i] = CStr(Round(r.ParameterU[i], 3)); });
        platform::skipOnError([&] { r.KostraWText[i] = CStr(Round(r.ParameterW[i], 3)); });
    }
}

} // namespace ruvo
