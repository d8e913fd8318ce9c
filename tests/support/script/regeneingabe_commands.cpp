// The rain entry from a script: answer its file dialogs with files of the documents folder, look
// at the rain files it writes and at the rain-series header it keeps.
#include "script/session.h"
#include "script/values.h"

#include "common/textdatei.h"
#include "frame/programm.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

namespace script {

namespace {

// Texts print quoted. The quoting is named with its namespace: <filesystem> brings std::quoted,
// which argument lookup would otherwise prefer for a std::string.
template <class Feld> ValueInfo Textwert(Feld feld)
{
    // The getter and setter share one field accessor, which returns a reference, so the setter can
    // assign through it. The new text is stored as given, without conversion or checks.
    return ValueInfo{[feld](ruvo::Programm &p) { return script::quoted(feld(p)); },
                     [feld](ruvo::Programm &p, const std::string &t) { feld(p) = t; }};
}

template <class Feld> ValueInfo Textreihe(Feld feld)
{
    // The second member stays an empty function, which the set command tests for and reports as
    // not settable.
    return ValueInfo{[feld](ruvo::Programm &p) {
                         std::string out;
                         // A blank goes before each text but the first. Testing out for emptiness
                         // works even with empty texts, because quoted returns at least two quote
                         // characters: the texts a and nothing print as "a" "".
                         for (const auto &t : feld(p))
                             out += (out.empty() ? "" : " ") + script::quoted(t);
                         return out;
                     },
                     {}};
}

// Turns the first argument into a path below the documents folder; further arguments are ignored.
// The usage text is passed in so that the error names the command that was called.
std::filesystem::path imDokumentenordner(Session &s, const Args &a, const char *usage)
{
    if (a.empty())
        throw std::runtime_error(std::string("zu wenige Angaben: ") + usage);
    // Read at every call, so the folder must be set before the command runs, and a later change
    // applies to the next command.
    const std::string &ordner = s.driver().services().folders.documents;
    if (ordner.empty())
        throw std::runtime_error("kein Dokumentenordner: folder documents PATH");
    // With the folder /tmp/d, the name regen.txt gives /tmp/d/regen.txt. Existence is not checked
    // here, so the name may belong to a file still to be written.
    return std::filesystem::path(ordner) / a[0];
}

Register documentFile("document-file",
                      "document-file NAME (the next file dialog's answer: NAME "
                      "in the documents folder)",
                      [](Session &s, const Args &a) {
                          // The answer has to be given before the action that opens the dialog.
                          s.driver().chooseFile(
                              imDokumentenordner(s, a, "document-file NAME").string());
                      });

Register printDocument("print-document",
                       "print-document NAME (the lines of a text file in the documents folder)",
                       [](Session &s, const Args &a) {
                           const auto pfad = imDokumentenordner(s, a, "print-document NAME");
                           // The bars make blanks at the line ends and empty lines visible: an
                           // empty line prints as ||.
                           for (const std::string &zeile : ruvo::DateiLesen(pfad))
                               s.out() << "|" << zeile << "|\n";
                       });

// These entries use the local Textwert instead of Text from values.h; both print and set alike.
Register regenStationsname("RegenStationsname", Textwert(RUVO_FELD(regen.RegenStationsname)));
Register regenDatum("RegenDatum", Textwert(RUVO_FELD(regen.RegenDatum)));
Register regenKennung("RegenKennung", Textwert(RUVO_FELD(regen.RegenKennung)));
Register regenBemerkung("RegenBemerkung", Textwert(RUVO_FELD(regen.RegenBemerkung)));
Register regenArtBuchstabe("RegenArtBuchstabe", Textwert(RUVO_FELD(regen.RegenArtBuchstabe)));
// Print-only, since Textreihe leaves the setter empty.
Register wiederkehrzeitenText("WiederkehrzeitenText",
                              Textreihe(RUVO_FELD(regen.WiederkehrzeitenText)));
// Whole numbers are checked against the width of the field, so a value that is too large throws
// instead of being cut.
Register datenBehalten("DatenBehalten", Zahl(RUVO_FELD(regen.DatenBehalten)));
Register kennungFeld("KennungFeld", Zahl(RUVO_FELD(regen.KennungFeld)));
Register pruefFeldArt("PruefFeldArt", Zahl(RUVO_FELD(regen.PruefFeldArt)));
Register dateiName("DateiName", Textwert(RUVO_FELD(vorgaben.DateiName)));
Register regendatei("Regendatei", Textwert(RUVO_FELD(projekt.Regendatei)));

} // namespace

} // namespace script
