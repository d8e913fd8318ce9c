// A rain file as the project's rain source that cannot be used: nothing is designed on it, nor on
// the rain held before, and the user is told.
#include "versickerung_fixture.h"

#include "common/textdatei.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using versickerung::Projekt;
namespace fs = std::filesystem;

// Indices of the swale form's result fields, as ergebnisseLeer reads them; the inputs 15 to 17
// stay out because they are filled even when nothing was designed.
const std::vector<int> Muldenergebnisse = {19, 20, 21, 22, 23, 24, 25, 29};

class Regenquelle : public Projekt
{
protected:
    Regenquelle()
    {
        eingeben(15, {"1000"});
        eingeben(16, {"3"});
        eingeben(21, {"1e-5"});
    }

    // Works on a copy in the test's own folder, so a case can damage or delete it without touching
    // the shared fixture file.
    fs::path regendatei(const std::string &name)
    {
        const fs::path ziel = ordner / name;
        fs::copy_file(fs::path(RUVO_FIXTURES) / "regen" / "dornalt_b.str", ziel,
                      fs::copy_options::overwrite_existing);
        return ziel;
    }
    void ausDatei(const fs::path &datei)
    {
        // The answer to the file dialog has to be set before the menu command that asks for it.
        d.chooseFile(datei.string());
        menue("TastenR1", 1);
    }
    platform::Form &mulde() { return d.form("Mulde"); }
    // The swale form from the project form, with its inputs typed over what it shows.
    void muldeOeffnen()
    {
        menue("TastenV1", 1);
        for (const auto &[i, t] :
             std::vector<std::pair<int, std::string>>{{15, "0.2"}, {16, "24"}, {17, "150"}}) {
            d.selectAll(mulde().Fld(i));
            d.type(mulde().Fld(i), t);
        }
        d.tab();
    }
    void rechnen() { d.menu("Mulde", "TastenRe"); }
    // One filled field is enough for false, so a false result shows that a design left something
    // on the form, not that it is complete.
    bool ergebnisseLeer()
    {
        for (int i : Muldenergebnisse)
            if (!mulde().Fld(i).Text().empty())
                return false;
        return true;
    }
    std::string nichtVerwendbar(const fs::path &datei)
    {
        return "Die Regendaten der Datei " + datei.string() + " können nicht verwendet werden.";
    }
    static void ersetzen(const fs::path &datei, int zeile, int spalte, const std::string &text)
    {
        std::vector<std::string> zeilen = ruvo::DateiLesen(datei);
        zeilen[zeile - 1].replace(spalte - 1, text.size(), text);
        ruvo::DateiSchreiben(datei, zeilen);
    }
};

struct Schaden
{
    const char *wie;
    // Applied after the file has been chosen and designed on once, so the damage meets a source
    // already in use.
    std::function<void(const fs::path &)> anrichten;
};

TEST_F(Regenquelle, AFileThatCannotBeUsedStopsTheDesignTheStatisticsAndTheChoice)
{
    const std::vector<Schaden> faelle = {
        {"gelöscht", [](const fs::path &datei) { fs::remove(datei); }},
        {"endet nach Zeile 12",
         [](const fs::path &datei) {
             std::vector<std::string> zeilen = ruvo::DateiLesen(datei);
             // The 18 rain rows start at the fifth line, so twelve lines leave eight of them.
             zeilen.resize(12);
             ruvo::DateiSchreiben(datei, zeilen);
         }},
        {"u zu groß", [](const fs::path &datei) { ersetzen(datei, 16, 18, "1e40 "); }},
        {"w keine Zahl", [](const fs::path &datei) { ersetzen(datei, 20, 31, "1,5,3 "); }},
    };
    int nummer = 0;
    for (const Schaden &fall : faelle) {
        const fs::path datei = regendatei("regen" + std::to_string(++nummer) + ".str");
        ausDatei(datei);
        muldeOeffnen();
        rechnen();
        // The undamaged file must design first; otherwise empty results after the damage would
        // prove nothing.
        ASSERT_TRUE(meldungen().empty()) << fall.wie << ": " << meldungen().at(0);
        ASSERT_FALSE(ergebnisseLeer()) << fall.wie;
        // Copies of the rain held before the damage; the comparisons below show that a failed read
        // leaves no half-read values behind.
        const std::array<float, 18> u = p.regen.ParameterU, w = p.regen.ParameterW;

        fall.anrichten(datei);
        rechnen();
        EXPECT_EQ(meldungen(), std::vector<std::string>{nichtVerwendbar(datei)}) << fall.wie;
        EXPECT_EQ(d.messages().at(0).title, "Fehler");
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << fall.wie;
        EXPECT_TRUE(ergebnisseLeer()) << fall.wie;
        EXPECT_EQ(p.regen.ParameterU, u) << fall.wie;
        EXPECT_EQ(p.regen.ParameterW, w) << fall.wie;

        d.clearMessages();
        d.menu("Mulde", "ZuEnde");
        // Entry 0 shows the statistics, entry 1 chooses a file; both have to refuse the damaged
        // file just as the design does.
        menue("TastenR1", 0);
        EXPECT_EQ(meldungen(), std::vector<std::string>{nichtVerwendbar(datei)}) << fall.wie;
        EXPECT_FALSE(offen("Starkreg")) << fall.wie;

        // Chosen again on the project form, it is refused and the source stays as it was.
        d.clearMessages();
        ausDatei(datei);
        EXPECT_EQ(meldungen(), std::vector<std::string>{nichtVerwendbar(datei)}) << fall.wie;
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << fall.wie;
        EXPECT_EQ(text(18), "aus Datei") << fall.wie;
        EXPECT_EQ(text(3), datei.filename().string()) << fall.wie;
        EXPECT_EQ(p.regen.ParameterU, u) << fall.wie;
        // The next case asserts that no message stands before its damage.
        d.clearMessages();
    }
    EXPECT_TRUE(d.unhandledErrors.empty());
}

TEST_F(Regenquelle, AProjectWhoseRainFileIsGoneDesignsNothingOnTheRainBefore)
{
    const fs::path datei = regendatei("regen.str");
    ausDatei(datei);
    const fs::path projekt = ordner / "projekt.vrs";
    d.chooseFile(projekt.string());
    menue("TastenD1", 2);
    ASSERT_TRUE(fs::exists(projekt));

    // Deleted after saving, so the project file still refers to it.
    fs::remove(datei);
    d.answerYes();
    d.chooseFile(projekt.string());
    menue("TastenD1", 1);
    ASSERT_EQ(meldungen().size(), 2u); // the question, then the note
    // rfind from position 0 compares the beginning alone; the rest of the note is left open.
    EXPECT_EQ(meldungen()[1].rfind("Die für dieses Projekt benötigte Regendatei ", 0), 0u);

    d.clearMessages();
    muldeOeffnen();
    rechnen();
    EXPECT_EQ(meldungen(), std::vector<std::string>{nichtVerwendbar(datei)});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_TRUE(ergebnisseLeer());
}

TEST_F(Regenquelle, AFileRefusedAsNoRainFileIsNoRainSource)
{
    ausDatei(regendatei("regen.str"));
    d.clearMessages();
    // The same content under another extension: it is refused by its name. Unlike a damaged .str
    // file, this choice also drops the source held before.
    ausDatei(regendatei("regen.txt"));
    EXPECT_EQ(meldungen(), std::vector<std::string>{"Das ist keine Regendatei."});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(p.projekt.Regendatei, "");
    // Where the grid cell of the file before lay is no longer said either.
    EXPECT_EQ(p.projekt.MittelpunktOstWest, "");
    EXPECT_EQ(p.projekt.MittelpunktNordSued, "");

    d.clearMessages();
    muldeOeffnen();
    for (int i = 0; i <= 40; ++i) {
        if (mulde().hasControl("Fld", i)) {
            EXPECT_EQ(mulde().Fld(i).Text().find(" km "), std::string::npos) << i;
        }
    }
    rechnen();
    // With no source left, the design reports missing rain data instead of naming a file.
    EXPECT_EQ(meldungen(), std::vector<std::string>{"unvollständige Regendaten."});
    EXPECT_TRUE(ergebnisseLeer());
}

} // namespace
