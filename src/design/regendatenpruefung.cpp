#include "design/regendatenpruefung.h"

#include "common/typen.h"
#include "frame/formulardaten.h"
#include "frame/ortsfelder.h"
#include "frame/programm.h"

namespace ruvo {

namespace {

// An empty text counts as blank too; a tab counts as content.
bool leerOderBlanks(const std::string &text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

bool feldLeer(Programm &p, int index)
{
    return leerOderBlanks(p.aktuell().Fld(index).Text());
}

} // namespace

void RegendatenPruefen(Programm &p)
{
    p.bemessung.PruefungOk = 1;
    const int16_t aktiv = p.regen.RegenArtAktiv;
    // Only rain that the project names is designed on: a series typed on the rain-entry form, or
    // a file or grid cell left from a source chosen before, is named by nothing on the forms, the
    // report or the project file.
    const int16_t genannt =
        RegenArtAusQuelle(p.aktuell().Fld(RegenQuellenfeld(p.blatt.AktivesBlatt)).Text());
    bool unvollstaendig = genannt != aktiv;
    if (!unvollstaendig) {
        switch (aktiv) {
        case RegenArtDatei:
            unvollstaendig = leerOderBlanks(p.projekt.Regendatei);
            break;
        case RegenArtGaussKrueger:
            unvollstaendig = feldLeer(p, 4) || feldLeer(p, 5);
            break;
        case RegenArtGeographisch:
            for (int i = 6; i <= 11 && !unvollstaendig; ++i)
                unvollstaendig = feldLeer(p, i);
            break;
        default:
            unvollstaendig = true;
            break;
        }
    }
    if (unvollstaendig) {
        p.bemessung.PruefungOk = 0;
        p.MsgBox("unvollständige Regendaten.", StilFehler, "Fehler");
    }
}

} // namespace ruvo
