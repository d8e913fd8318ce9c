#include "frame/programm.h"
#include "frame/schirm.h"
#include "stellvertreter.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Long enough for every range of the table, so only the label under test decides.
const std::string Fuelltext = "Füllwort Füllwort Füllwort Füllwort Füllwort Füllwort Füllwort";

// The labels RTB1 to RTB25 with the given texts, the others with filler; `ohne` is left out.
std::vector<platform::ControlDesign> Beschriftungen(const std::map<std::string, std::string> &texte,
                                                    const std::string &ohne = "")
{
    std::vector<platform::ControlDesign> labels;
    for (int i = 1; i <= 25; ++i) {
        std::string name = "RTB" + std::to_string(i);
        // Skipping the label leaves a gap in the numbering, so the form has no control of that
        // name at all; an empty text would not test the same case.
        if (name == ohne)
            continue;
        auto it = texte.find(name);
        labels.push_back(platform::RichLabel(name, 100, 300 * i, 5000, 255,
                                             it == texte.end() ? Fuelltext : it->second));
    }
    return labels;
}

// Returns the zero-based positions of the shifted characters and checks on the way that each shift
// is exactly -60. Positions count characters, not bytes: in "Flächenbelastung Au/AS" the "u" is at
// 18, although the "ä" before it takes two bytes.
std::vector<int> Tiefgestellt(const platform::Control &c)
{
    std::vector<int> stellen;
    for (std::size_t i = 0; i < c.charFormats().size(); ++i)
        if (c.charFormats()[i].offset != 0) {
            EXPECT_EQ(c.charFormats()[i].offset, -60) << c.name() << " at " << i;
            stellen.push_back(static_cast<int>(i));
        }
    return stellen;
}

// Works like Tiefgestellt, but for the font. An empty fontName means that the character has no
// font of its own, so only characters with an explicit font are collected, and that font has to be
// "Symbol".
std::vector<int> InSymbol(const platform::Control &c)
{
    std::vector<int> stellen;
    for (std::size_t i = 0; i < c.charFormats().size(); ++i)
        if (!c.charFormats()[i].fontName.empty()) {
            EXPECT_EQ(c.charFormats()[i].fontName, "Symbol") << c.name() << " at " << i;
            stellen.push_back(static_cast<int>(i));
        }
    return stellen;
}

class Schirm : public testing::Test
{
protected:
    // The formatter finds its form through BeschriftungsFormular, so the name has to be written
    // before the call.
    void formatieren(const std::string &formular)
    {
        p.blatt.BeschriftungsFormular = formular;
        ruvo::BeschriftungFormatieren(p);
    }
    platform::Control &label(const std::string &formular, const std::string &name)
    {
        return d.form(formular).control(name);
    }

    // The driver must be declared before the program, because members are built in this order and
    // p takes its desktop from d.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

struct Beschriftungsfall
{
    const char *formular, *label, *text;
    // Expected zero-based character positions in ascending order; an empty list demands that no
    // character is formatted that way.
    std::vector<int> tief, symbol;
};

// googletest finds this overload by argument lookup and uses it in failure messages, which then
// show the form, the label and the text.
void PrintTo(const Beschriftungsfall &fall, std::ostream *out)
{
    *out << fall.formular << "." << fall.label << " \"" << fall.text << "\"";
}

class Formelzeichen : public Schirm, public testing::WithParamInterface<Beschriftungsfall>
{
};

TEST_P(Formelzeichen, LowerTheirSubscriptsAndShowPsiInSymbol)
{
    const auto &fall = GetParam();
    // Only the label under test gets the text of the case. The other labels exist with filler, so
    // the formatter can work through the whole form without hitting a missing control.
    stellvertreter::Anmelden(d.desktop(), fall.formular, true,
                             Beschriftungen({{fall.label, fall.text}}));
    formatieren(fall.formular);
    // The lists must match exactly, so a character formatted in excess fails as much as a missing
    // one. For "hGW,erf" after 27 other characters, "h" at 27 stays and 28 to 33 are lowered, the
    // comma included.
    EXPECT_EQ(Tiefgestellt(label(fall.formular, fall.label)), fall.tief);
    EXPECT_EQ(InSymbol(label(fall.formular, fall.label)), fall.symbol);
    EXPECT_EQ(p.vorgaben.TiefstellVersatz, -60);
}

// The positions belong to the pair of form and label, not to the symbol: "Au/AS" in RTB10 is
// lowered at 18 and 21 in "Mulde", but at 13 and 16 in "RigMul", where the word before it is
// shortened.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Formelzeichen,
    testing::Values(
        // Both subscripts of the area loading; the "/" between them stays.
        Beschriftungsfall{"Mulde", "RTB10", "Flächenbelastung Au/AS", {18, 21}, {}},
        Beschriftungsfall{"Becken", "RTB10", "Flächenbelastung Au/AS", {18, 21}, {}},
        Beschriftungsfall{"RigMul", "RTB10", "Flächenbel. Au/AS", {13, 16}, {}},
        // The "·" of the basin floor stays.
        Beschriftungsfall{"Becken", "RTB16", "Fläche an der Beckensohle ls·bs", {27, 30}, {}},
        // Only "f,u"; the words after it stay.
        Beschriftungsfall{"Versickerung",
                          "RTB4",
                          "kf,u  siehe auch Menü \"Hilfe\" des Startblattes",
                          {1, 2, 3},
                          {}},
        Beschriftungsfall{"Flächenblatt", "RTB2", "Ym", {1}, {0}},
        Beschriftungsfall{"SOSH1", "RTB1", "Ym", {1}, {0}},
        Beschriftungsfall{"SOSH1",
                          "RTB2",
                          "Tabelle 2: Empfohlene mittlere Abflussbeiwerte Ym von "
                          "Einzugsgebietsflächen für",
                          {48},
                          {47}},
        Beschriftungsfall{
            "Schacht", "RTB16", "erforderlicher Flurabstand hGW,erf", {28, 29, 30, 31, 32, 33}, {}},
        Beschriftungsfall{"Fläche", "RTB9", "maßgebende Regenspende rD,n", {24, 25, 26}, {}},
        Beschriftungsfall{"Rigole", "RTB9", "Gesamtspeicherkoeffizient sRR", {27, 28}, {}},
        Beschriftungsfall{"RigMul", "RTB25", "nR :", {1}, {}}),
    [](const auto &info) {
        std::string name = std::string(info.param.formular) + "_" + info.param.label;
        // googletest accepts only ASCII letters, digits and underscores in test names. The loop
        // runs over bytes, so the two-byte "ä" turns "Fläche_RTB9" into "Fl__che_RTB9". The cast
        // is needed because isalnum is undefined for negative char values.
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(Schirm, AFormNotInTheTableStaysUnformatted)
{
    // "Au :" in RTB1 does get a subscript on "Fläche", so it is the form's name alone that keeps
    // it plain here.
    stellvertreter::Anmelden(d.desktop(), "Regenmenue", true, Beschriftungen({{"RTB1", "Au :"}}));
    formatieren("Regenmenue");
    EXPECT_TRUE(Tiefgestellt(label("Regenmenue", "RTB1")).empty());
    EXPECT_TRUE(InSymbol(label("Regenmenue", "RTB1")).empty());
    EXPECT_EQ(p.vorgaben.TiefstellVersatz, -60);
}

TEST_F(Schirm, AMissingLabelStopsTheFormattingOfThatFormButNotItsShowing)
{
    // RTB4 is left out between two labels that both have something to lower, which shows where the
    // formatter stops.
    stellvertreter::Anmelden(d.desktop(), "Mulde", true,
                             Beschriftungen({{"RTB3", "kf :"}, {"RTB5", "AS :"}}, "RTB4"));
    p.blatt.AktuellesFormular = "Mulde";
    ruvo::FormularZeigen(p);

    // RTB3 comes before the gap and keeps its subscript at 1; RTB5 and RTB10 come after it and are
    // never reached. Formatting done before the stop is not undone.
    EXPECT_EQ(Tiefgestellt(label("Mulde", "RTB3")), std::vector<int>{1});
    EXPECT_TRUE(Tiefgestellt(label("Mulde", "RTB5")).empty());
    EXPECT_TRUE(Tiefgestellt(label("Mulde", "RTB10")).empty());
    platform::Form &mulde = *d.desktop().loadedForm("Mulde");
    EXPECT_TRUE(mulde.Visible());
    EXPECT_EQ(mulde.Left(), 0);
    EXPECT_EQ(mulde.Top(), 0);
    EXPECT_TRUE(d.unhandledErrors.empty());
}

TEST_F(Schirm, FormularZeigenBringsAChildWindowToTheTopLeftCornerInFront)
{
    stellvertreter::Anmelden(d.desktop(), "Fläche", true, Beschriftungen({{"RTB1", "Au :"}}));
    stellvertreter::Anmelden(d.desktop(), "Regenmenue", true);
    // A second visible child is needed, otherwise "Fläche" would be in front in any case.
    d.form("Regenmenue").Show();

    p.blatt.AktuellesFormular = "Fläche";
    ruvo::FormularZeigen(p);
    platform::Form &flaeche = *d.desktop().loadedForm("Fläche");
    // FormularZeigen passes the current form's name on to the formatter through this field.
    EXPECT_EQ(p.blatt.BeschriftungsFormular, "Fläche");
    EXPECT_EQ(d.desktop().childrenInZOrder().front(), &flaeche);
    EXPECT_EQ(d.desktop().activeChild(), &flaeche);
    EXPECT_EQ(flaeche.Left(), 0);
    EXPECT_EQ(flaeche.Top(), 0);
    EXPECT_EQ(Tiefgestellt(flaeche.control("RTB1")), std::vector<int>{1});

    // Already visible, moved and behind another window: back to the corner and in front.
    flaeche.Move(400, 300);
    d.form("Regenmenue").ZOrder();
    ruvo::FormularZeigen(p);
    EXPECT_EQ(d.desktop().childrenInZOrder().front(), &flaeche);
    EXPECT_EQ(flaeche.Left(), 0);
    EXPECT_EQ(flaeche.Top(), 0);
    // The form is still loaded from the first call, so its label is formatted a second time; the
    // result must be the same and not add up.
    EXPECT_EQ(Tiefgestellt(flaeche.control("RTB1")), std::vector<int>{1});
}

TEST_F(Schirm, FormularZeigenReturnsFromAPickerOnlyWhenItHasClosed)
{
    // The false makes the form a dialog instead of a child window, so showing it blocks until it
    // is unloaded.
    stellvertreter::Anmelden(d.desktop(), "SOSH1", false,
                             Beschriftungen({{"RTB1", "Ym"}, {"RTB2", Fuelltext}}));
    std::vector<int> symbolImDialog;
    bool offen = false;
    // The handler runs inside FormularZeigen, while the dialog is open. It copies the positions
    // into a local, because the form no longer exists when the call returns.
    d.onModal("SOSH1", [&](platform::Form &f) {
        offen = true;
        symbolImDialog = InSymbol(f.control("RTB1"));
        f.Unload(); // the picker closes itself when an entry is chosen
    });

    p.blatt.AktuellesFormular = "SOSH1";
    ruvo::FormularZeigen(p);
    EXPECT_TRUE(offen);
    EXPECT_EQ(symbolImDialog, std::vector<int>{0}); // formatted before it was shown
    EXPECT_FALSE(d.desktop().isLoaded("SOSH1"));    // not loaded again only to be placed
}

} // namespace
