// One swale request as a user makes it: from the start page to the project form, the swale form,
// "Rechnen", "Drucken" and back.
#include "anlagenformular_fixture.h"

#include "support/driver.h"

#include "frame/los.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(Muldenanfrage, FromTheProjectFormThroughRechnenAndDruckenBackToIt)
{
    // Declared before the program that is built on its desktop, so that it is destroyed after it.
    support::Driver d;
    const std::filesystem::path dokumente =
        std::filesystem::path(testing::TempDir()) / "muldenanfrage";
    std::filesystem::create_directories(dokumente);
    d.services().folders.documents = dokumente.string();
    d.services().folders.commonProgramFiles = RUVO_DATA;
    ruvo::Programm p(d.desktop());
    // The forms are registered before Main runs, since the start page and everything opened from
    // it depend on them.
    ruvo::FormulareAnmelden(p);
    ruvo::Main(p);
    d.menu("Startblatt", "Menue", 1);

    platform::Form &projekt = d.form("Versickerung");
    // The Tab matters: it leaves the field, so the entry is completed as it would be for a user.
    auto tippen = [&](platform::Form &f, int feld, const std::string &text) {
        d.type(f.Fld(feld), text);
        d.tab();
    };
    tippen(projekt, 0, "Hof Ost");
    tippen(projekt, 15, "1000");
    tippen(projekt, 16, "3");
    tippen(projekt, 21, "1E-5");
    // The rain typed as u and w reaches the design as a rain file that the project names.
    const std::filesystem::path regen = dokumente / "regen.str";
    anlagenformular::RegendateiSchreiben(regen);
    // The file is chosen beforehand, because the menu item opens the dialog and needs its answer
    // at once.
    d.chooseFile(regen.string());
    d.menu("Versickerung", "TastenR1", 1);

    d.menu("Versickerung", "TastenV1", 1);
    // The message text is evaluated only when the assertion fails, so element 0 is read only if
    // there is one.
    ASSERT_TRUE(d.messages().empty()) << d.messages()[0].prompt;
    platform::Form &mulde = d.form("Mulde");
    EXPECT_EQ(d.desktop().childrenInZOrder().front(), &mulde);
    // Joined into one text, so that a failure shows all five values side by side.
    EXPECT_EQ(mulde.Fld(0).Text() + "|" + mulde.Fld(1).Text() + "|" + mulde.Fld(2).Text() + "|" +
                  mulde.Fld(18).Text() + "|" + mulde.combo("FaktorFz").Text(),
              "1000|3|1E-5|ohne genaue Flächenermittlung|1,20");
    EXPECT_FALSE(mulde.Fld(0).Enabled());

    tippen(mulde, 15, "0.2");
    tippen(mulde, 16, "24");
    tippen(mulde, 17, "150");
    d.menu("Mulde", "TastenRe");
    std::vector<std::string> ergebnisse;
    for (int i : {19, 20, 21, 22, 23, 24, 25, 29})
        ergebnisse.push_back(mulde.Fld(i).Text());
    // The expected results follow the order of the field indices in the loop, which skips from 25
    // to 29.
    EXPECT_EQ(ergebnisse, (std::vector<std::string>{"39,9", "0,27", "7,7", "3,4", "7,5", "29,5",
                                                    "210", "6,7"}));
    EXPECT_TRUE(d.messages().empty());

    d.choosePrinter("Drucker");
    d.menu("Mulde", "TastenD1", 1);
    ASSERT_EQ(d.pages("Drucker").size(), 1u);
    std::vector<std::string> seite;
    for (const auto &t : d.pages("Drucker").back())
        seite.push_back(t.text);
    // Each text has to equal a whole printed item; a part of a longer one does not count.
    for (const char *text : {"Muldenversickerung", "Projekt :Hof Ost", "150", "0,2", "39,9", "210"})
        EXPECT_NE(std::find(seite.begin(), seite.end(), std::string(text)), seite.end()) << text;
    EXPECT_EQ(d.services().printing.defaultPrinter, "Standarddrucker");

    d.menu("Mulde", "ZuEnde");
    EXPECT_FALSE(d.desktop().isLoaded("Mulde"));
    EXPECT_EQ(d.desktop().childrenInZOrder().front()->name(), "Versickerung");
    EXPECT_EQ(p.blatt.AktivesBlatt, ruvo::BlattProjektformular);
    const auto &pd = p.projekt;
    // The project keeps the entries as texts, with the typed point of "0.2" already turned into a
    // comma.
    EXPECT_EQ(pd.HaeufigkeitMuldeText + "|" + pd.EntleerungszeitMaxMuldeText + "|" +
                  pd.SickerflaecheMuldeText + "|" + pd.FzMulde,
              "0,2|24|150|1,20");
    EXPECT_TRUE(d.messages().empty());
    // Reached only if no ASSERT ended the test earlier; a folder left behind does not disturb the
    // next run, since create_directories accepts an existing one.
    std::filesystem::remove_all(dokumente);
}

} // namespace
