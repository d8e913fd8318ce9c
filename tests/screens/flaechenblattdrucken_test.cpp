/*
 * Checks the printed area sheet by building the full list of expected text items, each with font,
 * position and wording, and comparing it with what the test printer recorded. Kopf gives the items
 * at the top of a page and Schluss the two rules and the sums at its foot; a test puts its rows
 * between them. Since whole lists are compared, a surplus item or a changed printing order fails
 * as well. The printer or the cancelling has to be chosen before menue(1), which runs the print
 * dialog.
 */
#include "flaechenblatt_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One printed item. The defaulted comparison covers every member, so positions have to match
// exactly; the font size is left out and checked in seite.
struct Text
{
    std::string font;
    bool bold;
    float x, y;
    std::string text;
    bool operator==(const Text &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the namespace of
// Text. It makes a failed comparison readable.
void PrintTo(const Text &t, std::ostream *os)
{
    *os << "{" << t.font << (t.bold ? " fett" : "") << " " << t.x << "," << t.y << " \"" << t.text
        << "\"}";
}

const std::string Strich = [] {
    std::string s;
    // Built by appending, because the character takes several bytes in UTF-8 and the constructor
    // that repeats a single char cannot hold it.
    for (int i = 0; i < 90; ++i)
        s += "¯";
    return s;
}();

// What every page carries, with the date and remark given.
std::vector<Text> Kopf(const std::string &projekt, const std::string &datum,
                       const std::string &bemerkung)
{
    std::vector<Text> k = {
        {"Arial", false, 1150, 800, "Ruvo - Programm des Morvat"},
        {"Arial", false, 9200, 800, "Version 01/2018"},
        {"Arial", false, 1150, 1800, "Station:" + projekt},
        {"Arial", false, 9200, 1800, "Datum : "},
    };
    // An empty date prints no item at all, while an empty remark still prints its label.
    if (!datum.empty())
        k.push_back({"Arial", false, 10005, 1800, datum});
    // The next line of the test printer, 10 pt high.
    k.push_back({"Arial", false, 1150, 2030, "Bemerkung :" + bemerkung});
    // A subscript is an item of its own, 70 twips lower than its letter: 3200 against 3130. "Y" in
    // the Symbol font is the capital Psi.
    std::vector<Text> rest = {
        {"Arial", false, 1150, 2600,
         " D E T A I L L I E R T E   F L Ä C H E N E R M I T T L U N G"},
        {"Arial", false, 1150, 3130, "Flächen"},
        {"Arial", false, 3450, 3130, "Art der Befestigung"},
        {"Arial", false, 7200, 3130, "A    in m²"},
        {"Arial", false, 7350, 3200, "E"},
        {"Symbol", false, 8650, 3130, "Y"},
        {"Arial", false, 8800, 3200, "m"},
        {"Arial", false, 9800, 3130, "A   in m²"},
        {"Arial", false, 9950, 3200, "u"},
        {"Arial", false, 1150, 3450, Strich},
    };
    k.insert(k.end(), rest.begin(), rest.end());
    return k;
}

// The foot does not move with the number of rows. Rows start at 3600 and are 300 apart, so the
// tenth stands at 6300, still above the rules at 6600.
std::vector<Text> Schluss(const std::string &summeAE, const std::string &summeAu)
{
    return {
        {"Arial", false, 1150, 6600, Strich},
        {"Arial", false, 1150, 6650, Strich},
        {"Arial", false, 7200, 6800, summeAE},
        {"Arial", false, 9800, 6800, summeAu},
    };
}

class Flaechenblattbericht : public flaechenblatt::Blatt
{
protected:
    // Returns one page, counted from 0. A function with a result cannot use the fatal ASSERT
    // macros, so a page that was not printed is reported and an empty list returned, before the
    // index could run past the end.
    std::vector<Text> seite(const std::string &drucker, std::size_t nummer = 0)
    {
        const auto &seiten = d.pages(drucker);
        EXPECT_GT(seiten.size(), nummer);
        std::vector<Text> s;
        if (seiten.size() <= nummer)
            return s;
        for (const auto &t : seiten[nummer]) {
            EXPECT_FLOAT_EQ(t.fontSize, 10) << t.text;
            s.push_back({t.fontName, t.bold, t.x, t.y, t.text});
        }
        return s;
    }
};

TEST_F(Flaechenblattbericht, PrintsTheRowsAsTypedWithTheComputedAu)
{
    projekt().Fld(0).setText("Neubau");
    // The blanks around the date are there to be cut off: page and project data both have to hold
    // "21.12.2026".
    projekt().Fld(1).setText("  21.12.2026 ");
    projekt().Fld(2).setText("Hof");
    // Psi is typed as "0,90" and has to be printed that way, while the computed A_u appears as "
    // 90 ", with a blank on either side.
    oeffnen({{"Dach", "Dachpappe", "100", "0,90"}, {"Garten", "", "", ""}});
    d.choosePrinter("Büro");
    menue(1);

    std::vector<Text> erwartet = Kopf("Neubau", "21.12.2026", "Hof");
    std::vector<Text> zeilen = {
        {"Arial", false, 1150, 3600, "Dach"},
        {"Arial", false, 3450, 3600, "Dachpappe"},
        {"Arial", false, 7200, 3600, "100"},
        {"Arial", false, 8650, 3600, "0,90"},
        {"Arial", false, 9800, 3600, " 90 "},
        // A row with a name only shows its A_u of 0.
        {"Arial", false, 1150, 3900, "Garten"},
        {"Arial", false, 9800, 3900, " 0 "},
    };
    erwartet.insert(erwartet.end(), zeilen.begin(), zeilen.end());
    for (const Text &t : Schluss(" 100 ", " 90 "))
        erwartet.push_back(t);
    EXPECT_EQ(seite("Büro"), erwartet);

    EXPECT_EQ(p.projekt.Projektdatum, "21.12.2026");
    // The job went to another printer, but the default has to be the same as before.
    EXPECT_EQ(d.services().printing.defaultPrinter, "Standarddrucker");
    EXPECT_EQ(p.druck.StandardDrucker, "Standarddrucker");
    // The sheet stays open and in front, and its rows are in the project data.
    EXPECT_EQ(d.desktop().activeChild(), &f());
    EXPECT_EQ(p.projekt.FlaechenPsi[0], "0,90");
    EXPECT_TRUE(d.messages().empty());
}

// The screen shows blank sums after "Neu", yet the page prints them as 0.
TEST_F(Flaechenblattbericht, AfterNeuItPrintsNoRowValuesAndTheSumsZero)
{
    oeffnen({{"Dach", "Dachpappe", "100", "0,9"}});
    menue(0);
    d.choosePrinter("Standarddrucker");
    menue(1);
    std::vector<Text> erwartet = Kopf("", "", "");
    for (const Text &t : Schluss(" 0 ", " 0 "))
        erwartet.push_back(t);
    EXPECT_EQ(seite("Standarddrucker"), erwartet);
}

// As on the design report, the project name ends a blank's width before "Datum : " (9200). The
// printer here measures a capital 190 twips, as wide as a face's widest: the line may be 7950
// twips wide, "Station:" takes 890 of them, and the rest holds 37 capitals.
TEST_F(Flaechenblattbericht, TheProjectNameEndsBeforeTheDate)
{
    // The rest of the line is 7950 - 890 = 7060 twips, and 37 capitals take 7030 of them. Fifty
    // capitals are cut to 36 and the ellipsis takes the last place.
    d.services().printing.device("Standarddrucker").capitalWidth = 19;
    struct
    {
        std::string name, gedruckt;
    } const faelle[] = {
        {"Neubau", "Neubau"},
        {std::string(37, 'W'), std::string(37, 'W')},
        {std::string(50, 'W'), std::string(36, 'W') + "…"},
    };
    for (const auto &f : faelle) {
        projekt().Fld(0).setText(f.name);
        p.blatt.AktuellesFormular = "Versickerung";
        oeffnen();
        d.choosePrinter("Standarddrucker");
        menue(1);
        // Pages add up over the rounds of the loop, so the newest one is the last.
        const auto s = seite("Standarddrucker", d.pages("Standarddrucker").size() - 1);
        ASSERT_GE(s.size(), 4u);
        EXPECT_EQ(s[2], (Text{"Arial", false, 1150, 1800, "Station:" + f.gedruckt})) << f.name;
        EXPECT_EQ(s[3], (Text{"Arial", false, 9200, 1800, "Datum : "}));
        // Closes the sheet so that the next round opens it again with the new project name.
        menue(3);
    }
}

TEST_F(Flaechenblattbericht, CancelInThePrintDialogPrintsNothing)
{
    oeffnen({{"Dach", "", "100", "0,9"}});
    d.cancelPrinter();
    menue(1);
    EXPECT_TRUE(d.pages("Standarddrucker").empty());
    // Cancelling must not leave a begun job waiting at the printer either.
    EXPECT_TRUE(d.services().printing.device("Standarddrucker").pending.empty());
    EXPECT_EQ(text(54), "90");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
}

} // namespace
