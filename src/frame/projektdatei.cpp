/*
 * Moves project data between memory and a text file with one value a line, and keeps the last used
 * paths in the settings file. `Projektzeilen` alone fixes which field belongs to which line;
 * reading and writing both go through it, so the two cannot drift apart. Opening runs from the
 * dialog through the ending test to `ProjektdateiLesen`, which touches the project data only after
 * the whole file is in memory. Saving runs from the dialog through the question about replacing to
 * the project file and then the settings file, gathering the paths the code page cannot hold for
 * one message at the end.
 */
#include "frame/projektdatei.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "frame/ortsfelder.h"
#include "frame/pfadermitteln.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace ruvo {

namespace {

using platform::RuntimeError;

// Counts characters, not bytes: UTF-8 continuation bytes have the bit pattern 10xxxxxx and are
// passed over. "ä" is two bytes and counts as 1.
std::size_t Zeichenzahl(const std::string &utf8)
{
    std::size_t zahl = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++zahl;
    return zahl;
}

std::string OhneFuehrendeLeerzeichen(const std::string &text)
{
    const std::size_t anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

// The initial folder of both project dialogs.
std::string Startordner(Programm &p)
{
    const std::string &letzter = p.vorgaben.LetzterProjektpfad;
    return letzter.empty() ? OrdnerPfad(p, platform::SpecialFolder::Documents) : letzter;
}

void KeineRuvoDatei(Programm &p)
{
    p.MsgBox("Das ist keine Ruvo-Datei.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
}

// Warns only and changes nothing, so the project stays loaded without its rain file.
// `DwdStationText` must already belong to this project, because the message shows it. A path of
// fewer than two characters counts as no rain file.
void RegendateiPruefen(Programm &p)
{
    const ProjektDaten &d = p.projekt;
    if (Zeichenzahl(d.Regendatei) < 2)
        return;
    // Only whether it can be opened: a rain file is a few kilobytes, and what else lies there is
    // for the rain reader to refuse.
    if (DateiLesbar(d.Regendatei))
        return;
    const std::string umbruch = "\r\r";
    p.MsgBox("Die für dieses Projekt benötigte Regendatei " + umbruch + d.DwdStationText + umbruch +
                 "befindet sich nicht im Verzeichnis " + umbruch + Ordner(d.Regendatei) + umbruch +
                 "Vorsicht! Erst diese bzw. eine neue Regendatei auswählen!!!!",
             0, "");
}

// A path that Windows-1252 cannot hold would come back as another path: line 9 is then written
// empty, and the path is added to those the user is told about.
bool ProjektdateiSchreiben(Programm &p, const std::string &ziel,
                           std::vector<std::string> &nichtGespeichert)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(ProjektdateiZeilen);
    for (const std::string *feld : Projektzeilen(p.projekt))
        zeilen.push_back(*feld);
    std::string &regendatei = zeilen[8];
    const bool ohneRegendatei = !InWindows1252Darstellbar(regendatei);
    // Copied before the clearing, because `regendatei` refers to the line itself and would be
    // empty by the time the path is reported.
    const std::string pfad = regendatei;
    if (ohneRegendatei)
        regendatei.clear();
    try {
        DateiSchreiben(ziel, zeilen);
    } catch (const RuntimeError &) {
        return false;
    }
    // Added only after a successful write; a failed one gets its own message from the caller.
    if (ohneRegendatei)
        nichtGespeichert.push_back(pfad);
    return true;
}

} // namespace

// The order here is the file format: moving, inserting or dropping an entry shifts every later
// line and makes existing files read into the wrong fields. The pointers lead into `d`, so they
// are valid only as long as it lives.
std::array<std::string *, ProjektdateiZeilen> Projektzeilen(ProjektDaten &d)
{
    std::array<std::string *, ProjektdateiZeilen> z{};
    std::size_t i = 0;
    auto add = [&](std::string &feld) { z.at(i++) = &feld; };
    for (std::string *feld :
         {&d.Projektname, &d.Projektdatum, &d.Projektbemerkung, &d.AuText,
          &d.GrundwasserabstandText, &d.KfText, &d.AuHerkunftText, &d.RegenQuelle, &d.Regendatei})
        add(*feld);
    for (std::string &feld : d.GKKoordinatenText)
        add(feld);
    for (std::string &feld : d.GeoKoordinatenText)
        add(feld);
    for (std::string *feld : {&d.RaeumlichInterpoliert, &d.RasterHorizontal, &d.RasterVertikal,
                              &d.MittelpunktOstWest, &d.MittelpunktNordSued})
        add(*feld);
    for (std::size_t r = 0; r <= 9; ++r) {
        add(d.FlaechenName[r]);
        add(d.FlaechenBefestigung[r]);
        add(d.FlaechenAE[r]);
        add(d.FlaechenPsi[r]);
    }
    for (std::string *feld : {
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
             &d.SchachtartText,
             &d.InnendurchmesserSchachtText,
             &d.AussendurchmesserSchachtText,
             &d.ZulaufsohleText,
             &d.FilterschichtText,
             &d.SandschichtText,
             &d.KfFilterText,
             &d.FzSchacht,
             &d.HaeufigkeitSchachtText,
             &d.BeckenartText,
             &d.EntleerungszeitMaxBeckenText,
             &d.SohlenlaengeBeckenText,
             &d.SohlenbreiteBeckenText,
             &d.BoeschungBeckenText,
             &d.HaeufigkeitBeckenText,
             &d.FzBecken,
         })
        add(*feld);
    // `at` stops a list that is too long, this test one that is too short, which would leave null
    // pointers at the end.
    if (i != z.size())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return z;
}

void ProjektOeffnen(Programm &p)
{
    Vorgaben &v = p.vorgaben;
    ProjektDaten &d = p.projekt;
    // Reset before the dialog, so every early return leaves the project marked as not loaded.
    v.ProjektGeladen = 0;
    d.ProjektKurzname.clear();
    try {
        std::string name;
        {
            platform::Control &dialog = p.aktuell().control("Zusatz");
            dialog.InitDir = Startordner(p);
            dialog.FileName = v.DateiMuster;
            dialog.Filter = v.DateiFilter;
            dialog.DialogTitle = v.OeffnenTitel;
            dialog.ShowOpen();
            name = dialog.FileName;
        }
        v.LetzterProjektpfad = name;
        v.DateiName = name;
        if (name == v.DateiMuster)
            return;
        const std::size_t punkt = name.rfind('.');
        if (punkt == std::string::npos)
            return;
        const std::string endung = name.substr(punkt, 4);
        // The ending is tested first, so a file with another ending is never opened. For "Hof.vrs"
        // the dot is at 3 and the four characters from there are ".vrs".
        if ((endung != ".vrs" && endung != ".VRS") || !ProjektdateiLesen(p, name)) {
            KeineRuvoDatei(p);
            return;
        }
        // Set only after the read succeeded. "/daten/Hof.vrs" gives the short name "Hof", which
        // the save dialog later proposes.
        d.ProjektDatei = name;
        const std::string kurz = NameOhneOrdner(name);
        d.ProjektKurzname = kurz.substr(0, kurz.find('.'));
        v.ProjektGeladen = 1;
    } catch (const RuntimeError &) {
    }
}

bool ProjektdateiLesen(Programm &p, const std::string &pfad)
{
    // Collected apart from the project data: a failure at any line returns with the project before
    // still complete.
    std::vector<std::string> zeilen;
    try {
        TextLeser datei(pfad);
        while (zeilen.size() < ProjektdateiPflichtzeilen)
            zeilen.push_back(datei.ZeileLesen());
        // A file of 105 lines keeps no basin factor: the project before must not lend it its own.
        zeilen.push_back(datei.Ende() ? std::string(FzBeckenNeu) : datei.ZeileLesen());
    } catch (const RuntimeError &) {
        return false;
    }
    ProjektDaten &d = p.projekt;
    const auto felder = Projektzeilen(d);
    // `zeilen` holds exactly 106 entries here, the 105 required ones and the last one read or
    // filled in, so each field has its line.
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const bool koordinate = i >= 9 && i <= 16; // lines 10 to 17
        *felder[i] = koordinate ? OhneFuehrendeLeerzeichen(zeilen[i]) : zeilen[i];
    }
    // The origin's code follows the text the file keeps: a code left from the project before
    // would rewrite that text on the next save.
    if (d.AuHerkunftText == AuNachFlaechenermittlung)
        d.AuHerkunft = 2;
    else if (d.AuHerkunftText == AuOhneFlaechenermittlung)
        d.AuHerkunft = 1;
    else
        d.AuHerkunft = 0;
    // The file keeps no station: a grid lookup names the statistics, as its rain command does.
    const int16_t art = RegenArtAusQuelle(d.RegenQuelle);
    // The station must be set before the rain file is checked, since the warning names it. For a
    // rain file it is the file name without its folder.
    d.DwdStationText = art == RegenArtGaussKrueger || art == RegenArtGeographisch
                           ? std::string(KostraStation)
                           : NameOhneOrdner(d.Regendatei);
    RegendateiPruefen(p);
    return true;
}

void ProjektSpeichern(Programm &p)
{
    Vorgaben &v = p.vorgaben;
    v.DateiName = p.projekt.ProjektKurzname;
    try {
        std::string name;
        {
            platform::Control &dialog = p.aktuell().control("Zusatz");
            dialog.InitDir = Startordner(p);
            dialog.FileName = v.DateiName;
            dialog.Filter = v.DateiFilter;
            dialog.DialogTitle = v.SpeichernTitel;
            dialog.ShowSave();
            name = dialog.FileName;
        }
        if (name == "        ")
            return;
        const std::string &endung = v.ProjektEndung;
        // The length test comes first, because for a name shorter than the ending the subtraction
        // would wrap round to a huge position. "Hof" is written as "Hof.vrs", while "Hof.vrs"
        // stays as it is.
        const bool hatEndung =
            name.size() >= endung.size() &&
            name.compare(name.size() - endung.size(), endung.size(), endung) == 0;
        const std::string ziel = hatEndung ? name : name + endung;
        // The extension comes after the dialog, so the dialog cannot ask about the final name.
        if (!ErsetzenErlaubt(p, ziel))
            return;
        std::vector<std::string> nichtGespeichert;
        // Returning here keeps the last project path and the settings file unchanged after a
        // failed write.
        if (!ProjektdateiSchreiben(p, ziel, nichtGespeichert)) {
            p.MsgBox("Das Projekt konnte nicht gespeichert werden.", v.StilFehler, v.TitelFehler);
            return;
        }
        // Only a file that was written is where the next dialog opens.
        v.LetzterProjektpfad = name;
        // Runs after the new project path is set, because the settings file stores it. The same
        // rain path can come back from both files; the message below shows it once.
        for (std::string &pfad : EinstellungsdateiSchreiben(p))
            nichtGespeichert.push_back(std::move(pfad));
        PfadeNichtGespeichertMelden(p, nichtGespeichert);
    } catch (const RuntimeError &) {
    }
}

bool ErsetzenErlaubt(Programm &p, const std::string &ziel)
{
    // With the error code, a failing query does not throw. A folder of that name is not asked
    // about, as there is no file to replace.
    std::error_code fehler;
    const std::filesystem::file_status status = std::filesystem::status(ziel, fehler);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return true;
    const Vorgaben &v = p.vorgaben;
    // "Nein" is the default: the Enter that closed the dialog must not replace a file as well.
    return p.MsgBox("Die Datei " + ziel + " ist schon vorhanden.\r\rSoll sie ersetzt werden?",
                    v.StilFrage + ZweiteSchaltflaecheVorgabe, v.TitelFrage) == AntwortJa;
}

// The remembered paths in `Vorgaben` are not altered; only the copies bound for the file are. A
// path that cannot be held is returned even when the write itself fails.
std::vector<std::string> EinstellungsdateiSchreiben(Programm &p)
{
    const std::filesystem::path pfad = EinstellungsdateiPfad(p);
    if (pfad.empty())
        return {};
    std::vector<std::string> zeilen = {p.vorgaben.LetzterProjektpfad, p.vorgaben.LetzterRegenpfad};
    std::vector<std::string> nichtGespeichert;
    // The previous lines, read at most once and only when needed. This has to happen before the
    // write below, which replaces them.
    std::vector<std::string> bisher;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (InWindows1252Darstellbar(zeilen[i]))
            continue;
        // The file keeps the line it had rather than point somewhere else.
        if (bisher.empty()) {
            try {
                bisher = DateiLesen(pfad);
            } catch (const RuntimeError &) {
            }
            bisher.resize(zeilen.size());
        }
        nichtGespeichert.push_back(zeilen[i]);
        zeilen[i] = bisher[i];
    }
    try {
        // A fresh account may have no documents folder yet.
        std::error_code fehler;
        // The result is not looked at: if the folder is still missing, the write that follows
        // fails and is passed over.
        std::filesystem::create_directories(pfad.parent_path(), fehler);
        DateiSchreiben(pfad, zeilen);
    } catch (const RuntimeError &) {
    }
    return nichtGespeichert;
}

void PfadeNichtGespeichertMelden(Programm &p, const std::vector<std::string> &pfade)
{
    if (pfade.empty())
        return;
    // Drops repeats but keeps the order in which the paths were reported.
    std::vector<std::string> einmal;
    for (const std::string &pfad : pfade)
        if (std::find(einmal.begin(), einmal.end(), pfad) == einmal.end())
            einmal.push_back(pfad);
    std::string text = "Diese Pfade enthalten Zeichen, die Ruvo-Dateien nicht darstellen können, "
                       "und wurden nicht gespeichert:\r";
    for (const std::string &pfad : einmal)
        text += "\r" + pfad;
    p.MsgBox(text, p.vorgaben.StilWarnung, p.vorgaben.TitelWarnung);
}

} // namespace ruvo
