// Rain that the project does not name: a series typed on the rain-entry form in the same session,
// or a rain-file path without its source, designs nothing and shows no statistics. The series
// reaches a design once it is saved as a rain file and chosen for the project.
#include "anlagenformular_fixture.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/los.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<int> Muldenergebnisse = {19, 20, 21, 22, 23, 24, 25, 29};
const std::vector<std::string> Unvollstaendig = {"unvollständige Regendaten."};

// A program started as the user starts it; the documents folder outlives it for the next start.
struct Lauf
{
    support::Driver d;
    ruvo::Programm p{d.desktop()};

    explicit Lauf(const fs::path &dokumente)
    {
        d.services().folders.documents = dokumente.string();
        d.services().folders.commonProgramFiles = RUVO_DATA;
        ruvo::FormulareAnmelden(p);
        ruvo::Main(p);
    }

    platform::Form &projekt() { return d.form("Versickerung"); }
    platform::Form &mulde() { return d.form("Mulde"); }
    void projektBearbeiten() { d.menu("Startblatt", "Menue", 1); }
    // "Öffnen" after the question about unsaved data; whether nothing else was said.
    bool oeffnen(const fs::path &datei)
    {
        d.clearMessages();
        d.answerYes();
        d.chooseFile(datei.string());
        d.menu("Versickerung", "TastenD1", 1);
        const bool still = d.messages().size() == 1;
        d.clearMessages();
        return still;
    }
    void muldeOeffnen() { d.menu("Versickerung", "TastenV1", 1); }
    void rechnen() { d.menu("Mulde", "TastenRe"); }
    std::vector<std::string> ergebnisse()
    {
        std::vector<std::string> e;
        for (int i : Muldenergebnisse)
            e.push_back(mulde().Fld(i).Text());
        return e;
    }
    // "Anzeigen Standardstatistik" of the project form: whether the statistics window opened.
    bool statistik()
    {
        d.menu("Versickerung", "TastenR1", 0);
        const bool offen = p.desktop.isLoaded("Starkreg");
        if (offen)
            d.menu("Starkreg", "Tasten", 1);
        return offen;
    }
};

class UngenannterRegen : public ::testing::Test
{
protected:
    UngenannterRegen()
    {
        dokumente = fs::temp_directory_path() /
                    ("ruvo_ungenannt_" + std::to_string(getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dokumente);
    }
    ~UngenannterRegen() override
    {
        std::error_code fehler;
        fs::remove_all(dokumente, fehler);
    }
    fs::path dokumente;
};

TEST_F(UngenannterRegen, ATypedSeriesOrAPathWithoutItsSourceDesignsNothing)
{
    const fs::path projektdatei = dokumente / "hof.vrs", regendatei = dokumente / "eingabe.str";
    const std::vector<std::string> leer(Muldenergebnisse.size(), "");
    {
        Lauf l(dokumente);
        auto &d = l.d;
        // A swale project saved before any rain was chosen.
        l.projektBearbeiten();
        for (const auto &[feld, text] :
             std::vector<std::pair<int, std::string>>{{15, "1000"}, {16, "4"}, {21, "1E-5"}}) {
            d.type(l.projekt().Fld(feld), text);
            d.tab();
        }
        l.muldeOeffnen();
        for (const auto &[feld, text] :
             std::vector<std::pair<int, std::string>>{{15, "0,2"}, {16, "24"}, {17, "150"}})
            anlagenformular::Ueberschreiben(d, l.mulde().Fld(feld), text);
        d.tab();
        d.chooseFile(projektdatei.string());
        d.menu("Mulde", "TastenD1", 0);
        const std::vector<std::string> zeilen = ruvo::DateiLesen(projektdatei);
        ASSERT_GE(zeilen.size(), 9u);
        EXPECT_EQ(zeilen[7] + zeilen[8], ""); // no rain source, no rain file
        d.menu("Mulde", "ZuEnde");
        d.menu("Versickerung", "ZuEnde");

        // A series typed as u and w and saved: the session holds it as the rain in effect.
        d.answerYes();
        d.menu("Startblatt", "Menue", 2);
        d.click(d.control("Regenmenue", "Knopf", ruvo::RegenArtUW - 1));
        for (int k = 0; k < 18; ++k) {
            const std::size_t i = static_cast<std::size_t>(k);
            d.type(d.control("NurEins", "hn0", k), ruvo::CStr(anlagenformular::RegenU[i]));
            d.type(d.control("NurEins", "rn0", k), ruvo::CStr(anlagenformular::RegenW[i]));
        }
        d.tab();
        d.chooseFile(regendatei.string());
        d.menu("NurEins", "Tasten", 2);
        ASSERT_TRUE(fs::exists(regendatei));
        d.menu("NurEins", "Tasten3");
        d.click(d.control("Regenmenue", "Steuer", 0));
        ASSERT_EQ(l.p.regen.RegenArtAktiv, ruvo::RegenArtUW);
        d.clearMessages();

        // The project opened again: nothing on it names that series.
        l.projektBearbeiten();
        EXPECT_TRUE(l.oeffnen(projektdatei));
        EXPECT_EQ(l.projekt().Fld(18).Text(), "");
        l.muldeOeffnen();
        ASSERT_TRUE(d.messages().empty()) << d.messages().front().prompt;
        EXPECT_EQ(l.mulde().Fld(26).Text(), ""); // "Starkregen nach :"
        l.rechnen();
        ASSERT_EQ(d.messageTexts(), Unvollstaendig);
        EXPECT_EQ(d.messages().at(0).title, "Fehler");
        EXPECT_EQ(l.p.bemessung.PruefungOk, 0);
        EXPECT_EQ(l.ergebnisse(), leer);
        d.menu("Mulde", "ZuEnde");
        d.clearMessages();
        EXPECT_FALSE(l.statistik());
        EXPECT_EQ(d.messageTexts(), Unvollstaendig);

        // Saved as a rain file and chosen for the project, the same series designs.
        d.clearMessages();
        d.chooseFile(regendatei.string());
        d.menu("Versickerung", "TastenR1", 1);
        EXPECT_TRUE(l.statistik());
        l.muldeOeffnen();
        l.rechnen();
        EXPECT_TRUE(d.messages().empty()) << d.messages().front().prompt;
        EXPECT_EQ(l.mulde().Fld(26).Text(), "aus Datei");
        EXPECT_EQ(l.mulde().Fld(19).Text(), "39,9");
        EXPECT_EQ(l.mulde().Fld(25).Text(), "210");
        EXPECT_TRUE(d.unhandledErrors.empty());
    }

    // After a restart, a project whose file keeps the rain file's path without naming it as the
    // source: refused as no rain, not designed on the rain left in memory.
    std::vector<std::string> zeilen = ruvo::DateiLesen(projektdatei);
    zeilen[8] = regendatei.string();
    ruvo::DateiSchreiben(projektdatei, zeilen);
    Lauf l(dokumente);
    auto &d = l.d;
    l.projektBearbeiten();
    EXPECT_TRUE(l.oeffnen(projektdatei)); // the rain file is there
    EXPECT_FALSE(l.statistik());
    EXPECT_EQ(d.messageTexts(), Unvollstaendig);
    d.clearMessages();
    l.muldeOeffnen();
    l.rechnen();
    EXPECT_EQ(d.messageTexts(), Unvollstaendig);
    EXPECT_EQ(l.ergebnisse(), leer);
    EXPECT_TRUE(d.unhandledErrors.empty());
}

} // namespace
