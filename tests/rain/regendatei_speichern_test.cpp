#include "regeneingabe_fixture.h"

#include "rain/regendatei.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using regeneingabe::fs::path;
namespace fs = regeneingabe::fs;

class RegendateiSpeichern : public regeneingabe::Programmlauf
{
protected:
    path einstellungen() const { return dokumente / "ProjektPfad_Ruvo.ini"; }
};

TEST_F(RegendateiSpeichern, AFileThatCannotBeWrittenIsToldAndChangesNoFile)
{
    eingabeOeffnen(4);
    fs::create_directory(dokumente / "ordner.str");
    // An old file of the longest name a folder takes: the file beside it cannot be made.
    const path alt = dokumente / (std::string(251, 'a') + ".str");
    std::ofstream(alt, std::ios::binary) << "alte Reihe\r\n";
    // Read-only by its permission bits, also for the superuser.
    const path nurLesen = dokumente / "nur.str";
    std::ofstream(nurLesen, std::ios::binary) << "alte Reihe\r\n";
    fs::permissions(nurLesen, fs::perms::owner_read | fs::perms::others_read);
    struct
    {
        path ziel;
        int frage; // the answer to "replace?", 0 when none comes
    } const faelle[] = {
        {dokumente / "fehlt" / "neu.str", 0}, // a folder that does not exist
        {dokumente / "ordner.str", 0},        // the name of a folder
        {alt, 6},
        {nurLesen, 6},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ziel.string());
        std::ofstream(einstellungen(), std::ios::binary) << "a.vrs\r\nb.str\r\n";
        p.vorgaben.DateiName = "vorher.str";
        p.vorgaben.LetzterRegenpfad = "/regen/vorher.str";
        p.vorgaben.DatenGeaendert = 1;
        d.clearMessages();
        if (f.frage)
            d.answer(f.frage);
        d.chooseFile(f.ziel.string());

        ruvo::RegendateiSpeichern(p);

        ASSERT_FALSE(d.messages().empty());
        EXPECT_EQ(d.messages().back().prompt, "Die Regendatei konnte nicht gespeichert werden.");
        EXPECT_EQ(d.messages().back().title, "Fehler");
        EXPECT_EQ(d.messages().back().style, 16);
        EXPECT_EQ(d.messages().size(), f.frage ? 2u : 1u);
        // Nothing names the unwritten file, the series stays unsaved, the old file is whole.
        EXPECT_EQ(p.vorgaben.DateiName, "vorher.str");
        EXPECT_EQ(p.vorgaben.LetzterRegenpfad, "/regen/vorher.str");
        EXPECT_EQ(p.vorgaben.DatenGeaendert, 1);
        EXPECT_EQ(dateiInhalt(einstellungen()), "a.vrs\r\nb.str\r\n");
    }
    EXPECT_EQ(dateiInhalt(alt), "alte Reihe\r\n");
    EXPECT_EQ(dateiInhalt(nurLesen), "alte Reihe\r\n");
    EXPECT_EQ(fs::status(nurLesen).permissions(), fs::perms::owner_read | fs::perms::others_read);
    EXPECT_FALSE(fs::exists(dokumente / "nur.str.tmp"));
    EXPECT_TRUE(fs::is_directory(dokumente / "ordner.str"));
    EXPECT_FALSE(fs::exists(dokumente / "ordner.str.tmp"));
    EXPECT_FALSE(fs::exists(dokumente / "fehlt"));
}

TEST_F(RegendateiSpeichern, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    eingabeOeffnen(4);
    const path ziel = dokumente / "station.str";
    // A name typed without ".str" gets it, and the question is about that file.
    for (const auto &[antwort, gewaehlt] :
         {std::pair{7, ziel}, std::pair{6, ziel}, std::pair{6, dokumente / "station"}}) {
        SCOPED_TRACE(gewaehlt.string() + " " + std::to_string(antwort));
        std::ofstream(ziel, std::ios::binary) << "alte Reihe\r\n";
        d.clearMessages();
        d.answer(antwort);
        d.chooseFile(gewaehlt.string());
        ruvo::RegendateiSpeichern(p);
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].prompt, "Die Datei " + ziel.string() +
                                              " ist schon vorhanden.\r\rSoll sie ersetzt werden?");
        EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
        EXPECT_EQ(dateiInhalt(ziel) == "alte Reihe\r\n", antwort == 7);
        EXPECT_EQ(p.vorgaben.LetzterRegenpfad == ziel.string(), antwort == 6);
        EXPECT_FALSE(fs::exists(dokumente / "station"));
    }
}

} // namespace
