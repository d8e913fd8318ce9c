/*
 * Formats the labels of the program's real help windows and compares the result in a readable
 * notation. The fixture's formatiert names the window in p.blatt, runs the help formatter and
 * returns the form. Schreibweise then turns a label's text and its character formats into a string
 * such as "A_{u}", and FormatierteWoerter reduces that to the words that carry formatting. A test
 * can therefore state the expected look of a label without counting positions.
 */
#include "frame/programm.h"
#include "help/hilfebeschriftung.h"
#include "platform/utf8.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The label as the reader sees it: a lowered run of characters as "_{...}", a character in the
// font "Symbol" as its sign ("<x>" when the font shows no sign for it).
std::string Schreibweise(const platform::Control &label)
{
    const std::string &text = label.Text();
    const auto &formate = label.charFormats();
    std::string aus;
    bool tief = false;
    // Goes by characters, because the formats are stored per character while the text is UTF-8. A
    // byte index would pick the wrong format after the first umlaut.
    for (std::size_t i = 0; i < platform::utf8::length(text); ++i) {
        std::string zeichen = platform::utf8::encode(platform::utf8::decodeAt(text, i));
        // The list of formats may be shorter than the text; characters beyond its end count as
        // unformatted.
        const platform::CharFormat f = i < formate.size() ? formate[i] : platform::CharFormat{};
        // Braces are written only where the state changes, and before the character itself. With
        // "f", "," and "u" lowered, "kf,u" becomes "k_{f,u}" and not three separate runs.
        if (f.offset < 0 && !tief)
            aus += "_{";
        if (f.offset >= 0 && tief)
            aus += "}";
        tief = f.offset < 0;
        // The font "Symbol" shows other signs for the stored characters, so the letter "S" appears
        // as "Σ" and "³" as "≥". The stored text alone would not reveal this.
        if (f.fontName == "Symbol") {
            if (zeichen == "S")
                zeichen = "Σ";
            else if (zeichen == "Y")
                zeichen = "Ψ";
            else if (zeichen == "³")
                zeichen = "≥";
            else if (zeichen == "£")
                zeichen = "≤";
            else
                zeichen = "<" + zeichen + ">";
        }
        aus += zeichen;
    }
    // A run that reaches the end of the text has no next character to close it.
    if (tief)
        aus += "}";
    return aus;
}

// The words of the label that carry formatting; blanks inside a lowered run belong to the word.
std::vector<std::string> FormatierteWoerter(const platform::Control &label)
{
    const std::string text = Schreibweise(label);
    std::vector<std::string> woerter;
    std::string wort;
    int klammern = 0;
    auto fertig = [&] {
        // A word counts when it contains one of the marks that Schreibweise can produce. The "<"
        // catches Symbol characters without a known sign, so an unexpected one shows up in the
        // list instead of being lost.
        if (wort.find("_{") != std::string::npos || wort.find("Σ") != std::string::npos ||
            wort.find("Ψ") != std::string::npos || wort.find("≥") != std::string::npos ||
            wort.find("≤") != std::string::npos || wort.find('<') != std::string::npos)
            woerter.push_back(wort);
        // Cleared whether or not the word was kept. Two blanks in a row give an empty word, which
        // has no mark and is dropped.
        wort.clear();
    };
    // Going byte by byte is enough here: blank and braces are ASCII and never occur inside a
    // longer UTF-8 sequence.
    for (char c : text) {
        if (c == '{')
            ++klammern;
        if (c == '}')
            --klammern;
        // A blank splits only outside braces, so "Korrekturfaktor_{Tabelle B.1})" stays one word.
        if (c == ' ' && klammern == 0)
            fertig();
        else
            wort += c;
    }
    // The last word has no blank after it and has to be finished here.
    fertig();
    return woerter;
}

class Hilfebeschriftung : public testing::Test
{
protected:
    // Registers the program's own forms, so the tests work on the texts as the windows really
    // contain them. The program is not started, as the formatter needs only the registered forms.
    Hilfebeschriftung() { ruvo::FormulareAnmelden(p); }

    platform::Form &formatiert(const std::string &fenster)
    {
        p.blatt.BeschriftungsFormular = fenster;
        ruvo::HilfeBeschriftungFormatieren(p);
        return p.formular(fenster);
    }

    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

struct Fall
{
    const char *fenster;
    const char *label;
    // In the order of the text and with repetitions; an empty list means that the label has no
    // formatting at all.
    std::vector<std::string> woerter;
};

void PrintTo(const Fall &f, std::ostream *out)
{
    *out << f.fenster << "." << f.label;
}

class JedesLabel : public Hilfebeschriftung, public testing::WithParamInterface<Fall>
{
};

// Every rich-text label of the seven windows, with exactly the symbols that carry formatting:
// the letter before an index keeps its place, every other S, Y, ³ and £ stays as stored.
TEST_P(JedesLabel, ShowsExactlyItsFormulaSymbols)
{
    platform::Form &f = formatiert(GetParam().fenster);
    // The whole label is added to a failure message, because the list of words alone does not show
    // where a wrong mark sits.
    EXPECT_EQ(FormatierteWoerter(f.control(GetParam().label)), GetParam().woerter)
        << Schreibweise(f.control(GetParam().label));
}

// Punctuation attached to a symbol stays in the expected word, as in "u_{D}," or "Ψ_{m,i})",
// because words are split at blanks only.
INSTANTIATE_TEST_SUITE_P(
    Hilfebeschriftung, JedesLabel,
    testing::Values(
        Fall{"Hilfe_Ueberschreitung", "RTB1", {"≥", "T_{n}", "≤"}},
        Fall{"Hilfe_Ueberschreitung", "RTB2", {"≤", "≤"}},
        Fall{"Hilfe_Zuschlag", "RTB1", {"f_{z}"}}, Fall{"Hilfe_Zuschlag", "RTB2", {"f_{z}"}},
        Fall{"Hilfe_Zuschlag", "RTB3", {"f_{z}"}},
        Fall{"Hilfe_Durchlaessig", "RTB1", {"k_{f}-Wert", "k_{f}-Wertes", "k_{f}"}},
        Fall{"Hilfe_Durchlaessig", "RTB2", {"k_{f,u}", "k_{f}", "Korrekturfaktor_{Tabelle B.1})"}},
        Fall{"Hilfe_Durchlaessig", "RTB3", {"k_{f}-Wert", "k_{f}"}},
        Fall{"Hilfe_Durchlaessig", "RTB4", {"k_{f}-Wert", "k_{f,u}"}},
        Fall{"Hilfe_Abflusswirksam", "RTB1", {"A_{u}"}},
        Fall{"Hilfe_Abflusswirksam", "RTB2", {"A_{u}", "Σ(A_{E,i}", "Ψ_{m,i})"}},
        Fall{"Hilfe_Abflusswirksam", "RTB3", {"Ψ_{m}"}},
        Fall{"Hilfe_Abflusswirksam", "RTB4", {"A_{u}"}}, Fall{"Hilfe_Anwendung", "RTB1", {"A_{E}"}},
        Fall{"Hilfe_Anwendung", "RTB2", {"≥", "T_{n}", "≤"}},
        Fall{"Hilfe_Anwendung", "RTB3", {"A_{u}", "q_{s}", "≥"}},
        Fall{"Hilfe_Anwendung", "RTB4", {"k_{f}"}}, Fall{"Hilfe3", "RTB1", {"Ψ_{m}"}},
        Fall{"Hilfe5", "RTB1", {"Ψ_{m}"}}, Fall{"Hilfe5", "RTB2", {"A_{u}/A_{s}"}},
        Fall{"Hilfe5", "RTB3", {"u_{D},", "w_{D}"}}, Fall{"Hilfe5", "RTB4", {}},
        Fall{"Hilfe5", "RTB5", {"k_{f}"}}, Fall{"Hilfe5", "RTB6", {"s_{RR}"}},
        Fall{"Hilfe5", "RTB7", {"s_{R}"}}, Fall{"Hilfe5", "RTB8", {"q_{Dr}"}},
        Fall{"Hilfe5", "RTB9", {"Q_{s}"}}, Fall{"Hilfe5", "RTB10", {"Q_{zu}"}},
        Fall{"Hilfe5", "RTB11", {}}, Fall{"Hilfe5", "RTB12", {"r_{D,n}"}},
        Fall{"Hilfe5", "RTB13", {"r_{T}"}}, Fall{"Hilfe5", "RTB14", {"h_{N,T}"}},
        Fall{"Hilfe5", "RTB15", {"f_{Z}"}}, Fall{"Hilfe5", "RTB16", {"A_{E}"}},
        Fall{"Hilfe5", "RTB17", {"A_{u}"}}, Fall{"Hilfe5", "RTB18", {"s_{R}"}}),
    [](const auto &info) {
        std::string name = std::string(info.param.fenster) + info.param.label;
        // Underscores are removed because googletest reserves them in test names; "Hilfe_Zuschlag"
        // with "RTB1" gives "HilfeZuschlagRTB1".
        std::erase(name, '_');
        return name;
    });

TEST_F(Hilfebeschriftung, TheWholeFormulaReadsAsTheSymbolsIntended)
{
    EXPECT_EQ(Schreibweise(formatiert("Hilfe_Abflusswirksam").control("RTB2")),
              "A_{u} = Σ(A_{E,i} · Ψ_{m,i})");
    EXPECT_EQ(Schreibweise(formatiert("Hilfe_Durchlaessig").control("RTB2")),
              "k_{f,u} = (methodenspezifischer k_{f} · Korrekturfaktor_{Tabelle B.1}) / 2");
    EXPECT_EQ(p.vorgaben.TiefstellVersatz, -60);
    EXPECT_EQ(formatiert("Hilfe5").control("RTB2").charFormats()[1].offset, -60);
}

TEST_F(Hilfebeschriftung, OnlyTheIndexTabelleB1IsSetInEightPoints)
{
    const platform::Control &rtb2 = formatiert("Hilfe_Durchlaessig").control("RTB2");
    const std::string klein = "Tabelle B.1";
    // find returns a byte position, but the formats are counted in characters. The "·" earlier in
    // the text takes two bytes, so the length of the part before the match is counted in
    // characters.
    const std::size_t anfang =
        platform::utf8::length(rtb2.Text().substr(0, rtb2.Text().find(klein)));
    const auto &formate = rtb2.charFormats();
    for (std::size_t i = 0; i < formate.size(); ++i) {
        // klein is plain ASCII, so its size in bytes is also its number of characters, and the
        // range covers exactly 11 of them.
        bool imIndex = i >= anfang && i < anfang + klein.size();
        // A size of 0 means that the character has no size of its own, which must hold for every
        // character outside the index, the lowered "f" and "f,u" included.
        EXPECT_EQ(formate[i].fontSize, imIndex ? 8.0f : 0.0f) << "character " << i;
    }
}

TEST_F(Hilfebeschriftung, AWindowThatIsNotAFormattedHelpWindowStaysAsItIs)
{
    // The project form has formula labels of its own, which only the work-window formatter sets.
    for (const char *fenster : {"Versickerung", "Hilfe1", "Hilfe_Merkblatt"}) {
        platform::Form &f = formatiert(fenster);
        // Looks at every control and not just the labels, so formatting in an unexpected place is
        // found too.
        for (const auto &c : f.controls())
            for (const auto &format : c->charFormats())
                EXPECT_EQ(format, platform::CharFormat{}) << fenster << "." << c->displayName();
    }
    // The shift is set even when the window has nothing to format.
    EXPECT_EQ(p.vorgaben.TiefstellVersatz, -60);
}

} // namespace
