// The start of the program, and the shared values of the frame that scripts print and set.
#include "script/session.h"
#include "script/values.h"

#include "frame/los.h"

#include <ostream>
#include <stdexcept>

namespace script {

namespace {

Register start("start", "start (runs the program's start-up)", [](Session &s, const Args &) {
    ruvo::Main(s.programm());
    // Start-up may already end the program. The message tells the reader why nothing more follows:
    // run() in main.cpp carries out no further commands once the desktop has ended.
    if (s.driver().desktop().ended())
        s.out() << "Programm beendet\n";
});

// The word "data" stands for the common program files folder. Any other first word than these two
// is refused before a folder is changed.
Register folder("folder", "folder documents|data PATH", [](Session &s, const Args &a) {
    if (a.size() < 2 || (a[0] != "documents" && a[0] != "data"))
        throw std::runtime_error("folder documents|data PATH");
    auto &folders = s.driver().services().folders;
    (a[0] == "documents" ? folders.documents : folders.commonProgramFiles) = a[1];
    // Has to follow the assignment, so that the program sets its data paths from the new folder
    // and not from the old one.
    ruvo::DatenpfadeSetzen(s.programm());
});

Register separator("decimal-separator", "decimal-separator CHAR", [](Session &s, const Args &a) {
    // The size is counted in bytes, so "," or "." passes while an empty word or a character of
    // several UTF-8 bytes is refused.
    if (a.empty() || a[0].size() != 1)
        throw std::runtime_error("decimal-separator CHAR");
    s.driver().services().regional.separator = a[0][0];
});

// Sheet and window state.
Register aktivesBlatt("AktivesBlatt", Zahl(RUVO_FELD(blatt.AktivesBlatt)));
// Setting this changes the name alone. To switch to another facility form use `sheet`, which also
// sets the field ranges, empties the fields and shows the form.
Register aktuellesFormular("AktuellesFormular", Text(RUVO_FELD(blatt.AktuellesFormular)));
// `sheet` gives this and the next two fields the same value, for example 29 for Mulde. They are
// separate fields, so a script that sets one by hand leaves the other two as they are.
Register letztesFeld("LetztesFeld", Zahl(RUVO_FELD(blatt.LetztesFeld)));
Register letztesFeldGemerkt("LetztesFeldGemerkt", Zahl(RUVO_FELD(blatt.LetztesFeldGemerkt)));
Register letztesFeldDruck("LetztesFeldDruck", Zahl(RUVO_FELD(blatt.LetztesFeldDruck)));
// First and last result field, both included; `results` prints this range. After `sheet 2` it
// holds 19 and 25.
Register ergebnisFelder("ErgebnisFelder", Zahlen(RUVO_FELD(blatt.ErgebnisFelder)));
Register auHerkunftFeld("AuHerkunftFeld", Zahl(RUVO_FELD(blatt.AuHerkunftFeld)));
// `sheet` sets this to 14 whichever sheet is chosen, unlike AuHerkunftFeld, which differs by
// sheet.
Register interpoliertFeld("InterpoliertFeld", Zahl(RUVO_FELD(blatt.InterpoliertFeld)));
Register regenQuelleFeld("RegenQuelleFeld", Zahl(RUVO_FELD(blatt.RegenQuelleFeld)));
Register rueckkehrFormular("RueckkehrFormular", Text(RUVO_FELD(blatt.RueckkehrFormular)));
// The value 1000 means that no field is current, which is how `sheet` leaves it; texts written
// into the form then do not count as the user's edits. Setting a real field index here changes
// that for a following `set-text`.
Register aktFeld("AktFeld", Zahl(RUVO_FELD(blatt.AktFeld)));
Register fensterebene("Fensterebene", Zahl(RUVO_FELD(blatt.Fensterebene)));
Register regenKontext("RegenKontext", Zahl(RUVO_FELD(blatt.RegenKontext)));
Register ausProjekt("AusProjekt", Zahl(RUVO_FELD(blatt.AusProjekt)));
Register hauptfensterPos("HauptfensterPos", Zahlen(RUVO_FELD(blatt.HauptfensterPos)));
Register frageAntwort("FrageAntwort", Zahl(RUVO_FELD(blatt.FrageAntwort)));
Register beschriftungsFormular("BeschriftungsFormular",
                               Text(RUVO_FELD(blatt.BeschriftungsFormular)));

// Constants and start values of the start-up; the constants can only be printed.
Register titelFehler("TitelFehler", Text(RUVO_FELD(vorgaben.TitelFehler), false));
Register titelWarnung("TitelWarnung", Text(RUVO_FELD(vorgaben.TitelWarnung), false));
Register titelFrage("TitelFrage", Text(RUVO_FELD(vorgaben.TitelFrage), false));
Register titelHinweis("TitelHinweis", Text(RUVO_FELD(vorgaben.TitelHinweis), false));
Register stilFehler("StilFehler", Zahl(RUVO_FELD(vorgaben.StilFehler), false));
Register stilWarnung("StilWarnung", Zahl(RUVO_FELD(vorgaben.StilWarnung), false));
Register stilFrage("StilFrage", Zahl(RUVO_FELD(vorgaben.StilFrage), false));
Register versionText("VersionText", Text(RUVO_FELD(vorgaben.VersionText), false));
Register wiederkehrzeitMin("WiederkehrzeitMin", Zahl(RUVO_FELD(vorgaben.WiederkehrzeitMin), false));
Register wiederkehrzeitMax("WiederkehrzeitMax", Zahl(RUVO_FELD(vorgaben.WiederkehrzeitMax), false));
// Registered without the false that its neighbours carry, as this is state that changes during a
// session and a script may want to set it.
Register datenGeaendert("DatenGeaendert", Zahl(RUVO_FELD(vorgaben.DatenGeaendert)));
// For looking only: `set-uw` finds its durations in ruvo::DauerMinuten, not in this field.
Register dauerMinuten("DauerMinuten", Zahlen(RUVO_FELD(vorgaben.DauerMinuten), false));
Register dauerTexte("DauerTexte", Texte(RUVO_FELD(vorgaben.DauerTexte)));
Register tiefstellVersatz("TiefstellVersatz", Zahl(RUVO_FELD(vorgaben.TiefstellVersatz)));
Register rasterRegionalMt("RasterRegionalMt", Text(RUVO_FELD(vorgaben.RasterRegionalMt), false));
Register rasterRegionalGt("RasterRegionalGt", Text(RUVO_FELD(vorgaben.RasterRegionalGt), false));
Register rasterBundMt("RasterBundMt", Text(RUVO_FELD(vorgaben.RasterBundMt), false));
Register rasterBundGt("RasterBundGt", Text(RUVO_FELD(vorgaben.RasterBundGt), false));
Register parameterDateiU("ParameterDateiU", Text(RUVO_FELD(vorgaben.ParameterDateiU), false));
Register parameterDateiW("ParameterDateiW", Text(RUVO_FELD(vorgaben.ParameterDateiW), false));
// From here on the values are start values and not constants, so a script can replace them, for
// instance to have the program begin from another path.
Register letzterProjektpfad("LetzterProjektpfad", Text(RUVO_FELD(vorgaben.LetzterProjektpfad)));
Register letzterRegenpfad("LetzterRegenpfad", Text(RUVO_FELD(vorgaben.LetzterRegenpfad)));
Register projektEndung("ProjektEndung", Text(RUVO_FELD(vorgaben.ProjektEndung)));
Register dateiMuster("DateiMuster", Text(RUVO_FELD(vorgaben.DateiMuster)));
Register dateiFilter("DateiFilter", Text(RUVO_FELD(vorgaben.DateiFilter)));
Register oeffnenTitel("OeffnenTitel", Text(RUVO_FELD(vorgaben.OeffnenTitel)));
Register speichernTitel("SpeichernTitel", Text(RUVO_FELD(vorgaben.SpeichernTitel)));

} // namespace

} // namespace script
