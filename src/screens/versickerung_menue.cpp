// The project form's menus "Datei", "Flächenermittlung", "Versickerungsart" and "Zurück"; the
// menu "Regen" is in versickerung_regen.cpp.
#include "screens/versickerung.h"

#include "common/typen.h"
#include "design/blattpruefung.h"
#include "frame/blattaktivieren.h"
#include "frame/formulardaten.h"
#include "frame/leeren.h"
#include "frame/programm.h"
#include "frame/projektdatei.h"
#include "frame/schirm.h"
#include "rain/koordinatenauswertung.h"
#include "screens/flaechenblattsummen.h"

#include <string>

namespace ruvo {

// The menu's name picks the group and the index the entry within it; a name or index without a
// branch does nothing.
void VersickerungForm::onMenu(platform::MenuItem &item)
{
    Programm &p = p_;
    const std::string &name = item.name();
    if (platform::sameName(name, "TastenD1")) {
        // These field numbers are shared through p.blatt, so they are set before any file command
        // runs. regen() and flaechenermittlung() set the ones they need themselves.
        p.blatt.InterpoliertFeld = 14;
        p.blatt.AuHerkunftFeld = 17;
        p.blatt.RegenQuelleFeld = 18;
        if (item.index() == 0)
            neu();
        else if (item.index() == 1)
            oeffnen();
        else if (item.index() == 2)
            speichern();
    } else if (platform::sameName(name, "TastenR1")) {
        regen(item.index());
    } else if (platform::sameName(name, "TastenF")) {
        flaechenermittlung();
    } else if (platform::sameName(name, "TastenV1")) {
        versickerungsart(item.index());
    } else if (platform::sameName(name, "ZuEnde")) {
        zurueck();
    }
}

// Asks every time, without testing whether anything has changed. Any answer other than AntwortNein
// lets the command go on.
bool VersickerungForm::trotzdemAusfuehren()
{
    Programm &p = p_;
    const int antwort = p.MsgBox("Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?",
                                 StilFrage + ZweiteSchaltflaecheVorgabe, "Hinweis:");
    p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
    return antwort != AntwortNein;
}

void VersickerungForm::neu()
{
    Programm &p = p_;
    if (!trotzdemAusfuehren())
        return;
    // While this guard lives no field counts as current, so onChange() does not take the emptying
    // for typing and leaves the origin of A_u alone.
    OhneAktFeld ohne(p.blatt);
    BlattLeeren(p);
    ProjektdatenLeeren(p);
    // The bound is inclusive and shared between sheets: flaechenermittlung() sets it to 54, so it
    // must fit this form again by the time this loop runs.
    for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
        Fld(i).setText("");
    // Fields 4 and 5 hold the Gauss-Krüger, 6 to 11 the geographic coordinates. They are locked
    // and lose their border, as no rain source is chosen yet.
    for (int i = 4; i <= 11; ++i) {
        Fld(i).setEnabled(false);
        Fld(i).setBorderStyle(0);
    }
    setCaption("Versickerung");
    // Must follow the loop above, which empties the date in field 1 too.
    heutigesDatum();
}

void VersickerungForm::oeffnen()
{
    Programm &p = p_;
    // An opened project replaces the one in the form as "Neu" does.
    if (!trotzdemAusfuehren())
        return;
    ProjektOeffnen(p);
    // Without a loaded project, the fields and the caption are left as they were.
    if (p.vorgaben.ProjektGeladen != 1)
        return;
    ProjektformularFuellen(p);
    setCaption("Versickerung " + p.projekt.ProjektDatei);
}

void VersickerungForm::speichern()
{
    Programm &p = p_;
    {
        OhneAktFeld ohne(p.blatt);
        // Origin 1 is an A_u typed into field 15, origin 2 one taken from the area sheet. The text
        // in field 17 is brought up to date before the data are taken over and saved.
        if (!Fld(15).Text().empty() && p.projekt.AuHerkunft == 1)
            Fld(17).setText(AuOhneFlaechenermittlung);
        if (p.projekt.AuHerkunft == 2)
            Fld(17).setText(AuNachFlaechenermittlung);
    }
    ProjektdatenUebernehmen(p);
    WarnungenLeeren(p);
    ProjektSpeichern(p);
}

void VersickerungForm::flaechenermittlung()
{
    Programm &p = p_;
    p.blatt.StatistikAnzeige = 0;
    // From here on sheet 0 is no longer active, so onLostFocus() checks nothing and onDeactivate()
    // does not pull this form back to the front.
    p.blatt.AktivesBlatt = BlattFlaechenblatt;
    p.blatt.LetztesFeld = 54;
    p.blatt.AuHerkunftFeld = 17;
    {
        // The stored rows are no edits of the user's: their check and sums wait for the fill.
        OhneAktFeld ohne(p.blatt);
        for (int i = 0; i <= 2; ++i)
            p.formular("Flächenblatt").Fld(i).setText(Fld(i).Text());
        // Has to be noted before AktuellesFormular is overwritten below, or the way back would be
        // lost.
        p.blatt.RueckkehrFormular = p.blatt.AktuellesFormular;
        const ProjektDaten &d = p.projekt;
        for (int i = 0; i <= 9; ++i) {
            const auto zeile = static_cast<std::size_t>(i);
            // Each column takes ten consecutive fields: row 2 goes to fields 5, 15, 25 and 35, row
            // 9 to 12, 22, 32 and 42.
            p.formular("Flächenblatt").Fld(3 + i).setText(d.FlaechenName[zeile]);
            p.formular("Flächenblatt").Fld(13 + i).setText(d.FlaechenBefestigung[zeile]);
            p.formular("Flächenblatt").Fld(23 + i).setText(d.FlaechenAE[zeile]);
            p.formular("Flächenblatt").Fld(33 + i).setText(d.FlaechenPsi[zeile]);
        }
        SummeAEAnzeigen(p);
        FlaechenblattSummieren(p);
        // Taken only after the summing, so that it holds the sum of the rows just filled in.
        p.flaechenblatt.SummeAuBeimOeffnen = p.projekt.SummeAu;
    }
    p.blatt.AktuellesFormular = "Flächenblatt";
    p.blatt.Fensterebene = 2;
    FormularZeigen(p);
}

// Checks the rain source and the site, takes over the project data, then checks the chosen
// facility sheet and opens it. Each failed step returns early and leaves this form in charge.
void VersickerungForm::versickerungsart(int eintrag)
{
    Programm &p = p_;
    auto &r = p.regen;
    auto &d = p.projekt;
    // Only reports and marks the failure; the caller still has to return.
    auto fehler = [&](const std::string &meldung) {
        p.MsgBox(meldung, p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        p.bemessung.PruefungOk = 0;
    };

    {
        OhneAktFeld ohne(p.blatt);
        Fld(17).setText(d.AuHerkunftText);
    }
    p.bemessung.PruefBlatt = BlattProjektformular;
    p.blatt.StatistikAnzeige = 0;
    // -1 means no choice made, 0 "nein", 1 "ja"; any other text in field 14 stays at -1.
    r.RegenInterpolation = -1;
    if (Fld(14).Text() == "nein")
        r.RegenInterpolation = 0;
    if (Fld(14).Text() == "ja")
        r.RegenInterpolation = 1;

    if (r.RegenArtAktiv == RegenArtGaussKrueger || r.RegenArtAktiv == RegenArtGeographisch) {
        if (r.RegenInterpolation == -1) {
            fehler("Interpolationsart angeben.");
            return;
        }
        if (r.RegenArt == RegenArtGaussKrueger) {
            d.GKKoordinatenText[0] = Fld(4).Text();
            d.GKKoordinatenText[1] = Fld(5).Text();
            if (d.GKKoordinatenText[0].empty() || d.GKKoordinatenText[1].empty()) {
                fehler("Gauß-Krüger Koordinaten vollständig angeben.");
                return;
            }
        }
        if (r.RegenArt == RegenArtGeographisch) {
            for (std::size_t k = 0; k < d.GeoKoordinatenText.size(); ++k) {
                // Stored before the test: if field 8 is empty, entries 0 to 2 are already
                // overwritten while the later ones keep their old texts.
                d.GeoKoordinatenText[k] = Fld(6 + static_cast<int>(k)).Text();
                if (d.GeoKoordinatenText[k].empty()) {
                    fehler("Geografische Koordinaten vollständig angeben.");
                    return;
                }
            }
        }
        // The lookup has reported its own failure.
        KoordinatenAuswerten(p);
        // Only 1 goes on.
        if (p.bemessung.PruefungOk != 1)
            return;
    }

    p.vorgaben.FzVorgabe = "1,2";
    ProjektdatenUebernehmen(p);
    // Runs after the take-over, so only texts still empty then get "1,2"; values already entered
    // stay.
    for (std::string *fz : {&d.FzMulde, &d.FzRigole, &d.FzRigMul, &d.FzSchacht})
        if (fz->empty())
            *fz = p.vorgaben.FzVorgabe;
    d.Projektname = Fld(0).Text();
    d.Projektdatum = Fld(1).Text();
    d.Projektbemerkung = Fld(2).Text();

    // The block above goes by RegenArtAktiv, this test by RegenArt: it catches a coordinate source
    // for which that block was skipped.
    if ((r.RegenArt == RegenArtGaussKrueger || r.RegenArt == RegenArtGeographisch) &&
        r.RegenInterpolation == -1) {
        fehler("Interpolationsart angeben.");
        return;
    }

    // Menu entries count from 0 and facility sheets from 1: entry 2 gives sheet 3, the trench
    // form, and entry 4 sheet 5, the shaft form.
    p.blatt.AktivesBlatt = static_cast<int16_t>(eintrag + 1);
    BlattPruefen(p);
    if (p.bemessung.BlattOk == 1)
        BlattAktivieren(p);
    else
        // This form stays in charge: its front-keeping and field checks need sheet 0.
        p.blatt.AktivesBlatt = BlattProjektformular;
}

void VersickerungForm::zurueck()
{
    Programm &p = p_;
    p.blatt.StatistikAnzeige = 0;
    // The project data are kept before Unload(), since the fields go with the form. Level 0 also
    // stops onDeactivate() from raising a form that is closing.
    ProjektdatenMerken(p);
    p.blatt.Fensterebene = 0;
    // The start page lies beneath; the next opening builds this form afresh.
    Unload();
}

} // namespace ruvo
