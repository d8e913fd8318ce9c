/*
 * Runs the program start through ruvo::Main and checks the values it sets, the last paths it takes
 * from the settings file and the cases in which it ends without a window. The fixture registers
 * the forms and points the driver's folders at a temporary place; a test then spoils state or
 * changes a service, calls Main once and reads the outcome from the Programm, the recorded
 * messages and the desktop. Settings file and services have to be in place before that call. The
 * last test works without the fixture, so that no form is registered.
 */
#include "frame/los.h"
#include "frame/programm.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A documents folder of its own for each test, removed afterwards.
struct Ordner
{
    // The process id keeps test programs that run side by side apart, the counter the folders
    // within one process: the second folder of process 4711 is ruvo-los-4711-2.
    Ordner()
    {
        static std::atomic<int> zaehler{0};
        pfad = fs::path(testing::TempDir()) /
               ("ruvo-los-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler));
        fs::create_directories(pfad);
    }
    ~Ordner()
    {
        // With an error code remove_all does not throw for file system errors; an exception
        // leaving a destructor would end the whole test program.
        std::error_code fehler;
        fs::remove_all(pfad, fehler);
    }
    fs::path pfad;
};

class Start : public testing::Test
{
protected:
    Start()
    {
        // Without this registration Main has no start page to show and ends the program, as
        // StartOhneFormulare expects.
        ruvo::FormulareAnmelden(p);
        d.services().folders.documents = dokumente.pfad.string();
        d.services().folders.commonProgramFiles = "/daten/gemeinsam";
    }

    // Writes the bytes unchanged: binary mode keeps line ends and code page as given. The stream
    // closes on return, so the file is complete before Main reads it.
    void einstellungen(const std::string &bytes)
    {
        std::ofstream datei(dokumente.pfad / "ProjektPfad_Ruvo.ini", std::ios::binary);
        datei << bytes;
    }

    // The start page stands in the main window at its top left corner, in front.
    void erwarteStartblatt()
    {
        // An ASSERT leaves only this helper, not the calling test. It is used where going on would
        // dereference a null form or index an empty list.
        ASSERT_FALSE(d.desktop().ended());
        platform::Form *haupt = d.desktop().mainForm();
        ASSERT_NE(haupt, nullptr);
        EXPECT_TRUE(haupt->Visible());
        EXPECT_EQ(haupt->Caption(), "Ruvo   - Version 01/2018 -    Programm des Morvat");
        auto kinder = d.desktop().childrenInZOrder();
        ASSERT_EQ(kinder.size(), 1u);
        EXPECT_EQ(kinder[0]->name(), "Startblatt");
        EXPECT_EQ(d.desktop().activeChild(), kinder[0]);
        EXPECT_EQ(kinder[0]->Left(), 0);
        EXPECT_EQ(kinder[0]->Top(), 0);
    }

    Ordner dokumente;
    // The order of these members matters: p is built from the desktop of d and is destroyed before
    // it, and the folder is removed last.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Start, SetsEveryStartValueAndShowsTheStartPage)
{
    // Values from an earlier use must not survive the start.
    p.vorgaben.TitelFehler.clear();
    p.vorgaben.DauerTexte[0].clear();
    p.vorgaben.DauerMinuten[17] = 0;
    p.vorgaben.ProjektEndung.clear();
    // Each of these presets differs from the value expected below, so one that Main left alone
    // would show: AktFeld must go from 3 to 1000, RegenArtAktiv from 5 to -1.
    p.blatt.AktFeld = 3;
    p.blatt.LetztesFeld = 7;
    p.blatt.Fensterebene = 2;
    p.blatt.RegenKontext = 2;
    p.regen.RegenArt = 4;
    p.regen.RegenArtAktiv = 5;
    p.projekt.AuHerkunft = 2;
    p.projekt.Regendatei = "alt.str";
    p.projekt.SchachtartText = "Schacht Typ B";

    ruvo::Main(p);

    const auto &v = p.vorgaben;
    EXPECT_EQ(v.TitelFehler, "Fehler");
    EXPECT_EQ(v.TitelWarnung, "Warnung");
    EXPECT_EQ(v.TitelFrage, "Frage");
    EXPECT_EQ(v.TitelHinweis, "Hinweis");
    EXPECT_EQ(v.StilFehler, 16);
    EXPECT_EQ(v.StilWarnung, 48);
    EXPECT_EQ(v.StilFrage, 36);
    EXPECT_EQ(v.ProjektEndung, ".vrs");
    EXPECT_EQ(v.VersionText, "Version 01/2018");
    EXPECT_EQ(v.WiederkehrzeitMin, 0.5f);
    EXPECT_EQ(v.WiederkehrzeitMax, 100.0f);
    EXPECT_EQ(v.DatenGeaendert, 0);
    // Minutes and texts belong together by index: entry 9 is 180 and "  3h". Both lists end with a
    // blank entry at index 18, 0 and the empty text. The leading blanks are part of the texts.
    std::array<int16_t, 19> minuten = {5,   10,  15,  20,  30,   45,   60,   90,   120, 180,
                                       240, 360, 540, 720, 1080, 1440, 2880, 4320, 0};
    EXPECT_EQ(v.DauerMinuten, minuten);
    std::array<std::string, 19> texte = {
        "    5'", "  10'", "  15'", "  20'", "  30'", "  45'", "  60'", "  90'", "  2h", "  3h",
        "  4h",   "  6h",  "  9h",  " 12h",  " 18h",  " 24h",  " 48h",  " 72h",  ""};
    EXPECT_EQ(v.DauerTexte, texte);
    // Blue is the highest of the three colour bytes here, so 0x00FF0000 is blue and not red.
    EXPECT_EQ(v.FarbeBlau, 0x00FF0000u);
    EXPECT_EQ(v.FarbeWeiss, 0x00FFFFFFu);
    EXPECT_EQ(v.FarbeSchwarz, 0x00000000u);
    EXPECT_EQ(v.FarbeGrau, 0x00C0C0C0u);
    // The folder in front comes from commonProgramFiles, which the fixture sets to
    // /daten/gemeinsam.
    EXPECT_EQ(v.RasterRegionalMt, "/daten/gemeinsam/Qen/R2010mt.Vmk");
    EXPECT_EQ(v.RasterRegionalGt, "/daten/gemeinsam/Qen/R2010gt.Vmk");
    EXPECT_EQ(v.RasterBundMt, "/daten/gemeinsam/Qen/R2010mt.BRD");
    EXPECT_EQ(v.RasterBundGt, "/daten/gemeinsam/Qen/R2010gt.BRD");
    EXPECT_EQ(v.ParameterDateiU, "/daten/gemeinsam/Qen/para2010.uuu");
    EXPECT_EQ(v.ParameterDateiW, "/daten/gemeinsam/Qen/para2010.www");

    EXPECT_EQ(p.blatt.AktFeld, 1000);
    EXPECT_EQ(p.blatt.LetztesFeld, 0);
    EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    EXPECT_EQ(p.blatt.Fensterebene, 0);
    EXPECT_EQ(p.blatt.RegenKontext, 0);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Startblatt");
    EXPECT_EQ(p.regen.RegenArt, 0);
    EXPECT_EQ(p.regen.RegenArtAktiv, -1);
    EXPECT_EQ(p.projekt.AuHerkunft, 0);
    EXPECT_EQ(p.projekt.Regendatei, "");
    EXPECT_EQ(p.projekt.SchachtartText, "Schacht Typ A");
    EXPECT_EQ(p.projekt.BeckenartText, "Ja, Beckensohle ist 100 % durchlässig");

    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
    erwarteStartblatt();
}

// One content of the settings file and the two paths the start must take from it.
struct Einstellungsfall
{
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *name;
    std::optional<std::string> inhalt; // none: no file
    std::string projektpfad, regenpfad;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const Einstellungsfall &fall, std::ostream *out)
{
    *out << fall.name;
}

// Start already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Einstellungen : public Start, public testing::WithParamInterface<Einstellungsfall>
{
};

TEST_P(Einstellungen, GiveTheLastPathsAndNeverStopTheStart)
{
    const auto &fall = GetParam();
    // No value leaves the file out, while an empty text creates an empty file; these are two
    // separate cases.
    if (fall.inhalt)
        einstellungen(*fall.inhalt);
    // Old paths are preset so that a missing or short file is seen to empty them, not merely to
    // leave them alone.
    p.vorgaben.LetzterProjektpfad = "von vorher";
    p.vorgaben.LetzterRegenpfad = "von vorher";

    ruvo::Main(p);

    EXPECT_EQ(p.vorgaben.LetzterProjektpfad, fall.projektpfad);
    EXPECT_EQ(p.vorgaben.LetzterRegenpfad, fall.regenpfad);
    erwarteStartblatt();
}

// The first line gives the project path, the second the rain path; a third is ignored and a
// missing one gives an empty path. In the byte escape \xE4 the following n ends the number; a
// digit or a letter from a to f there would be drawn into it.
INSTANTIATE_TEST_SUITE_P(
    Datei, Einstellungen,
    testing::Values(Einstellungsfall{"fehlt", std::nullopt, "", ""},
                    // Windows-1252 on disk: "ä" is one byte.
                    Einstellungsfall{"zweiZeilen",
                                     "/home/anna/Pl\xE4ne/a.vrs\r\n/home/anna/Regen/b.str\r\n",
                                     "/home/anna/Pläne/a.vrs", "/home/anna/Regen/b.str"},
                    Einstellungsfall{"dreiZeilen", "a.vrs\r\nb.str\r\nc\r\n", "a.vrs", "b.str"},
                    Einstellungsfall{"leereErsteZeile", "\r\nb.str\r\n", "", "b.str"},
                    Einstellungsfall{"eineZeile", "a.vrs\r\n", "a.vrs", ""},
                    Einstellungsfall{"leer", "", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Start, ASettingsPathThatIsNoReadableFileGivesEmptyPaths)
{
    // A folder under the file's name exists but cannot be read as a file, which is a different
    // failure from the missing file above.
    fs::create_directory(dokumente.pfad / "ProjektPfad_Ruvo.ini");
    ruvo::Main(p);
    EXPECT_EQ(p.vorgaben.LetzterProjektpfad, "");
    EXPECT_EQ(p.vorgaben.LetzterRegenpfad, "");
    erwarteStartblatt();
}

class Dezimaltrenner : public Start, public testing::WithParamInterface<char>
{
};

TEST_P(Dezimaltrenner, OtherThanACommaEndsTheProgramWithoutAWindow)
{
    // The fixture has prepared everything else for a successful start, so the separator alone
    // decides. The empty AktuellesFormular below shows that Main stops before it names a start
    // page.
    d.services().regional.separator = GetParam();
    ruvo::Main(p);

    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(
        d.messages()[0].prompt,
        "Das Dezimaltrennzeichen ist auf Punkt eingestellt. Bitte stellen Sie auf Komma um!!");
    EXPECT_EQ(d.messages()[0].title, "");
    EXPECT_EQ(d.messages()[0].style, 0);
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_TRUE(d.desktop().loadedForms().empty());
    EXPECT_EQ(p.blatt.AktuellesFormular, "");
}

INSTANTIATE_TEST_SUITE_P(Start, Dezimaltrenner, testing::Values('.', ';'));

// Unlike the wrong separator, a failing step gives no message; the program just ends.
TEST(StartOhneFormulare, AFailingStepEndsTheStartQuietlyWithoutAWindow)
{
    support::Driver d;
    ruvo::Programm p(d.desktop()); // the start page cannot be made
    d.services().folders.documents = "/gibt/es/nicht";
    ruvo::Main(p);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_EQ(d.desktop().mainForm(), nullptr);
}

} // namespace
