/*
 * Checks how a project is opened and saved through the file dialogs, down to the bytes on disk and
 * the messages shown. A test sets fields of the shared program state, queues the user's answers in
 * the driver, then calls the open or save routine. Afterwards it compares the state, the recorded
 * messages and dialog requests, and the written files. Saving also touches a small settings file
 * with the last project path and the last rain path, so many tests look at both files. Answers
 * have to be queued before the call that uses them, and messages pile up until they are cleared.
 */
#include "common/textdatei.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "frame/projektdatei.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Feldnamen = fs::path(RUVO_FIXTURES) / "projekt" / "feldnamen.vrs";

const std::string FehlendeRegendatei =
    "Die für dieses Projekt benötigte Regendatei \r\rStation.str\r\rbefindet sich nicht im "
    "Verzeichnis \r\rC:\\Regen\\\r\rVorsicht! Erst diese bzw. eine neue Regendatei auswählen!!!!";

// Binary mode keeps CR LF and single-byte umlauts as they lie on disk, so that comparisons are
// exact. A file that cannot be opened gives an empty string, the same as an empty file; where the
// difference matters, the tests ask the file system.
std::string Bytes(const fs::path &pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are on disk before the code under test reads them.
void Schreiben(const fs::path &pfad, const std::string &bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// The project form is the current form, with the project dialogs' texts; documents and the
// files of a test lie in a folder of its own.
class Projektdatei : public testing::Test
{
protected:
    Projektdatei()
    {
        // The process id keeps test processes running side by side apart, the counter the tests
        // within one process.
        static std::atomic<int> zaehler{0};
        ordner = fs::path(testing::TempDir()) /
                 ("ruvo-projekt-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler));
        fs::create_directories(ordner / "Dokumente");
        d.services().folders.documents = (ordner / "Dokumente").string();
        // Main is not run for this program, so no settings file is read at the start, and the
        // current form and the dialog texts have to be set by hand.
        ruvo::FormulareAnmelden(p);
        p.blatt.AktuellesFormular = "Versickerung";
        auto &v = p.vorgaben;
        v.DateiMuster = "*.vrs";
        v.DateiFilter = "Versickerungen|*.vrs";
        v.OeffnenTitel = "Übersicht gespeicherter  Versickerungen";
        v.SpeichernTitel = "Speichern der Versickerungen";
    }
    // The error code overload keeps a failed removal from throwing out of a destructor, which
    // would end the whole test run.
    ~Projektdatei() override
    {
        std::error_code fehler;
        fs::remove_all(ordner, fehler);
    }

    // The choice is queued first because the dialog takes it during the call. The result is the
    // program's own flag, which goes back to 0 when an opening is cancelled or refused, so a value
    // left by an earlier opening does not count.
    bool oeffnen(const fs::path &datei)
    {
        d.chooseFile(datei.string());
        ruvo::ProjektOeffnen(p);
        return p.vorgaben.ProjektGeladen == 1;
    }
    // If the final file exists already, the program asks before replacing it; a caller that
    // expects this has to queue the answer first or remove the file.
    void speichern(const fs::path &datei)
    {
        d.chooseFile(datei.string());
        ruvo::ProjektSpeichern(p);
    }
    // Two lines, each ended by CR LF: the last project path, then the last rain path.
    fs::path einstellungen() const { return ordner / "Dokumente" / "ProjektPfad_Ruvo.ini"; }

    // The driver has to be declared before the program, which is constructed from its desktop and
    // is destroyed before it.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
    fs::path ordner;
};

TEST_F(Projektdatei, RoundTripPutsEveryOneOfThe106LinesInItsPlace)
{
    // Values from before the opening: the first two must give way to the file's lines, while the
    // origin's code and the last rain path have no line in a project file and must survive.
    auto &pd = p.projekt;
    pd.Projektbemerkung = "wird leer";
    pd.FzBecken = "1,15";
    pd.AuHerkunft = 2;
    p.vorgaben.LetzterRegenpfad = "/regen/letzte.str";

    ASSERT_TRUE(oeffnen(Feldnamen));

    // Each line of the fixture names its field, except where it tests something else.
#define FELD(name) EXPECT_EQ(pd.name, #name)
    // The macro turns the field's name into the expected text, so two lines read in exchanged
    // order fail at both fields and name them.
    FELD(Projektname);
    FELD(Projektdatum);
    EXPECT_EQ(pd.Projektbemerkung, ""); // an empty line
    FELD(AuText);
    FELD(GrundwasserabstandText);
    FELD(KfText);
    EXPECT_EQ(pd.AuHerkunftText, "nach Flächenermittlung"); // Windows-1252
    EXPECT_EQ(pd.RegenQuelle, "aus Datei");
    EXPECT_EQ(pd.Regendatei, "C:\\Regen\\Station.str"); // written on the old platform
    EXPECT_EQ(pd.DwdStationText, "Station.str");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(pd.GKKoordinatenText[i], "GKKoordinatenText" + std::to_string(i));
    for (int i = 0; i < 6; ++i) // lines 10 and 17 lose their leading blanks
        EXPECT_EQ(pd.GeoKoordinatenText[i], "GeoKoordinatenText" + std::to_string(i));
    EXPECT_EQ(pd.RaeumlichInterpoliert, " RaeumlichInterpoliert"); // line 18 keeps its blank
    FELD(RasterHorizontal);
    FELD(RasterVertikal);
    FELD(MittelpunktOstWest);
    FELD(MittelpunktNordSued);
    // Joining the four columns of a row checks 40 lines at once; since each text carries its
    // column and row number, a value from another row or column shows up.
    for (int r = 0; r < 10; ++r) {
        const std::string n = std::to_string(r);
        EXPECT_EQ(
            pd.FlaechenName[r] + pd.FlaechenBefestigung[r] + pd.FlaechenAE[r] + pd.FlaechenPsi[r],
            "FlaechenName" + n + "FlaechenBefestigung" + n + "FlaechenAE" + n + "FlaechenPsi" + n);
    }
    FELD(HaeufigkeitFlaecheText);
    FELD(RegendauerFlaecheText);
    FELD(SickerflaecheMuldeText);
    FELD(EntleerungszeitMaxMuldeText);
    FELD(FzMulde);
    FELD(HaeufigkeitMuldeText);
    FELD(BreiteRigoleText);
    FELD(HoeheRigoleText);
    FELD(SpeicherkoeffizientRigoleText);
    FELD(RohrInnendurchmesserRigoleText);
    FELD(RohrAussendurchmesserRigoleText);
    FELD(FzRigole);
    FELD(HaeufigkeitRigoleText);
    FELD(RohrAnzahlRigoleText);
    FELD(SickerflaecheRigMulText);
    FELD(BreiteRigMulText);
    FELD(HoeheRigMulText);
    FELD(SpeicherkoeffizientRigMulText);
    FELD(KfMuldeRigMulText);
    FELD(FzRigMul);
    FELD(RohrInnendurchmesserRigMulText);
    FELD(RohrAussendurchmesserRigMulText);
    FELD(DrosselabflussRigMulText);
    FELD(EntleerungszeitMaxRigMulText);
    FELD(HaeufigkeitMuldeRigMulText);
    FELD(HaeufigkeitRigoleRigMulText);
    FELD(ReserveRigMulText);
    FELD(RohrAnzahlRigMulText);
    FELD(SchachtartText);
    FELD(InnendurchmesserSchachtText);
    FELD(AussendurchmesserSchachtText);
    FELD(ZulaufsohleText);
    FELD(FilterschichtText);
    FELD(SandschichtText);
    FELD(KfFilterText);
    FELD(FzSchacht);
    FELD(HaeufigkeitSchachtText);
    EXPECT_EQ(pd.BeckenartText, "Nein, Beckensohle ist 20 % durchlässig");
    FELD(EntleerungszeitMaxBeckenText);
    FELD(SohlenlaengeBeckenText);
    FELD(SohlenbreiteBeckenText);
    FELD(BoeschungBeckenText);
    FELD(HaeufigkeitBeckenText);
    FELD(FzBecken);
#undef FELD
    // Not in the file; the origin's code follows the text of line 7.
    EXPECT_EQ(pd.AuHerkunft, 2);

    EXPECT_EQ(pd.ProjektDatei, Feldnamen.string());
    EXPECT_EQ(pd.ProjektKurzname, "feldnamen");
    // The missing rain file gives a note without title or icon, and the project still counts as
    // loaded.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, FehlendeRegendatei);
    EXPECT_EQ(d.messages()[0].style, 0);
    EXPECT_EQ(d.messages()[0].title, "");
    EXPECT_FALSE(fs::exists(einstellungen())); // opening writes no settings

    // The name is given without an extension and no such file exists yet, so the save goes through
    // without a question and writes kopie.vrs.
    speichern(ordner / "kopie");

    std::string erwartet = Bytes(Feldnamen);
    for (const char *blanks : {"\r\n GKKoordinatenText0", "\r\n  GeoKoordinatenText5"}) {
        const std::size_t stelle = erwartet.find(blanks);
        ASSERT_NE(stelle, std::string::npos);
        // Position + 2 skips the CR LF, and the count is the number of blanks after it: for the
        // first pattern the text starts at index 3, so 3 - 2 = 1 blank goes, for the second 4 - 2
        // = 2.
        erwartet.erase(stelle + 2, std::string(blanks).find_first_not_of(" \r\n") - 2);
    }
    EXPECT_EQ(Bytes(ordner / "kopie.vrs"), erwartet);
    // The settings hold the path as the dialog returned it, without the appended extension.
    EXPECT_EQ(Bytes(einstellungen()), (ordner / "kopie").string() + "\r\n/regen/letzte.str\r\n");

    const auto &aufrufe = d.services().files.calls;
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_FALSE(aufrufe[0].save);
    // With no project path remembered yet, the dialog starts in the documents folder.
    EXPECT_EQ(aufrufe[0].request.initDir, (ordner / "Dokumente").string());
    EXPECT_EQ(aufrufe[0].request.fileName, "*.vrs");
    EXPECT_EQ(aufrufe[0].request.filter, "Versickerungen|*.vrs");
    EXPECT_EQ(aufrufe[0].request.title, "Übersicht gespeicherter  Versickerungen");
    EXPECT_TRUE(aufrufe[1].save);
    EXPECT_EQ(aufrufe[1].request.initDir, Feldnamen.string()); // the path opened last
    EXPECT_EQ(aufrufe[1].request.fileName, "feldnamen");
    EXPECT_EQ(aufrufe[1].request.title, "Speichern der Versickerungen");

    // The next start finds both paths.
    support::Driver d2;
    // The second program shares nothing with the first but the documents folder, so the paths it
    // finds can come only from the settings file.
    d2.services().folders.documents = d.services().folders.documents;
    ruvo::Programm p2{d2.desktop()};
    ruvo::FormulareAnmelden(p2);
    ruvo::Main(p2);
    EXPECT_EQ(p2.vorgaben.LetzterProjektpfad, (ordner / "kopie").string());
    EXPECT_EQ(p2.vorgaben.LetzterRegenpfad, "/regen/letzte.str");
}

// The basin's surcharge factor goes with its project: line 106 as typed. A file of an older copy
// of the program ends after line 105 and opens with the factor of a new project, not with the one
// of the project open before; lines after 106 are passed over as older copies pass over 106.
TEST_F(Projektdatei, TheBasinFactorIsLine106AndAFileWithoutItOpensWithANewProjectsFactor)
{
    auto &pd = p.projekt;
    pd.Projektname = "Becken Nord";
    pd.HaeufigkeitBeckenText = "0,2";
    pd.FzBecken = "1,10";
    speichern(ordner / "becken.vrs");
    std::vector<std::string> zeilen = ruvo::DateiLesen(ordner / "becken.vrs");
    ASSERT_EQ(zeilen.size(), 106u);
    EXPECT_EQ(zeilen[104], "0,2");
    EXPECT_EQ(zeilen[105], "1,10");

    // From the same lines come a file of 105 lines, one of 107 and, by adding a bare line end to
    // the first, one of 106 whose last line is empty.
    zeilen.pop_back();
    ruvo::DateiSchreiben(ordner / "alt.vrs", zeilen);
    zeilen.push_back("1,15");
    zeilen.push_back("ein Nachfolger");
    ruvo::DateiSchreiben(ordner / "neuer.vrs", zeilen);
    Schreiben(ordner / "leer.vrs", Bytes(ordner / "alt.vrs") + "\r\n");

    struct
    {
        const char *datei;
        const char *fz; // after opening, with "1,15" of the project before
    } const faelle[] = {
        {"becken.vrs", "1,10"},
        {"alt.vrs", "1,2"},
        {"neuer.vrs", "1,15"},
        {"leer.vrs", ""}, // an empty line 106 is an empty factor, as typed
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        // The factor of the project open before: for the file of 105 lines it must turn into 1,2
        // and not stay.
        pd.FzBecken = "1,15";
        pd.HaeufigkeitBeckenText.clear();
        ASSERT_TRUE(oeffnen(ordner / f.datei));
        EXPECT_EQ(pd.FzBecken, f.fz);
        EXPECT_EQ(pd.Projektname + "|" + pd.HaeufigkeitBeckenText, "Becken Nord|0,2");
    }
    EXPECT_TRUE(d.messages().empty());

    // Saved again, the file of the older copy gains its line 106.
    ASSERT_TRUE(oeffnen(ordner / "alt.vrs"));
    speichern(ordner / "wieder.vrs");
    EXPECT_EQ(ruvo::DateiLesen(ordner / "wieder.vrs").back(), "1,2");
}

TEST_F(Projektdatei, OpeningTakesOnlyAProjectFileAndAFileThatIsNoneChangesNothing)
{
    const std::string projekt = Bytes(Feldnamen);
    const std::string ohneLetzteZeile = projekt.substr(0, projekt.rfind("HaeufigkeitBeckenText"));
    struct
    {
        const char *datei;
        const std::string *inhalt; // nullptr: no such file
        bool geladen;
        // The file name up to its first dot, so Hof.Nord.vrs gives Hof; empty when the file is not
        // loaded.
        const char *kurzname;
        bool meldung; // "Das ist keine Ruvo-Datei."
    } const faelle[] = {
        {"Hof.VRS", &projekt, true, "Hof", false},
        {"Hof.Nord.vrs", &projekt, true, "Hof", false},
        {"Hof.vrs_alt", &projekt, true, "Hof", false}, // begins with ".vrs"
        {"Hof.Vrs", &projekt, false, "", true},
        {"Hof.txt", &projekt, false, "", true},
        {"Hof", &projekt, false, "", false}, // no "." at all: nothing happens
        {"Kurz.vrs", &ohneLetzteZeile, false, "", true},
        {"Fehlt.vrs", nullptr, false, "", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        const fs::path datei = ordner / f.datei;
        if (f.inhalt)
            Schreiben(datei, *f.inhalt);
        auto &pd = p.projekt;
        pd.Projektname = "Altes Projekt";
        pd.FlaechenName[0] = "Dach";
        pd.HaeufigkeitBeckenText = "0,2";
        pd.ProjektDatei = "/alt.vrs";
        d.clearMessages();

        EXPECT_EQ(oeffnen(datei), f.geladen);

        // Short name and last path change even when the file is refused; the project's data and
        // its own file path do not.
        EXPECT_EQ(pd.ProjektKurzname, f.kurzname);
        EXPECT_EQ(p.vorgaben.LetzterProjektpfad, datei.string());
        EXPECT_EQ(p.vorgaben.DateiName, datei.string());
        if (f.geladen) {
            EXPECT_EQ(pd.Projektname + pd.FlaechenName[0] + pd.HaeufigkeitBeckenText,
                      "ProjektnameFlaechenName0HaeufigkeitBeckenText");
            EXPECT_EQ(pd.ProjektDatei, datei.string());
        } else {
            EXPECT_EQ(pd.Projektname + pd.FlaechenName[0] + pd.HaeufigkeitBeckenText,
                      "Altes ProjektDach0,2");
            EXPECT_EQ(pd.ProjektDatei, "/alt.vrs");
        }
        const bool keineRuvoDatei =
            !d.messages().empty() && d.messages()[0].prompt == "Das ist keine Ruvo-Datei.";
        EXPECT_EQ(keineRuvoDatei, f.meldung);
        if (f.meldung) {
            EXPECT_EQ(d.messages()[0].title, "Fehler");
            EXPECT_EQ(d.messages()[0].style, 16);
        }
        // A loaded project also brings one message, because the fixture names a rain file that
        // does not exist. The name without a dot brings none.
        EXPECT_EQ(d.messages().size(), f.geladen || f.meldung ? 1u : 0u); // the rain file's note
    }
}

TEST_F(Projektdatei, CancelledOpenLeavesNothingLoadedAndTheNextSaveOffersNoName)
{
    p.projekt.ProjektKurzname = "alt";
    p.projekt.Projektname = "Bleibt";
    // Starts at 1 so that the 0 expected below proves that a cancelled opening resets the flag.
    p.vorgaben.ProjektGeladen = 1;
    d.cancelFile();
    ruvo::ProjektOeffnen(p);
    EXPECT_EQ(p.vorgaben.ProjektGeladen, 0);
    // The data stay but the short name is gone, and the save dialog takes its suggested name from
    // there.
    EXPECT_EQ(p.projekt.ProjektKurzname, "");
    EXPECT_EQ(p.projekt.Projektname, "Bleibt");
    EXPECT_TRUE(d.messages().empty());

    // The first cancellation was used up by the opening; the save dialog needs its own.
    d.cancelFile();
    ruvo::ProjektSpeichern(p);
    EXPECT_EQ(d.services().files.calls.back().request.fileName, "");
    EXPECT_TRUE(fs::is_empty(ordner / "Dokumente")); // no settings file
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Projektdatei, OnlyARainFileOfAtLeastTwoCharactersThatIsMissingGivesTheNote)
{
    Schreiben(ordner / "da.str", "Station\r\n");
    for (const std::string &regendatei :
         {std::string(), std::string("x"), (ordner / "da.str").string()}) {
        SCOPED_TRACE(regendatei);
        p.projekt.Regendatei = regendatei;
        fs::remove(ordner / "regen.vrs"); // no question about replacing it
        speichern(ordner / "regen.vrs");
        // Another value in memory, so that the comparison after opening sees what the file holds.
        p.projekt.Regendatei = "anders";
        d.clearMessages();
        ASSERT_TRUE(oeffnen(ordner / "regen.vrs"));
        EXPECT_EQ(p.projekt.Regendatei, regendatei);
        EXPECT_TRUE(d.messages().empty());
    }
}

TEST_F(Projektdatei, SavingAppendsTheExtensionAndAFailedWriteIsReportedAndKeepsTheSettings)
{
    // The answer "ordner" becomes ordner.vrs, which is this folder, so the write must fail.
    fs::create_directories(ordner / "ordner.vrs");
    struct
    {
        // The extension is appended unless the answer ends in lower-case .vrs, so c.VRS becomes
        // c.VRS.vrs. An answer of blanks alone counts as a cancelled dialog, without a message.
        std::string antwort;
        std::string geschrieben; // empty: nothing written
        bool meldung;            // "Das Projekt konnte nicht gespeichert werden."
    } const faelle[] = {
        {(ordner / "a").string(), (ordner / "a.vrs").string(), false},
        {(ordner / "b.vrs").string(), (ordner / "b.vrs").string(), false},
        {(ordner / "c.VRS").string(), (ordner / "c.VRS.vrs").string(), false},
        {"        ", "", false},
        {(ordner / "fehlt" / "d").string(), "", true},
        {(ordner / "ordner").string(), "", true}, // the target is a folder
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.antwort);
        // Set anew in each round, because a successful save overwrites it and the failing rounds
        // must find it unchanged.
        Schreiben(einstellungen(), "alt\r\n\r\n");
        d.clearMessages();
        p.vorgaben.LetzterProjektpfad = "alt";
        p.projekt.Projektname = "Hof";
        speichern(f.antwort);
        if (!f.geschrieben.empty()) {
            EXPECT_EQ(Bytes(f.geschrieben).substr(0, 5), "Hof\r\n");
            EXPECT_EQ(Bytes(einstellungen()), f.antwort + "\r\n\r\n");
            EXPECT_EQ(p.vorgaben.LetzterProjektpfad, f.antwort);
        } else {
            // The next dialog opens where the last written file is, not at one never written.
            EXPECT_EQ(Bytes(einstellungen()), "alt\r\n\r\n");
            EXPECT_EQ(p.vorgaben.LetzterProjektpfad, "alt");
        }
        ASSERT_EQ(d.messages().size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(d.messages()[0].prompt, "Das Projekt konnte nicht gespeichert werden.");
            EXPECT_EQ(d.messages()[0].title, "Fehler");
            EXPECT_EQ(d.messages()[0].style, 16);
        }
    }
    // A failed save must not leave a temporary file beside its target, nor put a file in the
    // folder's place.
    EXPECT_FALSE(fs::exists(ordner / "ordner.vrs.tmp"));
    EXPECT_TRUE(fs::is_directory(ordner / "ordner.vrs"));
}

TEST_F(Projektdatei, SavingAsksBeforeItReplacesTheFinalFile)
{
    Schreiben(ordner / "schule.vrs", "Schule\r\n");
    struct
    {
        const char *antwort; // what the dialog returns
        const char *ziel;
        // 7 stands for No and 6 for Yes, as the message box returns them.
        int frage; // 0: no question, else the user's answer
        bool ersetzt;
    } const faelle[] = {
        // ".vrs" comes after the dialog: the question is the program's.
        {"schule", "schule.vrs", 7, false},
        {"schule.vrs", "schule.vrs", 7, false},
        {"schule", "schule.vrs", 6, true},
        {"neu", "neu.vrs", 0, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.antwort);
        // Written again in each round, since the round answered with Yes replaces it.
        Schreiben(ordner / "schule.vrs", "Schule\r\n");
        std::error_code fehler;
        fs::remove(ordner / "neu.vrs", fehler);
        Schreiben(einstellungen(), "alt\r\n\r\n");
        p.vorgaben.LetzterProjektpfad = "alt";
        p.projekt.Projektname = "Hof";
        d.clearMessages();
        if (f.frage)
            d.answer(f.frage);
        speichern(ordner / f.antwort);

        const fs::path ziel = ordner / f.ziel;
        if (f.frage) {
            ASSERT_EQ(d.messages().size(), 1u);
            // The question names the final path with its extension, even where the dialog returned
            // "schule", so the user sees which file would be lost.
            EXPECT_EQ(d.messages()[0].prompt,
                      "Die Datei " + ziel.string() +
                          " ist schon vorhanden.\r\rSoll sie ersetzt werden?");
            EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
            EXPECT_EQ(d.messages()[0].title, "Frage");
        } else {
            EXPECT_TRUE(d.messages().empty());
        }
        if (f.ersetzt) {
            EXPECT_EQ(Bytes(ziel).substr(0, 5), "Hof\r\n");
            // The file is written at the final path, but the dialog's answer is what is
            // remembered.
            EXPECT_EQ(Bytes(einstellungen()), (ordner / f.antwort).string() + "\r\n\r\n");
            EXPECT_EQ(p.vorgaben.LetzterProjektpfad, (ordner / f.antwort).string());
        } else { // as if the dialog had been cancelled
            EXPECT_EQ(Bytes(ziel), "Schule\r\n");
            EXPECT_EQ(Bytes(einstellungen()), "alt\r\n\r\n");
            EXPECT_EQ(p.vorgaben.LetzterProjektpfad, "alt");
        }
    }
}

TEST_F(Projektdatei, AReadOnlyProjectFileIsNotReplacedAndALinkStays)
{
    // By the permission bits, also when the tests run as the superuser.
    Schreiben(ordner / "alt.vrs", "Schule\r\n");
    // No write permission for anyone: even after a Yes to the replace question the save must fail,
    // leaving content, permission bits and settings as they were.
    fs::permissions(ordner / "alt.vrs", fs::perms::owner_read | fs::perms::group_read);
    Schreiben(einstellungen(), "vorher\r\n\r\n");
    p.vorgaben.LetzterProjektpfad = "vorher";
    p.projekt.Projektname = "Hof";
    d.answerYes(); // replace it
    speichern(ordner / "alt.vrs");
    // Two messages: the replace question, then the failure.
    ASSERT_EQ(d.messageTexts().size(), 2u);
    EXPECT_EQ(d.messageTexts()[1], "Das Projekt konnte nicht gespeichert werden.");
    EXPECT_EQ(Bytes(ordner / "alt.vrs"), "Schule\r\n");
    EXPECT_EQ(fs::status(ordner / "alt.vrs").permissions(),
              fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Bytes(einstellungen()), "vorher\r\n\r\n");
    EXPECT_EQ(p.vorgaben.LetzterProjektpfad, "vorher");

    // Saved through a link into another folder: the linked file is written and the link stays.
    fs::create_directories(ordner / "projekte");
    Schreiben(ordner / "projekte" / "hof.vrs", "alt\r\n");
    fs::create_symlink(ordner / "projekte" / "hof.vrs", ordner / "verweis.vrs");
    d.clearMessages();
    d.answerYes();
    speichern(ordner / "verweis.vrs");
    ASSERT_EQ(d.messageTexts().size(), 1u); // the replace question only
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis.vrs"));
    EXPECT_EQ(Bytes(ordner / "projekte" / "hof.vrs").substr(0, 5), "Hof\r\n");
    // The remembered path is the link the user chose, not the file it leads to.
    EXPECT_EQ(p.vorgaben.LetzterProjektpfad, (ordner / "verweis.vrs").string());

    // A read-only settings file stays as it is; the project is saved all the same.
    const std::string gemerkt = (ordner / "verweis.vrs").string() + "\r\n\r\n";
    // Makes sure of the starting content, so that the last comparison shows that the read-only
    // file was left alone.
    ASSERT_EQ(Bytes(einstellungen()), gemerkt);
    fs::permissions(einstellungen(), fs::perms::owner_read);
    d.clearMessages();
    // No replace question is due for a new name, and the settings file that cannot be written is
    // passed over without a message.
    speichern(ordner / "neu");
    EXPECT_TRUE(d.messageTexts().empty());
    EXPECT_EQ(Bytes(ordner / "neu.vrs").substr(0, 5), "Hof\r\n");
    EXPECT_EQ(Bytes(einstellungen()), gemerkt);
}

TEST_F(Projektdatei, APathTheCodePageCannotHoldIsToldAndNotWrittenAsAnotherPath)
{
    // The letter ł does not exist in Windows-1252, the code page of the project files.
    const fs::path polnisch = ordner / "Paweł";
    fs::create_directories(polnisch);
    Schreiben(einstellungen(), "alt.vrs\r\nalt.str\r\n");
    p.projekt.Regendatei = (polnisch / "regen.str").string();
    // The same path is now both the project's rain file and the last rain path; the warning below
    // still lists it once.
    p.vorgaben.LetzterRegenpfad = p.projekt.Regendatei;

    speichern(polnisch / "hof");

    // The project is saved, without the rain file; the settings file keeps both its lines.
    ASSERT_TRUE(fs::exists(polnisch / "hof.vrs"));
    const std::vector<std::string> zeilen = ruvo::DateiLesen(polnisch / "hof.vrs");
    ASSERT_EQ(zeilen.size(), 106u);
    EXPECT_EQ(zeilen[8], "");
    EXPECT_EQ(Bytes(einstellungen()), "alt.vrs\r\nalt.str\r\n");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Diese Pfade enthalten Zeichen, die Ruvo-Dateien nicht darstellen können, und "
              "wurden nicht gespeichert:\r\r" +
                  p.projekt.Regendatei + "\r" + (polnisch / "hof").string());
    EXPECT_EQ(d.messages()[0].style, 48);
    EXPECT_EQ(d.messages()[0].title, "Warnung");
    // In memory the paths stay as chosen, for this run.
    EXPECT_EQ(p.vorgaben.LetzterProjektpfad, (polnisch / "hof").string());

    // A path it can hold is written; the other line keeps the file's.
    d.clearMessages();
    speichern(ordner / "hof");
    EXPECT_EQ(Bytes(einstellungen()), (ordner / "hof").string() + "\r\nalt.str\r\n");
    // The project path can be written now, but the rain path in memory still cannot, so the
    // warning comes again.
    ASSERT_EQ(d.messages().size(), 1u);
}

TEST_F(Projektdatei, TheFirstSaveMakesAMissingDocumentsFolder)
{
    // Two levels are missing, and both have to be made for the settings file. A missing folder for
    // the project file itself is not made; there the save fails.
    const fs::path dokumente = ordner / "neu" / "Documents";
    d.services().folders.documents = dokumente.string();
    speichern(ordner / "hof");
    EXPECT_EQ(Bytes(dokumente / "ProjektPfad_Ruvo.ini"), (ordner / "hof").string() + "\r\n\r\n");
}

} // namespace
