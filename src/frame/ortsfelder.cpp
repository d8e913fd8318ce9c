/*
 * Turns the text of the rain-source field into a rain kind and lets that kind decide which
 * location fields and interpolation buttons take input. `RegenArtErmitteln` reads the text and
 * stores the kind; `OrtsfelderFreigeben` works from the stored kind without reading the text
 * again. `RegenArt` holds the kind last read, `RegenArtAktiv` the kind in effect, and the two can
 * differ. Each field access is skipped on its own when it fails, so one absent field does not stop
 * the rest.
 */
#include "frame/ortsfelder.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <string>

namespace ruvo {

namespace {

using platform::skipOnError;

void feldFreigeben(Programm &p, int feld, bool frei)
{
    skipOnError([&] { p.aktuell().Fld(feld).setEnabled(frei); });
}

// A framed field is one the user may fill in.
void feldEinstellen(Programm &p, int feld, bool frei)
{
    feldFreigeben(p, feld, frei);
    skipOnError([&] { p.aktuell().Fld(feld).setBorderStyle(frei ? 1 : 0); });
}

void knoepfeFreigeben(Programm &p, bool frei)
{
    for (int i = 0; i <= 1; ++i)
        skipOnError([&] { p.aktuell().Knopf(i).setEnabled(frei); });
}

} // namespace

int16_t RegenArtAusQuelle(const std::string &quelle)
{
    if (quelle == "aus Datei")
        return RegenArtDatei;
    if (quelle == "Gauß-Krüger Koord.")
        return RegenArtGaussKrueger;
    if (quelle == "Geograf. Koord.")
        return RegenArtGeographisch;
    return RegenArtKeine;
}

void RegenArtErmitteln(Programm &p)
{
    Regenwerte &r = p.regen;
    // If the field cannot be read, `RegenArt` keeps its earlier value and the steps below run with
    // that one.
    skipOnError(
        [&] { r.RegenArt = RegenArtAusQuelle(p.aktuell().Fld(p.blatt.RegenQuelleFeld).Text()); });
    p.bemessung.PruefungOk = 1;
    // Without a source named here, the kind committed earlier stays (also 1 to 4 of a rain entry).
    if (r.RegenArt == RegenArtDatei || r.RegenArt == RegenArtGaussKrueger ||
        r.RegenArt == RegenArtGeographisch)
        r.RegenArtAktiv = r.RegenArt;

    // This block follows the text just read. With no source named while 6 is in effect, fields 4
    // to 11 are emptied and locked here, and the next block opens 4 and 5 again.
    if (r.RegenArt == RegenArtDatei || r.RegenArt == RegenArtKeine) {
        for (int i = 4; i <= 14; ++i)
            skipOnError([&] { p.aktuell().Fld(i).setText(""); });
        for (int i : {19, 20})
            skipOnError([&] { p.aktuell().Fld(i).setText(""); });
        for (int i = 4; i <= 11; ++i)
            feldEinstellen(p, i, false);
        for (int i = 0; i <= 1; ++i)
            skipOnError([&] { p.aktuell().Knopf(i).setValue(false); });
        knoepfeFreigeben(p, false);
    }
    // The fields follow the kind in effect, not the text.
    if (r.RegenArtAktiv == RegenArtGaussKrueger) {
        for (int i = 6; i <= 11; ++i)
            feldEinstellen(p, i, false);
        for (int i : {4, 5})
            feldEinstellen(p, i, true);
        knoepfeFreigeben(p, true);
    }
    if (r.RegenArtAktiv == RegenArtGeographisch) {
        for (int i : {4, 5})
            feldEinstellen(p, i, false);
        for (int i = 6; i <= 11; ++i)
            feldEinstellen(p, i, true);
        knoepfeFreigeben(p, true);
    }
}

void OrtsfelderFreigeben(Programm &p)
{
    const int16_t art = p.regen.RegenArt;
    // Released first, because the tests below only lock: a lock from an earlier kind would
    // otherwise stay.
    for (int i = 4; i <= 11; ++i)
        feldFreigeben(p, i, true);
    if (platform::testOrTrue([&] { return p.aktuell().Fld(1).Text().empty(); }) ||
        art == RegenArtKeine)
        for (int i = 3; i <= 11; ++i)
            feldFreigeben(p, i, false);
    if (art == RegenArtDatei) {
        for (int i = 4; i <= 11; ++i)
            feldFreigeben(p, i, false);
    } else {
        feldFreigeben(p, 3, false);
    }
    if (art == RegenArtGaussKrueger)
        for (int i = 6; i <= 11; ++i)
            feldFreigeben(p, i, false);
    if (art == RegenArtGeographisch)
        for (int i : {4, 5})
            feldFreigeben(p, i, false);

    // Inputs and results alike, so the frames always show which fields take input.
    for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
        skipOnError([&] {
            // The state is read back from the control, so this pass must follow the last lock.
            platform::Control &feld = p.aktuell().Fld(i);
            feld.setBorderStyle(feld.Enabled() ? 1 : 0);
        });
}

} // namespace ruvo
