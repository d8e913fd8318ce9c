// Files that are no files of ours by their kind or size, given to each of the program's four
// readers as a user would: each must end at once and show what it shows for a file that cannot
// be read (a FIFO, a folder) or for a file too short (a huge file), never read it whole nor wait.
#include "common/textdatei.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "rain/regendatei.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Projektvorlage = fs::path(RUVO_FIXTURES) / "projekt" / "feldnamen.vrs";
const fs::path Regenvorlage = fs::path(RUVO_FIXTURES) / "regen" / "dornalt_b.str";

std::string Bytes(const fs::path &pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreiben(const fs::path &pfad, const std::string &bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// The program as the user starts it, with a documents folder of the test's.
struct Lauf
{
    explicit Lauf(const fs::path &dokumente)
    {
        d.services().folders.documents = dokumente.string();
        d.services().folders.commonProgramFiles = RUVO_DATA;
        ruvo::FormulareAnmelden(p);
        ruvo::Main(p);
    }

    // What the user saw, and what the reader left, in one text to compare.
    std::string meldungen() const
    {
        std::string text;
        for (const auto &m : d.messages())
            text += "[" + m.title + "|" + std::to_string(m.style) + "] " + m.prompt + "\n";
        return text;
    }

    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

enum class Art { Fifo, Ordner, Riesig, ZuGross };

struct Leser
{
    const char *name;
    const char *datei;  // the name the odd file gets
    std::string inhalt; // what a readable file of that name would hold
    std::function<std::string(const fs::path &dokumente, const fs::path &datei)> lesen;
};

class Dateiarten : public testing::Test
{
protected:
    Dateiarten()
    {
        static std::atomic<int> zaehler{0};
        ordner = fs::path(testing::TempDir()) /
                 ("ruvo-dateiarten-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler));
        fs::create_directories(ordner / "Dokumente");
    }
    ~Dateiarten() override
    {
        std::error_code fehler;
        fs::remove_all(ordner, fehler);
    }

    fs::path dokumente() const { return ordner / "Dokumente"; }

    // The odd file at the path, its start a file the reader would take.
    static void anlegen(const fs::path &pfad, Art art, const std::string &inhalt)
    {
        fs::remove(pfad);
        switch (art) {
        case Art::Fifo:
            ASSERT_EQ(mkfifo(pfad.c_str(), 0600), 0);
            break;
        case Art::Ordner:
            fs::create_directory(pfad);
            break;
        case Art::Riesig:
            Schreiben(pfad, inhalt);
            fs::resize_file(pfad, std::uintmax_t(3) << 30); // sparse, as truncate makes it
            break;
        case Art::ZuGross:
            Schreiben(pfad, inhalt + std::string(ruvo::TextdateiHoechstgroesse, '\n'));
            break;
        }
    }

    // What a file that cannot be read gives, or one too short: nothing there, or an empty file.
    static void vergleichsdatei(const fs::path &pfad, Art art)
    {
        std::error_code fehler;
        fs::remove_all(pfad, fehler);
        if (art == Art::Riesig || art == Art::ZuGross)
            Schreiben(pfad, "");
    }

    fs::path ordner;
};

TEST_F(Dateiarten, EveryReaderRefusesAnOddFileAsOneItCannotReadOrOneTooShort)
{
    std::string regen = Bytes(Regenvorlage);
    const fs::path regendatei = ordner / "regen.str";
    // A project whose rain file is the odd one.
    std::string projekt = Bytes(Projektvorlage);
    projekt.replace(projekt.find("C:\\Regen\\Station.str"), 20, regendatei.string());

    const Leser leser[] = {
        {"Projekt", "hof.vrs", Bytes(Projektvorlage),
         [](const fs::path &dok, const fs::path &datei) {
             Lauf l(dok);
             l.d.menu("Startblatt", "Menue", 1);
             l.d.answerYes();
             l.d.chooseFile(datei.string());
             l.d.menu("Versickerung", "TastenD1", 1);
             return l.meldungen() + l.p.formular("Versickerung").Caption() + "|" +
                    l.p.projekt.Projektname;
         }},
        {"Regendatei des Projekts", "regen.str", regen,
         [&](const fs::path &dok, const fs::path &) {
             Schreiben(ordner / "mit-regen.vrs", projekt);
             Lauf l(dok);
             l.d.menu("Startblatt", "Menue", 1);
             l.d.answerYes();
             l.d.chooseFile((ordner / "mit-regen.vrs").string());
             l.d.menu("Versickerung", "TastenD1", 1);
             // Read again as before a design.
             l.p.regen.ParameterU.fill(7);
             ruvo::ProjektRegendateiLesen(l.p);
             return l.meldungen() + std::to_string(l.p.bemessung.PruefungOk) + "|" +
                    std::to_string(l.p.regen.ParameterU[0]) + "|" + l.p.regen.RegenStationsname;
         }},
        {"Regeneingabe", "regen.str", regen,
         [](const fs::path &dok, const fs::path &datei) {
             Lauf l(dok);
             l.d.menu("Startblatt", "Menue", 2);
             l.d.click(l.d.control("Regenmenue", "Knopf", 1)); // local depths, as the file
             l.d.chooseFile(datei.string());
             l.d.menu("NurEins", "Tasten", 1);
             return l.meldungen() + std::to_string(l.p.bemessung.PruefungOk) + "|" +
                    l.p.formular("NurEins").Caption() + "|" + l.p.regen.RegenStationsname;
         }},
        {"Einstellungsdatei", "Dokumente/ProjektPfad_Ruvo.ini",
         "/projekte/hof.vrs\r\n/regen/dornalt.str\r\n",
         [](const fs::path &dok, const fs::path &) {
             Lauf l(dok);
             return l.meldungen() + std::to_string(l.p.desktop.isLoaded("Startblatt")) + "|" +
                    l.p.vorgaben.LetzterProjektpfad + "|" + l.p.vorgaben.LetzterRegenpfad;
         }},
    };
    const struct
    {
        Art art;
        const char *name;
    } arten[] = {
        {Art::Fifo, "FIFO"},
        {Art::Ordner, "Ordner"},
        {Art::Riesig, "3 GiB, dünn besetzt"},
        {Art::ZuGross, "über 1 MiB"},
    };

    for (const Leser &l : leser) {
        // The readable file is taken: what is refused below is refused for its kind or size.
        const fs::path datei = ordner / l.datei;
        Schreiben(datei, l.inhalt);
        const std::string gelesen = l.lesen(dokumente(), datei);
        for (const auto &a : arten) {
            SCOPED_TRACE(std::string(l.name) + ", " + a.name);
            anlegen(datei, a.art, l.inhalt);
            const std::string ungewoehnlich = l.lesen(dokumente(), datei);
            vergleichsdatei(datei, a.art);
            const std::string vergleich = l.lesen(dokumente(), datei);
            EXPECT_EQ(ungewoehnlich, vergleich);
            EXPECT_NE(ungewoehnlich, gelesen);
        }
        fs::remove(datei);
    }

    // What the program itself says for those files.
    const std::string keineRuvoDatei =
        "[Hinweis:|292] Nicht gespeicherte Daten gehen verloren. Trotzdem ausführen?\n"
        "[Fehler|16] Das ist keine Ruvo-Datei.\n";
    EXPECT_EQ(leser[0].lesen(dokumente(), ordner / "fehlt.vrs").substr(0, keineRuvoDatei.size()),
              keineRuvoDatei);
    EXPECT_NE(leser[1]
                  .lesen(dokumente(), regendatei)
                  .find("Die für dieses Projekt benötigte "
                        "Regendatei \r\rregen.str"),
              std::string::npos);
    EXPECT_EQ(leser[3].lesen(dokumente(), {}), "1||");
}

} // namespace
