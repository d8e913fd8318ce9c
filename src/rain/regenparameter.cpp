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

// Outside both grids: the typed coordinates stay, the fields of the other kind and the cell go.
void ausserhalb(Programm &p)
{
    auto &r = p.regen;
    p.MsgBox("Punkt liegt außerhalb von Deutschland.", StilFehler, "Fehler");
    r.RegenArt = r.RegenArtAktiv;
    p.bemessung.PruefungOk = 0;
    if (r.RegenArtAktiv == RegenArtGaussKrueger)
        for (int i = 6; i <= 11; ++i)
            feld(p, i, "");
    else
        for (int i = 4; i <= 5; ++i)
            feld(p, i, "");
    for (int i : {19, 20, 12, 13})
        feld(p, i, "");
}

// A grid file the program cannot trust: no cell is shown and u and w stay as they were, so no
// design can go on with them.
void kostraDatenBeschaedigt(Programm &p)
{
    p.bemessung.PruefungOk = 0;
    p.MsgBox("Die KOSTRA-Daten des Programms sind beschädigt:\r\r" + p.regen.KostraDateiBeschaedigt,
             StilFehler, "Fehler");
    for (int i : {19, 20, 12, 13})
        feld(p, i, "");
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
    if (!r.KostraDateiBeschaedigt.empty())
        return kostraDatenBeschaedigt(p);
    if (p.bemessung.PruefungOk != 0) {
        // The cell counts only with its u and w: nothing of it is shown before they are read.
        if (!RasterwerteLesen(p)) {
            if (!r.KostraDateiBeschaedigt.empty())
                return kostraDatenBeschaedigt(p);
            // No weight left for the mix: the site lies a whole cell beyond the grid's edge.
            return ausserhalb(p);
        }
        MittelpunktLageText(p);
        feld(p, 19, p.projekt.MittelpunktOstWest);
        feld(p, 20, p.projekt.MittelpunktNordSued);
    } else {
        RasterfeldSuchenBund(p);
        if (!r.KostraDateiBeschaedigt.empty())
            return kostraDatenBeschaedigt(p);
        if (r.ImBundesraster == 0)
            return ausserhalb(p);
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
