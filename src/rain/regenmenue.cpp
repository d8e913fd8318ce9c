/*
 * Turns a click on an option button into a prepared rain-entry form, and clears the kept rain
 * state on the way out. `artGewaehlt` compares the chosen kind with the committed one in
 * `RegenArtAktiv` and either brings the kept texts back or empties them, after a question if data
 * were changed. Answering no leads through `zurGemerktenArt` back to the committed kind. All state
 * sits in the shared `Programm`, so order counts: the form's name is set before the form is
 * fetched and filled.
 */
#include "rain/regenmenue.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "frame/projektdaten.h"
#include "frame/schirm.h"
#include "platform/runtime_error.h"
#include "rain/regeneingabe.h"

#include <algorithm>
#include <array>
#include <string>

namespace ruvo {

namespace {

using platform::skipOnError;

// Captions of the rain-entry form per kind: followed by one blank, or by the file name.
constexpr std::array<const char *, 4> Beschriftung = {
    "Erfassen und Ändern von Regendaten / KOSTRA Stützwerte - A -",
    "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B -",
    "Erfassen und Ändern von Regendaten / örtliche Regenspenden  - C -",
    "Erfassen und Ändern von Regendaten / u-und w-Werte (z.B. des DWD) - D -"};
// These tables and `Beschriftung` share the button index, which is the kind minus 1: button 2 is
// kind 3 and gets "r(T1)", "r(T2)" and "C".
constexpr std::array<const char *, 4> KopfLinks = {"hN(T1)", "hN(T1)", "r(T1)", "u(D)"};
constexpr std::array<const char *, 4> KopfRechts = {"hN(T2)", "hN(T2)", "r(T2)", "w(D)"};
constexpr std::array<const char *, 4> Buchstabe = {"A", "B", "C", "D"};

void GemerktesLeeren(Programm &p)
{
    auto &r = p.regen;
    // The cap is the last index of the 51 kept texts, so a larger `LetztesFeld` cannot run past
    // the array; with 15 the loop clears 0 to 15.
    const int letztes =
        std::min<int>(p.blatt.LetztesFeld, static_cast<int>(r.GemerkteFelder.size()) - 1);
    for (int i = 0; i <= letztes; ++i)
        r.GemerkteFelder[i].clear();
    r.GemerkteSpalteH.fill("");
    r.GemerkteSpalteR.fill("");
    r.GemerktesRasterHorizontal.clear();
    r.GemerktesRasterVertikal.clear();
    r.GemerktesInterpoliert.clear();
}

} // namespace

RegenmenueForm::RegenmenueForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, RegenmenueDesign())
    , p_(p)
{
}

void RegenmenueForm::onClick(platform::Control &c)
{
    if (platform::sameName(c.name(), "Knopf"))
        artGewaehlt(c.index());
    else if (platform::sameName(c.name(), "Steuer") && c.index() == 0)
        zurueck();
}

void RegenmenueForm::onDeactivate()
{
    // The level is 2 once the entry form is shown and 0 when the menu closes, so the menu does not
    // push itself in front then.
    if (p_.blatt.Fensterebene == 1)
        ZOrder();
}

void RegenmenueForm::zurGemerktenArt()
{
    Programm &p = p_;
    // Each step skips its own error, because a kind may have no button: `RegenArtAktiv` starts at
    // -1, which gives index -2.
    skipOnError([&] { Knopf(p.regen.RegenArt - 1).setValue(false); });
    skipOnError([&] { Knopf(p.regen.RegenArtAktiv - 1).setValue(true); });
}

void RegenmenueForm::artGewaehlt(int knopf)
{
    Programm &p = p_;
    auto &r = p.regen;
    const int16_t art = static_cast<int16_t>(knopf + 1);
    r.RegenStationsname.clear();
    r.RegenKennung.clear();
    r.RegenBemerkung.clear();
    r.RegenDatum.clear();
    r.RegenRasterHorizontal.clear();
    r.RegenRasterVertikal.clear();
    p.blatt.AusProjekt = 0;
    // Set before the question, since `zurGemerktenArt` reads it to find the button to switch off.
    // `RegenArtAktiv` follows only once the choice stands.
    r.RegenArt = art;

    if (art == r.RegenArtAktiv) {
        r.DatenBehalten = 1;
    } else {
        if (p.vorgaben.DatenGeaendert == 1) {
            const int antwort =
                p.MsgBox("Erfasste Daten gehen verloren. Weitermachen ?",
                         p.vorgaben.StilFrage + ZweiteSchaltflaecheVorgabe, p.vorgaben.TitelFrage);
            p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
            // Leaves before the kept texts, the file name and `RegenArtAktiv` are touched, so the
            // earlier series is still there to return to.
            if (antwort == AntwortNein) {
                zurGemerktenArt();
                return;
            }
            p.vorgaben.DatenGeaendert = 0;
            p.blatt.AktFeld = 1000;
        }
        r.DatenBehalten = 0;
        p.vorgaben.DateiName.clear();
        GemerktesLeeren(p);
        // A new series: nothing of a file opened in the kind before belongs to it.
        r.Gelesen = {};
        p.projekt.MittelpunktOstWest.clear();
        p.projekt.MittelpunktNordSued.clear();
    }

    r.RegenArtAktiv = art;
    p.projekt.RaeumlichInterpoliert.clear();
    if (r.DatenBehalten == 1) {
        // The kept series comes back whole, with what its form does not show.
        r.RegenRasterHorizontal = r.GemerktesRasterHorizontal;
        r.RegenRasterVertikal = r.GemerktesRasterVertikal;
        p.projekt.RaeumlichInterpoliert = r.GemerktesInterpoliert;
    }
    // With 1000 no field is up for testing, so `RegenFeldPruefen` does nothing while the form is
    // set up.
    p.blatt.AktFeld = 1000;
    r.KennungFeld = 11;
    // Bounds the copying of kept texts below and the next `GemerktesLeeren`.
    p.blatt.LetztesFeld = 15;
    p.blatt.AktuellesFormular = "NurEins";
    platform::Form &eingabe = p.aktuell();

    EingabeBeschriftungSetzen(eingabe, r.DatenBehalten == 1 ? p.vorgaben.DateiName : "",
                              Beschriftung[knopf]);
    eingabe.Txt(21).setCaption(KopfLinks[knopf]);
    eingabe.Txt(22).setCaption(KopfRechts[knopf]);
    r.RegenArtBuchstabe = Buchstabe[knopf];
    // The grid cell belongs to the KOSTRA support values; u and w come without return periods.
    if (art != RegenArtKostra)
        eingabe.control("Frame1", 0).setVisible(false);
    if (art == RegenArtUW) {
        for (int i = 15; i <= 19; ++i)
            eingabe.Txt(i).setVisible(false);
        eingabe.Fld(9).setVisible(false);
        eingabe.Fld(10).setVisible(false);
    }

    if (r.DatenBehalten == 1) {
        for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
            eingabe.Fld(i).setText(r.GemerkteFelder[i]);
        for (int k = 0; k < 18; ++k) {
            eingabe.control("hn0", k).setText(r.GemerkteSpalteH[k]);
            eingabe.control("rn0", k).setText(r.GemerkteSpalteR[k]);
        }
    }
    RegenFelderFreigeben(p);

    p.blatt.AktFeld = 1000;
    platform::Control &datum = eingabe.Fld(13);
    // A kept date stays; today's date goes in only where the field is empty.
    if (datum.Text().empty()) {
        const platform::Date heute = p.desktop.services().clock.today();
        datum.setText(KurzesDatum(heute.year, heute.month, heute.day));
    }
    // Level 2 comes before the form is shown: at level 1 the menu would answer the loss of
    // activation by coming to the front again.
    p.blatt.Fensterebene = 2;
    FormularZeigen(p);
}

void RegenmenueForm::zurueck()
{
    Programm &p = p_;
    if (p.vorgaben.DatenGeaendert == 1) {
        const int antwort =
            p.MsgBox("Erfasste Daten gehen verloren.\r\nWeitermachen ?",
                     p.vorgaben.StilFrage + ZweiteSchaltflaecheVorgabe, p.vorgaben.TitelFrage);
        p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
        if (antwort == AntwortNein) {
            zurGemerktenArt();
            return;
        }
        ProjektdatenLeeren(p);
        p.vorgaben.DatenGeaendert = 0;
        p.blatt.AktFeld = 1000;
    }
    // `RegenArtAktiv` stays as it is, so picking the same kind later takes the path for kept data;
    // the texts are emptied here so that the old series does not reappear there.
    p.regen.DatenBehalten = 0;
    p.vorgaben.DateiName.clear();
    GemerktesLeeren(p);
    p.blatt.Fensterebene = 0;
    Unload();
}

} // namespace ruvo
