/*
 * Picks the inputs to test by the active rain source and gathers the outcome in one flag, so that
 * a single place after the switch clears `PruefungOk` and shows the box.
 */
#include "design/regendatenpruefung.h"

#include "common/typen.h"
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
    bool unvollstaendig = false;
    switch (p.regen.RegenArtAktiv) {
    case RegenArtKeine:
        unvollstaendig = true;
        break;
    case RegenArtDatei:
    case RegenArtUnbestimmt:
        unvollstaendig = leerOderBlanks(p.projekt.Regendatei);
        break;
    case RegenArtGaussKrueger:
        unvollstaendig = feldLeer(p, 4) || feldLeer(p, 5);
        break;
    case RegenArtGeographisch:
        // Stops at the first blank field, since one is enough to fail.
        for (int i = 6; i <= 11 && !unvollstaendig; ++i)
            unvollstaendig = feldLeer(p, i);
        break;
    default:
        break;
    }
    if (unvollstaendig) {
        p.bemessung.PruefungOk = 0;
        p.MsgBox("unvollständige Regendaten.", StilFehler, "Fehler");
    }
}

} // namespace ruvo
