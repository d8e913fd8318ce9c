/*
 * Drives the entry form "NurEins" through its controls and checks which input it refuses at once,
 * which it only warns about and which stops a save. The value cases put one text into one control
 * and look at the message, the remaining text and the focus. The series tests fill whole columns,
 * save through speichern and compare the message texts. eingabeOeffnen comes first in each test,
 * and an answer or file choice has to be queued before the action that asks for it.
 */
#include "regeneingabe_fixture.h"

#include "common/zahlen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using regeneingabe::fs::path;

struct Wertfall
{
    int art;
    const char *spalte; // "Fld", "hn0" or "rn0"
    int index;
    const char *text;
    bool einfuegen; // written at once as a paste does, else typed key by key
    // Expected prompt; an empty text means that the value must be accepted.
    const char *meldung;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by it
// instead of dumping the bytes of the struct.
void PrintTo(const Wertfall &f, std::ostream *os)
{
    *os << f.spalte << "(" << f.index << ") \"" << f.text << "\"";
}

class Werteingabe : public regeneingabe::Programmlauf, public testing::WithParamInterface<Wertfall>
{
};

TEST_P(Werteingabe, RefusesWhatTheValueCannotHoldAndPutsTheCaretBack)
{
    const Wertfall fall = GetParam();
    eingabeOeffnen(fall.art);
    platform::Control &c = d.control("NurEins", fall.spalte, fall.index);
    d.click(c);
    // A paste arrives as one change, so "1,5" is judged whole. Typed keys are judged one by one
    // and pass the key filter, which drops blanks; that is why the blank cases are written at
    // once.
    if (fall.einfuegen)
        c.setText(fall.text);
    else
        d.type(c, fall.text);
    // Fields are tested at every change, cells when the caret leaves them.
    if (std::string(fall.spalte) != "Fld")
        d.tab();

    // An accepted text stays as entered: "1E2" is not rewritten as 100.
    if (*fall.meldung == '\0') {
        EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
        EXPECT_EQ(c.Text(), fall.text);
        return;
    }
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, fall.meldung);
    EXPECT_EQ(d.messages()[0].title, "Fehler");
    EXPECT_EQ(d.messages()[0].style, 16);
    EXPECT_EQ(c.Text(), "");
    // For a cell the tab above has already moved the focus on, so this holds only if the refusal
    // brings it back.
    EXPECT_EQ(d.desktop().focus(), &c);
}

constexpr const char *Ganz = "Eingabe nur ganze positive Zahlen.";
constexpr const char *Positiv = "Eingabe nur positive Zahlen.";

// Field 0 takes "-3" because it is not tested as a number, while the same text is refused in a
// cell.
INSTANTIATE_TEST_SUITE_P(
    Regenfeld, Werteingabe,
    testing::Values(
        Wertfall{1, "Fld", 14, "12", false, ""}, Wertfall{1, "Fld", 14, "0", false, ""},
        Wertfall{1, "Fld", 14, "1,5", true, Ganz}, Wertfall{1, "Fld", 14, "-3", true, Ganz},
        Wertfall{1, "Fld", 15, ",", false, Ganz}, Wertfall{1, "Fld", 15, "99999", true, Ganz},
        Wertfall{1, "Fld", 15, "  ", true, ""}, Wertfall{2, "Fld", 9, ",", false, Positiv},
        Wertfall{2, "Fld", 9, "-", false, Positiv}, Wertfall{2, "Fld", 10, "0,5", false, ""},
        Wertfall{2, "Fld", 10, "x", false, Positiv}, Wertfall{2, "Fld", 0, "-3", false, ""},
        Wertfall{2, "hn0", 4, "-3", true, Positiv}, Wertfall{2, "rn0", 4, "1E2", true, ""},
        Wertfall{3, "rn0", 17, ",", false, Positiv}, Wertfall{4, "hn0", 0, " ", true, ""}));

class Regeneingabepruefung : public regeneingabe::Programmlauf
{
protected:
    // Fills rows 0 to 6, the last being 60 minutes. The closing tab is needed because a cell is
    // tested only when the caret leaves it.
    void bisSechzigMinuten(const std::string &linksText, const std::string &rechtsText)
    {
        for (int k = 0; k <= 6; ++k) {
            d.type(links(k), linksText);
            d.type(rechts(k), rechtsText);
        }
        d.tab();
    }
    void wiederkehrzeiten(const std::string &t1, const std::string &t2)
    {
        d.type(fld(9), t1);
        d.type(fld(10), t2);
    }
    // "Speichern" that must reach the save dialog.
    void speichernMitDatei()
    {
        d.chooseFile((dokumente / "r.str").string());
        speichern();
        EXPECT_TRUE(regeneingabe::fs::exists(dokumente / "r.str"));
    }
};

struct Wiederkehrfall
{
    const char *t1, *t2;
    // Expected texts in the order in which they appear.
    std::vector<std::string> warnungen;
};

class Wiederkehrzeit : public Regeneingabepruefung,
                       public testing::WithParamInterface<Wiederkehrfall>
{
};

TEST_P(Wiederkehrzeit, WarnsOutsideTheStatisticsAndTheDerivationGoesOn)
{
    const Wiederkehrfall fall = GetParam();
    eingabeOeffnen(3);
    wiederkehrzeiten(fall.t1, fall.t2);
    // The longer return period has the larger value, whichever of the two it is, and u stays
    // above 0.
    const bool umgekehrt = ruvo::CSng(fall.t1) > ruvo::CSng(fall.t2);
    // With T1 = 100 and T2 = 50 the 5 minute row gets 3,3 and 3,0 mm, so w = 0,3 / 0,693 = 0,433
    // and u = 3,0 - 0,433·3,912 = 1,31. Values of 200 and 100 would give u = -13,9 and fail the
    // last check.
    bisSechzigMinuten(umgekehrt ? "110" : "100", umgekehrt ? "100" : "200");
    speichernMitDatei();
    EXPECT_EQ(d.messageTexts(), fall.warnungen);
    for (const auto &m : d.messages()) {
        EXPECT_EQ(m.title, "Warnung");
        EXPECT_EQ(m.style, 48);
    }
    EXPECT_GT(p.regen.ParameterU[0], 0);
}

const std::string T1Klein = "Wiederkehrzeit T1 entspricht nicht der DWD Auswertung, sie ist < 0,5";
const std::string T2Gross = "Wiederkehrzeit T2 entspricht nicht der DWD Auswertung, sie ist > 100";
const std::string Reihenfolge = "Wiederkehrzeit T1 > Wiederkehrzeit T2.";

INSTANTIATE_TEST_SUITE_P(Regenfeld, Wiederkehrzeit,
                         testing::Values(Wiederkehrfall{"1", "100", {}},
                                         Wiederkehrfall{"0,2", "10", {T1Klein}},
                                         Wiederkehrfall{"1", "200", {T2Gross}},
                                         Wiederkehrfall{"100", "50", {Reihenfolge}},
                                         Wiederkehrfall{"0,2", "200", {T1Klein, T2Gross}}));

TEST_F(Regeneingabepruefung, EqualReturnPeriodsAreRefusedForLocalSeriesOnly)
{
    eingabeOeffnen(2);
    // The slope w is divided by ln T1 - ln T2, which is 0 for equal periods, so this is refused
    // and not just warned about.
    wiederkehrzeiten("10", "10");
    bisSechzigMinuten("10", "20");
    speichern();
    EXPECT_EQ(d.messageTexts(),
              std::vector<std::string>{"Zwei unterschiedliche Wiederkehrzeiten eingeben."});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);

    // u and w have no return periods.
    d.menu("NurEins", "Tasten3");
    // Changing the kind with unsaved values raises a question, so the answer is queued before
    // art(4). The messages are cleared afterwards to leave only those of the second save.
    d.answerYes();
    art(4);
    d.clearMessages();
    bisSechzigMinuten("10", "2");
    speichernMitDatei();
    EXPECT_TRUE(d.messages().empty()) << letzteMeldung();
}

TEST_F(Regeneingabepruefung, KostraSupportValuesMustBeCompleteAndCellsNumbers)
{
    eingabeOeffnen(1);
    // These are the six support rows from 15 minutes to 72 hours; only the right cell of row 13 is
    // left empty.
    zeilen({{2, {"9,5", "27,2"}},
            {6, {"14,5", "44,9"}},
            {13, {"26,9", ""}},
            {15, {"32", "92,1"}},
            {16, {"41", "111"}},
            {17, {"47,3", "123,9"}}});
    speichern();
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"unvollständige Eingaben."});
    EXPECT_EQ(p.bemessung.PruefungOk, 0);

    // A blank passes the cell's own test but is no number for the whole series. The key filter
    // drops a typed blank; the program may still write one.
    d.click(rechts(13));
    rechts(13).setText(" ");
    d.tab();
    d.clearMessages();
    speichern();
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"falsche Eingaben."});
    EXPECT_EQ(d.messages().at(0).title, "Fehler");
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
}

} // namespace
