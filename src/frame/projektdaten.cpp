/*
 * Empties the project data in memory before a new project, together with the rain kind, the
 * warning list and one design value kept outside `ProjektDaten`. Area rows and warnings are left
 * to procedures of their own; the other texts are cleared through lists of pointers. A text added
 * to the project data has to be entered in one of these lists, or it carries over into the next
 * project.
 */
#include "frame/projektdaten.h"

#include "design/warnliste.h"
#include "frame/leeren.h"
#include "frame/programm.h"

namespace ruvo {

void ProjektdatenLeeren(Programm &p)
{
    auto &d = p.projekt;
    d.ProjektDatei.clear();
    d.ProjektKurzname.clear();
    FlaechenzeilenLeeren(p);
    d.SummeAu = 0;
    WarnlisteLeeren(p.bemessung);
    // Both kinds have to go: `RegenArtErmitteln` keeps the kind in effect when the form names no
    // source, so a 6 left here would open fields 4 and 5 for the new project.
    p.regen.RegenArt = 0;
    p.regen.RegenArtAktiv = 0;

    for (std::string *text :
         {&d.Regendatei, &d.Projektname, &d.Projektdatum, &d.Projektbemerkung, &d.DwdStationText,
          &d.GrundwasserabstandText, &d.RasterHorizontal, &d.RasterVertikal,
          &d.RaeumlichInterpoliert, &d.AuText, &d.AuHerkunftText, &d.RegenQuelle,
          &d.MittelpunktOstWest, &d.MittelpunktNordSued, &d.KfText})
        text->clear();
    for (auto &text : d.GKKoordinatenText)
        text.clear();
    for (auto &text : d.GeoKoordinatenText)
        text.clear();

    // Every facility input; the shaft and basin types stay as chosen last.
    for (std::string *text : {
             &d.HaeufigkeitFlaecheText,
             &d.RegendauerFlaecheText,
             &d.SickerflaecheMuldeText,
             &d.EntleerungszeitMaxMuldeText,
             &d.FzMulde,
             &d.HaeufigkeitMuldeText,
             &d.BreiteRigoleText,
             &d.HoeheRigoleText,
             &d.SpeicherkoeffizientRigoleText,
             &d.RohrInnendurchmesserRigoleText,
             &d.RohrAussendurchmesserRigoleText,
             &d.FzRigole,
             &d.HaeufigkeitRigoleText,
             &d.RohrAnzahlRigoleText,
             &d.WasseraustrittErforderlich,
             &d.SickerflaecheRigMulText,
             &d.BreiteRigMulText,
             &d.HoeheRigMulText,
             &d.SpeicherkoeffizientRigMulText,
             &d.KfMuldeRigMulText,
             &d.FzRigMul,
             &d.RohrInnendurchmesserRigMulText,
             &d.RohrAussendurchmesserRigMulText,
             &d.DrosselabflussRigMulText,
             &d.EntleerungszeitMaxRigMulText,
             &d.HaeufigkeitMuldeRigMulText,
             &d.HaeufigkeitRigoleRigMulText,
             &d.ReserveRigMulText,
             &d.RohrAnzahlRigMulText,
             &d.WasseraustrittMuldenRigole,
             &d.InnendurchmesserSchachtText,
             &d.AussendurchmesserSchachtText,
             &d.ZulaufsohleText,
             &d.FilterschichtText,
             &d.SandschichtText,
             &d.KfFilterText,
             &d.FzSchacht,
             &d.HaeufigkeitSchachtText,
             &d.EntleerungszeitMaxBeckenText,
             &d.SohlenlaengeBeckenText,
             &d.SohlenbreiteBeckenText,
             &d.BoeschungBeckenText,
             &d.HaeufigkeitBeckenText,
         })
        text->clear();
    // Held with the design values, so the lists above do not reach it.
    p.bemessung.WasseraustrittMuldenRigoleRund.clear();
    // The basin factor starts with a value instead of an empty text, the same one
    // `ProjektdateiLesen` gives a file of 105 lines.
    d.FzBecken = FzBeckenNeu;
}

} // namespace ruvo
