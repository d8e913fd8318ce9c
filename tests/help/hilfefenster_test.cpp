/*
 * Opens the help windows from the start page's menu and checks their look, their place, their
 * closing and their web links. The windows are modal, so the menu call returns only when the
 * window is gone. The checks on an open window therefore sit in a handler that is set before the
 * click and ends by clicking the button Steuer 0. Two tables feed the parameterized tests, one
 * with a row per help entry and one with a row per link.
 */
#include "frame/los.h"
#include "frame/programm.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The program after its start, the main window moved away from its designed place.
class Hilfemenue : public testing::Test
{
protected:
    Hilfemenue()
    {
        ruvo::FormulareAnmelden(p);
        d.services().folders.documents = "/gibt/es/nicht";
        ruvo::Main(p);
        // Possible only after Main, which creates the main window. The places expected for the
        // help windows are counted from this position.
        d.desktop().mainForm()->Move(700, 1200);
    }

    void eintrag(const char *name) { d.menu("Startblatt", name); }
    // True as soon as one character format differs from a default one; a control whose formats are
    // all default counts as unformatted.
    bool formatiert(const platform::Form &f)
    {
        for (const auto &c : f.controls())
            for (const auto &format : c->charFormats())
                if (format != platform::CharFormat{})
                    return true;
        return false;
    }

    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

// One row of the window table: the menu entry to click and the window that must then appear. The
// table fills the members by position, so their order must not change alone.
struct Fenster
{
    const char *eintrag;
    const char *name;
    const char *titel;
    int breite, hoehe;
    // Whether at least one character in the window must have a format of its own.
    bool formatiert;
    int knopfLinks, knopfOben;
};

void PrintTo(const Fenster &f, std::ostream *out)
{
    *out << f.eintrag;
}

class JedesFenster : public Hilfemenue, public testing::WithParamInterface<Fenster>
{
};

TEST_P(JedesFenster, OpensModalBelowTheMainWindowsCornerAndSchliessenUnloadsIt)
{
    const Fenster &erwartet = GetParam();
    // Set inside the handler, so that a window that never opens fails the test instead of silently
    // skipping the checks.
    bool gezeigt = false;
    d.onModal(erwartet.name, [&](platform::Form &f) {
        gezeigt = true;
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(f.isMdiChild());
        EXPECT_FALSE(f.hasControlBox());
        EXPECT_EQ(d.desktop().topModal(), &f);
        // The window sits 650 below and 50 to the right of the main window's corner: 1200 + 650 =
        // 1850 and 700 + 50 = 750.
        EXPECT_EQ(f.Top(), 1200 + 650);
        EXPECT_EQ(f.Left(), 700 + 50);
        EXPECT_EQ(f.Caption(), erwartet.titel);
        EXPECT_EQ(f.Width(), erwartet.breite);
        EXPECT_EQ(f.Height(), erwartet.hoehe);
        EXPECT_EQ(f.BackColor(), platform::kWhite);
        EXPECT_EQ(formatiert(f), erwartet.formatiert);

        platform::Control &knopf = f.control("Steuer", 0);
        EXPECT_EQ(knopf.Caption(), "Schließen");
        EXPECT_EQ(knopf.Left(), erwartet.knopfLinks);
        EXPECT_EQ(knopf.Top(), erwartet.knopfOben);

        // The start page's menu does not react while the window is open.
        d.menu("Startblatt", "Menue", 2);
        // Had the rain command run, it would have stored "Regenmenue" here.
        EXPECT_NE(p.blatt.AktuellesFormular, "Regenmenue");
        EXPECT_TRUE(d.messages().empty());

        // The click unloads the form, so f and knopf must not be used after it; the next check
        // asks for the window by name.
        d.click(knopf);
        EXPECT_FALSE(d.desktop().isLoaded(erwartet.name));
    });
    eintrag(erwartet.eintrag);

    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(d.desktop().isLoaded(erwartet.name));
    EXPECT_EQ(d.desktop().modalDepth(), 0);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
    EXPECT_TRUE(d.services().shell.opened.empty());
}

// Entry and window names do not always match: Help_Starkregen opens Velmarkreg, while
// Help_Starkregen_1 opens Hilfe_Starkregen.
INSTANTIATE_TEST_SUITE_P(
    Hilfemenue, JedesFenster,
    testing::Values(
        Fenster{"Help_Anw_Bereich", "Hilfe_Anwendung", "Anwendungsbereich", 10995, 7680, true, 8880,
                240},
        Fenster{"Help_Abf_Flaeche", "Hilfe_Abflusswirksam", "Abflusswirksame Fläche", 10995, 7680,
                true, 8880, 240},
        Fenster{"Help_Durchlaessig", "Hilfe_Durchlaessig", "Durchlässigkeitsbeiwert", 10995, 7680,
                true, 8880, 240},
        Fenster{"Help_Zuschlag", "Hilfe_Zuschlag", "Zuschlagsfaktor", 10995, 7680, true, 8880, 240},
        Fenster{"Help_Ueberschreitung", "Hilfe_Ueberschreitung", "Überschreitungshäufigkeit", 10995,
                7680, true, 8880, 240},
        Fenster{"Help_Starkregen_1", "Hilfe_Starkregen", "Starkregenstatistik", 10995, 7680, false,
                8880, 240},
        Fenster{"Help_Merkblatt", "Hilfe_Merkblatt", "Qen-Prelnik", 10995, 7680, false, 8880, 240},
        Fenster{"Help_Starkregen", "Velmarkreg", "Starkregen nach Koordinaten", 10995, 7680, false,
                8880, 240},
        Fenster{"Help_Programmbeschreibung", "Hilfe1", "Programmbeschreibung", 10995, 7920, false,
                8880, 210},
        Fenster{"Help_Doppelklick", "Hilfe3", "Doppelklick", 10995, 7680, true, 8520, 240},
        Fenster{"Help_Abkürzungen", "Hilfe5", "Abkürzungen", 11415, 8700, true, 9360, 120},
        Fenster{"Help_Ansprechpartner", "Hilfe_Ansprech", "Ansprechpartner", 10995, 7680, false,
                8880, 210}),
    [](const auto &info) {
        std::string name = info.param.name;
        // Takes the underscores out of the test name: Help_Anw_Bereich becomes HelpAnwBereich.
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

TEST_F(Hilfemenue, ReopeningFormatsAFreshWindowOnceAndFollowsTheMainWindow)
{
    std::vector<std::vector<platform::CharFormat>> formate;
    std::vector<std::pair<int, int>> plaetze;
    // Keeps its own copy of the formats and the place before the click, because the window is gone
    // afterwards.
    auto merken = [&](platform::Form &f) {
        formate.push_back(f.control("RTB2").charFormats());
        plaetze.emplace_back(f.Left(), f.Top());
        d.click(f.control("Steuer", 0));
    };
    d.onModal("Hilfe_Durchlaessig", merken);
    eintrag("Help_Durchlaessig");
    d.desktop().mainForm()->Move(100, 300);
    d.onModal("Hilfe_Durchlaessig", merken);
    eintrag("Help_Durchlaessig");

    ASSERT_EQ(formate.size(), 2u);
    // Equal formats show that the second opening did not add its formatting on top of the first.
    EXPECT_EQ(formate[0], formate[1]);
    // The pairs hold left, then top. After the move to 100, 300 the second window opens at 100 +
    // 50 = 150 and 300 + 650 = 950.
    EXPECT_EQ(plaetze, (std::vector<std::pair<int, int>>{{750, 1850}, {150, 950}}));
}

struct Verweis
{
    const char *eintrag;
    const char *fenster;
    // Index of the link within the control array Merkblattlink; it differs between the two
    // windows.
    int index;
    // Appended to the host as it stands. It begins with a slash, so the host must not end with
    // one.
    const char *pfad;
};

void PrintTo(const Verweis &v, std::ostream *out)
{
    *out << v.fenster;
}

class Verweise : public Hilfemenue, public testing::WithParamInterface<Verweis>
{
};

TEST_P(Verweise, TheLinkShowsItsAddressAndOpensItWithoutClosingTheWindow)
{
    const Verweis &v = GetParam();
    // Two hosts in turn show that the address is built from the current WebHost at each opening
    // and is not fixed in the form.
    for (const std::string host : {"https://www.morvat.example", "http://intranet.test"}) {
        p.hilfe.WebHost = host;
        // Forgets the address opened in the previous round; the check in the handler expects
        // exactly one.
        d.services().shell.opened.clear();
        const std::string adresse = host + v.pfad;
        d.onModal(v.fenster, [&](platform::Form &f) {
            platform::Control &link = f.control("Merkblattlink", v.index);
            EXPECT_EQ(link.Caption(), adresse);
            // The colour value holds blue in its highest used byte and red in the lowest, the
            // reverse of the usual web notation.
            EXPECT_EQ(link.ForeColor(), 0x00FF0000u); // blue
            EXPECT_TRUE(link.FontUnderline());
            EXPECT_EQ(link.MousePointer(), platform::kPointerHand);
            d.click(link);
            EXPECT_EQ(d.services().shell.opened, std::vector<std::string>{adresse});
            EXPECT_TRUE(f.Visible());
            d.click(f.control("Steuer", 0));
        });
        eintrag(v.eintrag);
    }
    EXPECT_TRUE(d.messages().empty());
}

TEST_P(Verweise, ALinkThatCannotOpenSaysWhichAddressAndTheWindowStays)
{
    const Verweis &v = GetParam();
    p.hilfe.WebHost = "https://www.morvat.example";
    const std::string adresse = p.hilfe.WebHost + v.pfad;
    // Makes the opening of an address fail. The attempt is still recorded, as the last check of
    // this test shows.
    d.services().shell.browser = false;
    d.onModal(v.fenster, [&](platform::Form &f) {
        d.click(f.control("Merkblattlink", v.index));
        // A failing ASSERT leaves only this handler, not the test. It guards the access to the
        // first message below.
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].prompt,
                  "Die Adresse " + adresse + " kann nicht geöffnet werden.");
        EXPECT_EQ(d.messages()[0].title, "Hinweis");
        EXPECT_EQ(d.messages()[0].style, 48);
        EXPECT_TRUE(f.Visible());
        d.click(f.control("Steuer", 0));
    });
    eintrag(v.eintrag);
    EXPECT_EQ(d.services().shell.opened, std::vector<std::string>{adresse});
}

INSTANTIATE_TEST_SUITE_P(
    Hilfemenue, Verweise,
    testing::Values(Verweis{"Help_Merkblatt", "Hilfe_Merkblatt", 1,
                            "/wasser/prelnik/teil4_oberirdische_gewaesser/index.htm"},
                    Verweis{"Help_Ansprechpartner", "Hilfe_Ansprech", 2, "/wasser/aps/index.htm"}),
    [](const auto &info) {
        std::string name = info.param.fenster;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

TEST(Webhost, TheVariableSetsTheSiteAddressOfTheLinks)
{
    struct Fall
    {
        // Null stands for a variable that is not set.
        const char *wert;
        const char *host;
    };
    // Null and empty text both give the default host, and a slash at the end is cut off so that
    // host and path do not join with two.
    for (const Fall &f :
         {Fall{nullptr, "https://www.morvat.example"}, Fall{"", "https://www.morvat.example"},
          Fall{"http://intranet.test", "http://intranet.test"},
          Fall{"http://intranet.test/", "http://intranet.test"}}) {
        // Fresh values for each case, so that a host from the case before cannot make this one
        // pass.
        ruvo::Hilfewerte werte;
        ruvo::WebHostLesen(werte, f.wert);
        EXPECT_EQ(werte.WebHost, f.host) << (f.wert ? f.wert : "(nicht gesetzt)");
    }
}

TEST_F(Hilfemenue, ProgrammendeClosesTheLoadedHelpWindowsAndLoadsNoOther)
{
    // Loaded without being shown: closing must unload them, not open them.
    d.form("Hilfe1");
    d.form("Velmarkreg");
    // No project work came before, so the program ends without a question and no answer has to be
    // prepared.
    d.menu("Startblatt", "Menue", 3);
    EXPECT_TRUE(d.desktop().ended());
    EXPECT_FALSE(d.desktop().isLoaded("Hilfe1"));
    EXPECT_FALSE(d.desktop().isLoaded("Velmarkreg"));
    // Programmende also closes this window when it is open; here it was never loaded and must stay
    // that way.
    EXPECT_FALSE(d.desktop().isLoaded("Hilfe3"));
    EXPECT_TRUE(d.unhandledErrors.empty());
}

} // namespace
