/*
 * Works the area sheet as a user would, by typing, pasting, clicking and choosing menu items, and
 * compares shown texts, messages and project data with expected values. The sheet has ten rows,
 * and a row's values lie ten field indices apart: row 0 uses 3, 13, 23, 33 and 43 for name, kind,
 * A_E, Psi and A_u, with the sums in 53 and 54. Tests open it with oeffnen, act on it, then read
 * it back with text and zeile. Picker handlers have to be registered before the double click that
 * opens the modal window. The menu tests then follow what reaches the project form.
 */
#include "flaechenblatt_fixture.h"

#include "common/typen.h"
#include "common/zahlen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using flaechenblatt::Zeile;
using support::ShownMessage;

// Adds nothing to the base. GoogleTest names a suite after its class, so this one groups the plain
// cases, while the parameterised ones derive their own classes from the same base.
class Flaechenblatt : public flaechenblatt::Blatt
{
};

struct Summenfall
{
    // Becomes the last part of the test's name through the generator of the table, so it has to be
    // unique there and made of letters, digits and underscores only.
    const char *name;
    std::vector<Zeile> zeilen;
    std::vector<std::string> au; // fields 43 to 43 + n - 1
    std::string summeAE, summeAu;
};

class Summen : public flaechenblatt::Blatt, public ::testing::WithParamInterface<Summenfall>
{
};

// Opens the sheet with the rows of one case and checks what is computed without any key being
// pressed.
TEST_P(Summen, RowsAndSumsAsTheSheetOpens)
{
    const Summenfall &s = GetParam();
    oeffnen(s.zeilen);
    // The expected A_u list sets how many rows are read, not the list of rows. The case "Leer"
    // gives no row but two empty texts, so fields 43 and 44 have to be blank while both sums show
    // 0.
    for (std::size_t i = 0; i < s.au.size(); ++i)
        EXPECT_EQ(text(43 + static_cast<int>(i)), s.au[i]) << i;
    EXPECT_EQ(text(53), s.summeAE);
    EXPECT_EQ(text(54), s.summeAu);
    // The project's sum is a number and the field a text with a decimal comma, so the text is
    // converted before the comparison.
    EXPECT_FLOAT_EQ(p.projekt.SummeAu, ruvo::CSng(s.summeAu));
    EXPECT_TRUE(d.messages().empty());
}

// Each A_u is A_E times Psi: 250 times 0,75 gives 187,5, and with the 90 of the first row the sum
// is 277,5. In "Rundung" the products 0,0625 and 0,0635 lie halfway between two thousandths and go
// to the even neighbours 0,062 and 0,064. In "OhnePsi" the 40 still counts towards the A_E sum of
// 140, though not towards A_u.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Summen,
    ::testing::Values(
        Summenfall{"EineZeile", {{"Dach", "Dachpappe", "100", "0,9"}}, {"90"}, "100", "90"},
        Summenfall{"ZweiZeilen",
                   {{"Dach", "", "100", "0,9"}, {"Hof", "", "250", "0,75"}},
                   {"90", "187,5"},
                   "350",
                   "277,5"},
        // A row without its coefficient counts 0 and shows no A_u.
        Summenfall{
            "OhnePsi", {{"", "", "100", "0,9"}, {"", "", "40", ""}}, {"90", ""}, "140", "90"},
        // Three decimals, halves to even.
        Summenfall{"Rundung",
                   {{"", "", "1", "0,0625"}, {"", "", "1", "0,0635"}},
                   {"0,062", "0,064"},
                   "2",
                   "0,126"},
        Summenfall{"Leer", {}, {"", ""}, "0", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Flaechenblatt, TypingRecomputesTheRowAndBothSums)
{
    oeffnen({{"Dach", "", "100", "0,9"}});
    // Row 1 is filled out of nothing beside the opened row 0. Both sums have to take in both rows:
    // 100 + 250 = 350 and 90 + 187,5 = 277,5.
    tippen(24, "250");
    tippen(34, "0.75");
    EXPECT_EQ(zeile(1), (std::vector<std::string>{"", "", "250", "0,75", "187,5"}));
    EXPECT_EQ(text(53), "350");
    EXPECT_EQ(text(54), "277,5");

    // Emptying A_E empties the row's A_u.
    d.selectAll(feld(24));
    // With the whole text selected, one backspace empties the field. The sums then fall back to
    // row 0 alone, 100 and 90.
    d.backspace(feld(24));
    EXPECT_EQ(text(44), "");
    EXPECT_EQ(text(53), "100");
    EXPECT_EQ(text(54), "90");

    // Without its coefficient the row counts 0, and its A_u shows nothing.
    d.selectAll(feld(33));
    d.backspace(feld(33));
    EXPECT_EQ(text(43), "");
    // Row 1 still has its coefficient 0,75 but no A_E, so neither row contributes and the sum is a
    // shown 0, not a blank.
    EXPECT_EQ(text(54), "0");
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Flaechenblatt, KeyFiltersOfTheValueColumns)
{
    oeffnen();
    const std::string ganz = "Eingabe nur ganze positive Zahlen.";
    const std::string positiv = "Eingabe nur positive Zahlen.";
    const std::string laenge5 = "Die Eingabe ist auf 5 Zeichen begrenzt.";
    struct Fall
    {
        int feld;
        std::string getippt, ergebnis;
        std::vector<std::string> gesagt; // a dropped key is told with the column's message
    };
    // The cases share one open sheet and leave their texts in it; the Enter check after the loop
    // relies on the "12" that the first case puts into field 23. Each dropped key brings its own
    // message, so "1a2." is answered twice, once for the letter and once for the point.
    for (const Fall &t : std::vector<Fall>{
             {23, "1a2.", "12", {ganz, ganz}},   // A_E: digits only
             {25, "123456", "12345", {laenge5}}, // at most five, told
             {33, "0.5", "0,5", {}},             // Psi: the point becomes the comma
             {34, "x0,3", "0,3", {positiv}},
             {3, "Dach 2.", "Dach 2.", {}}, // a name is free text
             {2, "ab", "", {}},             // the head is display only
         }) {
        // Messages pile up over the cases, so they are cleared before each one to compare only its
        // own.
        d.clearMessages();
        tippen(t.feld, t.getippt);
        EXPECT_EQ(text(t.feld), t.ergebnis) << t.feld;
        EXPECT_EQ(d.messageTexts(), t.gesagt) << t.feld;
    }
    // Enter moves on like Tab, along the row.
    d.clearMessages();
    d.enter(feld(23));
    EXPECT_EQ(text(23), "12");
    // The next field along the row is the Psi of row 0, ten indices on, and not field 24, the A_E
    // of the row below.
    EXPECT_EQ(d.desktop().focus(), &feld(33));
    EXPECT_TRUE(d.messages().empty());
}

// A value that does not fit its column is told, a paste of one refused whole; a name is cut
// quietly as an edit box does.
TEST_F(Flaechenblatt, AValueLongerThanItsColumnIsToldANameIsCut)
{
    oeffnen({{"", "", "12", "0,5"}});
    struct Fall
    {
        int feld;
        bool einfuegen;
        std::string eingabe, ergebnis;
        std::vector<std::string> gesagt;
    };
    // A typed value keeps the characters that fit and only the surplus key is told, whereas the
    // pasted "123456" leaves nothing behind, not even its first five digits. The names are cut to
    // 22 characters, with an umlaut counting as one, so "Süd x" ends as "Sü" whether typed or
    // pasted.
    for (const Fall &t : std::vector<Fall>{
             {34, false, "0.755", "0,75", {"Die Eingabe ist auf 4 Zeichen begrenzt."}},
             {24, true, "123456", "", {"Die Eingabe ist auf 5 Zeichen begrenzt."}},
             {33, true, "0.3", "0,3", {}},
             {4, false, "Dachfläche Nord und Süd x", "Dachfläche Nord und Sü", {}},
             {5, true, "Dachfläche Nord und Süd x", "Dachfläche Nord und Sü", {}},
         }) {
        // The new text has to replace what the field holds. Field 33 starts with "0,5", and
        // another three characters beside it would go over the four that the column takes.
        d.selectAll(feld(t.feld));
        d.clearMessages();
        if (t.einfuegen)
            d.paste(feld(t.feld), t.eingabe);
        else
            tippen(t.feld, t.eingabe);
        EXPECT_EQ(text(t.feld), t.ergebnis) << t.feld;
        EXPECT_EQ(d.messageTexts(), t.gesagt) << t.feld;
    }
}

// The keys build up "1", "1," and "1,5". The first two are valid on the way to a value, so only
// the third may be refused, and the refusal empties the field instead of dropping the last key.
TEST_F(Flaechenblatt, PsiAboveOneIsRefusedWhenTheLastDigitArrives)
{
    oeffnen({{"", "", "100", ""}});
    std::vector<std::size_t> meldungen;
    for (const char *taste : {"1", ",", "5"}) {
        tippen(33, taste);
        // The count runs on over the three keys, so 0, 0, 1 shows that the message came with the
        // third key and that it came once.
        meldungen.push_back(d.messages().size());
    }
    EXPECT_EQ(meldungen, (std::vector<std::size_t>{0, 0, 1}));
    EXPECT_EQ(d.messages()[0].prompt, "Psiwert > 1.");
    EXPECT_EQ(d.messages()[0].title, "Fehler");
    EXPECT_EQ(d.messages()[0].style, 16);
    EXPECT_EQ(text(33), "");
    EXPECT_EQ(text(43), "");
    EXPECT_EQ(text(54), "0");
}

TEST_F(Flaechenblatt, ALoneCommaStartsNoComputationAndNoMessage)
{
    oeffnen({{"", "", "100", "0,5"}});
    tippen(34, ",");
    EXPECT_EQ(text(34), ",");
    // The 50 comes from row 0 alone, 100 times 0,5. It also stays after the 8, because row 1 has a
    // coefficient but no A_E to multiply.
    EXPECT_EQ(text(54), "50");
    tippen(34, "8");
    EXPECT_EQ(text(54), "50");
    EXPECT_TRUE(d.messages().empty());
    // ",8" without a leading zero is read as 0.8. The value array is indexed by row, so field 34
    // belongs to element 1.
    EXPECT_FLOAT_EQ(p.flaechenblatt.FlaechenPsiWert[1], 0.8f);
}

// Typing and pasting here have to follow this sheet's own field types even when the shared entry
// state describes another form, and have to leave that state as it was.
TEST_F(Flaechenblatt, ValuesAreCheckedByThisSheetsTypesAndTheOtherSheetsTableStays)
{
    oeffnen();
    // A table and a refused text left by the swale-trench form, where field 24 is k_f,M.
    p.bemessung.FeldBlatt = ruvo::BlattRigMul;
    p.bemessung.FeldTyp.fill(0);
    p.bemessung.FeldTyp[24] = 3;
    p.bemessung.FeldText = "-1";
    // This has to be a copy. A reference would compare the table with itself at the end and hide
    // any change.
    const auto tabelle = p.bemessung.FeldTyp;

    tippen(24, "12");
    EXPECT_EQ(text(24), "12");
    EXPECT_TRUE(d.messages().empty());

    // The second comma of the paste is refused by this sheet's type of Psi.
    d.click(feld(33));
    // The text is four characters long, the most this column takes, so the refusal is due to its
    // second comma and not to its length.
    d.paste(feld(33), "0,5,");
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Eingabe nur positive Zahlen.");
    EXPECT_EQ(text(33), "");
    // The focus stays in the refused field, so the user can enter the value again at once.
    EXPECT_EQ(d.desktop().focus(), &feld(33));

    EXPECT_EQ(p.bemessung.FeldBlatt, ruvo::BlattRigMul);
    EXPECT_EQ(p.bemessung.FeldTyp, tabelle);
    EXPECT_EQ(p.bemessung.FeldText, "-1");
}

TEST_F(Flaechenblatt, DoubleClickOnAFieldWithoutPickerOpensNone)
{
    oeffnen({{"", "", "100", "0,5"}});
    // An unscripted modal window would fail the test.
    d.dblClick(feld(23));
    // The row is compared afterwards as well, so neither double click may alter a value.
    d.dblClick(feld(43)); // A_u is display only
    EXPECT_TRUE(d.unhandledErrors.empty());
    EXPECT_EQ(zeile(0), (std::vector<std::string>{"", "", "100", "0,5", "50"}));
}

TEST_F(Flaechenblatt, ThePickersOpenCentredOverTheMainWindow)
{
    // The pickers are placed relative to the main window, so it has to be up before one of them
    // opens.
    p.formular("MDIForm1").Show();
    oeffnen();
    const platform::Form *haupt = d.desktop().mainForm();
    ASSERT_NE(haupt, nullptr);
    // Field 5 is a name and opens the picker of area names; field 13 is a kind and opens the one
    // with the runoff values.
    for (const auto &fall : {std::pair{"SOSF1", 5}, std::pair{"SOSH1", 13}}) {
        // Named variables, not a structured binding: the lambda below captures the name.
        const char *picker = fall.first;
        const int feldIndex = fall.second;
        // The position checks run inside the handler, so without this flag the test would pass if
        // the picker never opened.
        bool geoeffnet = false;
        d.onModal(picker, [&](platform::Form &w) {
            geoeffnet = true;
            EXPECT_EQ(w.Left(), haupt->Left() + (haupt->Width() - w.Width()) / 2) << picker;
            EXPECT_EQ(w.Top(), haupt->Top() + (haupt->Height() - w.Height()) / 2) << picker;
            // The handler has to close the window itself, here with the cancelling button, so that
            // the double click below can return.
            d.click(w.control("Steuer", 0));
        });
        d.dblClick(feld(feldIndex));
        EXPECT_TRUE(geoeffnet) << picker;
    }
}

// Area-name picker.

TEST_F(Flaechenblatt, NamePickerMarksTheClickedEntryAndTakesTheDoubleClickedOne)
{
    // The sheet opens first, then the handler is set, then the double click on field 5 runs it.
    // The checks on colours and marking have to be made inside the handler, because the picker is
    // unloaded by the time the double click returns.
    oeffnen();
    d.onModal("SOSF1", [&](platform::Form &w) {
        EXPECT_EQ(p.blatt.AktuellesFormular, "SOSF1");
        d.click(w.Fld(2));
        // Only one entry may be marked at a time: this click turns entry 4 blue with white text
        // and gives entry 2 its white ground and black text back.
        d.click(w.Fld(4));
        for (int i : {2, 4})
            EXPECT_EQ(w.Fld(i).BackColor(), i == 4 ? ruvo::FarbeBlau : ruvo::FarbeWeiss) << i;
        EXPECT_EQ(w.Fld(4).ForeColor(), ruvo::FarbeWeiss);
        EXPECT_EQ(w.Fld(2).ForeColor(), ruvo::FarbeSchwarz);
        EXPECT_EQ(p.flaechenblatt.FlaechenartMarkiert, "Hoffläche");
        d.dblClick(w.Fld(4));
    });
    d.dblClick(feld(5));
    EXPECT_EQ(text(5), "Hoffläche");
    EXPECT_EQ(feld(5).SelLength(), 0); // nothing of the picked text is selected
    EXPECT_EQ(p.flaechenblatt.AuswahlAbgebrochen, 0);
    EXPECT_FALSE(d.desktop().isLoaded("SOSF1"));
    EXPECT_EQ(p.blatt.LetztesFeld, 16);
}

// Runoff picker.

struct Befestigungsfall
{
    const char *name;
    int eintrag;
    std::string befestigung, psi, au, summe;
    // True where the chosen kind covers a range of values and the note about taking the lower one
    // has to appear.
    bool hinweis;
};

class Befestigungswahl : public flaechenblatt::Blatt,
                         public ::testing::WithParamInterface<Befestigungsfall>
{
};

// Opened from the kind column, the picker fills both kind and Psi of row 0. Its A_E is 200 and row
// 1 always adds 100 times 0,5 = 50, so a Psi of 0,75 gives an A_u of 150 and a sum of 200.
TEST_P(Befestigungswahl, KindColumnTakesTheKindWithItsLowerValue)
{
    const Befestigungsfall &b = GetParam();
    oeffnen({{"Dach", "", "200", ""}, {"Hof", "", "100", "0,5"}});
    d.onModal("SOSH1", [&](platform::Form &w) {
        for (int i : {0, 23})
            EXPECT_FALSE(w.Fld(i).Enabled()) << i;
        EXPECT_EQ(w.Fld(30).BackColor(), ruvo::FarbeWeiss);
        EXPECT_EQ(w.Fld(30).BorderStyle(), 1);
        d.click(w.Fld(b.eintrag));
        EXPECT_EQ(w.Fld(b.eintrag).BackColor(), ruvo::FarbeBlau);
        EXPECT_EQ(w.Fld(b.eintrag).ForeColor(), ruvo::FarbeWeiss);
        // Marking an entry must neither enable these fields nor change their grey.
        for (int i : {0, 11, 23}) {
            EXPECT_FALSE(w.Fld(i).Enabled()) << i;
            EXPECT_EQ(w.Fld(i).BackColor(), ruvo::FarbeGrau) << i;
        }
        d.dblClick(w.Fld(b.eintrag));
    });
    d.dblClick(feld(13));
    EXPECT_EQ(zeile(0), (std::vector<std::string>{"Dach", b.befestigung, "200", b.psi, b.au}));
    EXPECT_EQ(text(54), b.summe);
    if (b.hinweis) {
        // The check is fatal on purpose: the lines below read element 0, which does not exist if
        // no message came.
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].prompt, "Bei der ausgewählten Befestigungsart wurde der "
                                          "niedrigere Psi-Wert der gängigen Bandbreite gewählt!! ");
        EXPECT_EQ(d.messages()[0].title, "Hinweis !!!");
        EXPECT_EQ(d.messages()[0].style, 0);
    } else {
        EXPECT_TRUE(d.messages().empty());
    }
}

// "FlachesGelaende" takes a Psi of 0, which is a value like any other: the row shows an A_u of
// "0", whereas a row without a coefficient shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Befestigungswahl,
    ::testing::Values(
        Befestigungsfall{"PflasterDichteFugen", 32, "Pflaster mit dichten Fugen", "0,75", "150",
                         "200", false},
        Befestigungsfall{"Dachpappe", 27, "Dachpappe", "0,9", "180", "230", false},
        Befestigungsfall{"FlachesGelaende", 41, "flaches Gelände", "0", "0", "50", true},
        Befestigungsfall{"ZiegelBandbreite", 25, "Ziegel, Dachpappe", "0,8", "160", "210", true}),
    [](const auto &info) { return std::string(info.param.name); });

// Opened from the Psi column, the picker lets the values be chosen and locks the kinds. The chosen
// "1,0" appears as "1", the kind of its line is filled in with it, and A_u becomes 200 times 1.
TEST_F(Flaechenblatt, PsiColumnTakesTheValueWithTheKindOfItsRow)
{
    oeffnen({{"", "", "200", "0,5"}});
    d.onModal("SOSH1", [&](platform::Form &w) {
        EXPECT_FALSE(w.Fld(24).Enabled());
        EXPECT_EQ(w.Fld(1).BackColor(), ruvo::FarbeWeiss);
        d.click(w.Fld(1)); // the upper value "1,0" of the first row
        EXPECT_FLOAT_EQ(p.flaechenblatt.PsiMarkiert, 1.0f);
        EXPECT_EQ(w.Fld(24).BackColor(), ruvo::FarbeGrau);
        d.dblClick(w.Fld(1));
    });
    d.dblClick(feld(33));
    EXPECT_EQ(zeile(0), (std::vector<std::string>{"", "Metall, Glas, Schiefer, Faserzement", "200",
                                                  "1", "200"}));
    EXPECT_EQ(text(54), "200");
    EXPECT_FLOAT_EQ(p.flaechenblatt.FlaechenPsiWert[0], 1.0f);
    // Picking a value directly brings no note about the lower one, unlike picking a kind that has
    // a range.
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Flaechenblatt, AbbrechenInEitherPickerLeavesTheRowAsItWas)
{
    oeffnen({{"Dach", "Dachpappe", "100", "0,9"}});
    const std::vector<std::string> vorher = zeile(0);
    auto &w = p.flaechenblatt;
    // These marker values let the end of the test show that a cancelled picker writes none of the
    // three results.
    w.FlaechenartGewaehlt = "alt";
    w.BefestigungGewaehlt = "alt";
    w.PsiGewaehlt = 0.5f;
    struct Fall
    {
        int feld;
        const char *picker;
    };
    for (const Fall &fall : std::vector<Fall>{{3, "SOSF1"}, {13, "SOSH1"}, {33, "SOSH1"}}) {
        d.onModal(fall.picker, [&](platform::Form &picker) {
            // A marking made before does not count.
            d.click(picker.Fld(fall.feld == 33 ? 6 : 12));
            d.click(picker.control("Steuer", 0));
        });
        d.dblClick(feld(fall.feld));
        EXPECT_EQ(zeile(0), vorher) << fall.feld;
        EXPECT_EQ(text(53), "100");
        EXPECT_EQ(text(54), "90");
        // This is how the sheet can tell the two endings apart: 1 after cancelling, 0 after an
        // entry was taken.
        EXPECT_EQ(w.AuswahlAbgebrochen, 1);
        EXPECT_FALSE(d.desktop().isLoaded(fall.picker));
    }
    EXPECT_EQ(w.FlaechenartGewaehlt, "alt");
    EXPECT_EQ(w.BefestigungGewaehlt, "alt");
    EXPECT_FLOAT_EQ(w.PsiGewaehlt, 0.5f);
    EXPECT_TRUE(d.messages().empty());
}

// Both ways of changing a text are tried, a typed key and a user's deletion, and the entry has to
// keep its wording after both.
TEST_F(Flaechenblatt, PickerEntriesAreReadOnly)
{
    oeffnen();
    d.onModal("SOSF1", [&](platform::Form &w) {
        d.type(w.Fld(0), "x");
        d.desktop().userDelete(w.Fld(0));
        EXPECT_EQ(w.Fld(0).Text(), "Schrägdach");
        d.click(w.control("Steuer", 0));
    });
    d.dblClick(feld(3));
}

// Menu.

struct Uebernahmefall
{
    const char *name;
    std::vector<Zeile> zeilen;
    std::string au;
    int16_t herkunft;
    std::string herkunftText;
};

class AuUebernehmen : public flaechenblatt::Blatt,
                      public ::testing::WithParamInterface<Uebernahmefall>
{
};

// "Au übernehmen" rounds the sum, writes it with its origin into the project form, stores the rows
// and closes the sheet, which hands control back to the project form.
TEST_P(AuUebernehmen, WritesTheRoundedSumAndItsOriginIntoTheProjectForm)
{
    const Uebernahmefall &u = GetParam();
    // A value no case expects, so that a command that leaves the field alone is noticed, even with
    // a sum of 0.
    projekt().Fld(15).setText("999");
    oeffnen(u.zeilen);
    d.focus(feld(3));
    menue(2);

    EXPECT_EQ(projekt().Fld(15).Text(), u.au);
    EXPECT_EQ(projekt().Fld(17).Text(), u.herkunftText);
    EXPECT_EQ(p.projekt.AuHerkunft, u.herkunft);
    EXPECT_EQ(p.projekt.AuHerkunftText, u.herkunftText);
    EXPECT_FALSE(d.desktop().isLoaded("Flächenblatt"));
    EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    EXPECT_EQ(p.blatt.Fensterebene, 1);
    EXPECT_EQ(p.blatt.LetztesFeld, 21);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(d.desktop().activeChild(), &projekt());
    // The sheet leaves no current field; the project form's field that gets the focus back
    // becomes the current one.
    platform::Control *fokus = d.desktop().focus();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(&fokus->form(), &projekt());
    EXPECT_EQ(fokus->name(), "Fld");
    EXPECT_EQ(p.blatt.AktFeld, fokus->index());
    // The project keeps the rows as the texts that were typed, not as computed numbers.
    for (std::size_t i = 0; i < u.zeilen.size(); ++i) {
        EXPECT_EQ(p.projekt.FlaechenAE[i], u.zeilen[i].ae);
        EXPECT_EQ(p.projekt.FlaechenPsi[i], u.zeilen[i].psi);
    }
}

// 469 times 0,5 is 234,5 and goes down to 234, while 471 times 0,5 is 235,5 and goes up to 236:
// halves go to the even number. A sum of 0 is written too, but gets origin 1, since no area was
// determined.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, AuUebernehmen,
    ::testing::Values(
        Uebernahmefall{
            "HalbeZurGeradenAb", {{"", "", "469", "0,5"}}, "234", 2, "nach Flächenermittlung"},
        Uebernahmefall{
            "HalbeZurGeradenAuf", {{"", "", "471", "0,5"}}, "236", 2, "nach Flächenermittlung"},
        Uebernahmefall{"LeereSumme", {}, "0", 1, "ohne genaue Flächenermittlung"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Flaechenblatt, ZurueckMarksTheOriginOnlyAfterAChangedSum)
{
    p.projekt.AuHerkunft = 2;
    p.projekt.AuHerkunftText = "nach Flächenermittlung";
    projekt().Fld(15).setText("90");
    projekt().Fld(17).setText("nach Flächenermittlung");

    oeffnen({{"Dach", "", "100", "0,9"}});
    tippen(4, "Weg"); // a name changes no sum
    menue(3);
    EXPECT_EQ(p.projekt.AuHerkunft, 2);
    EXPECT_EQ(projekt().Fld(17).Text(), "nach Flächenermittlung");
    EXPECT_EQ(p.projekt.FlaechenName[1], "Weg");
    EXPECT_FALSE(d.desktop().isLoaded("Flächenblatt"));

    p.blatt.AktuellesFormular = "Versickerung";
    oeffnen();
    // Row 1 now adds 50 times 1, so the sum goes from 90 to 140. Leaving by "Zurück" does not
    // write the 140: field 15 keeps its 90, which no longer matches the sheet, and the origin
    // therefore changes to 1.
    tippen(34, "1");
    tippen(24, "50");
    menue(3);
    EXPECT_EQ(p.projekt.AuHerkunft, 1);
    EXPECT_EQ(p.projekt.AuHerkunftText, "ohne genaue Flächenermittlung");
    EXPECT_EQ(projekt().Fld(17).Text(), "ohne genaue Flächenermittlung");
    EXPECT_EQ(projekt().Fld(15).Text(), "90");
    EXPECT_EQ(p.blatt.AktivesBlatt, 0);
    EXPECT_EQ(d.desktop().activeChild(), &projekt());
}

// Rows whose single-precision sum is not the number its rounded text reads back as: taken over,
// opened again and left by "Zurück" without a key, the origin stays.
TEST_F(Flaechenblatt, ZurueckFromAnUnchangedSheetKeepsTheOriginWhateverTheRounding)
{
    const std::vector<std::vector<flaechenblatt::Zeile>> faelle = {
        {{"", "", "963", "0,7"}, {"", "", "802", "0,3"}},
        {{"", "", "937", "0,1"}},
        {{"", "", "1158", "0,15"}},
        {{"", "", "872", "0,35"}, {"", "", "395", "0,5"}, {"", "", "232", "0,5"}},
        {{"", "", "76", "0,45"}, {"", "", "1942", "0,9"}, {"", "", "154", "0,2"}},
        // Sums of seven significant digits, beyond what single precision holds to three places.
        {{"", "", "7843", "0,7"}, {"", "", "8512", "0,6"}},
        {{"", "", "99999", "1"}, {"", "", "99999", "1"}, {"", "", "12098", "0,6"}},
    };
    // Taken by value, because the list is lengthened below and the table itself is const.
    for (auto zeilen : faelle) {
        zeilen.resize(10); // no row of the case before
        oeffnen(zeilen);
        const std::string summe = text(54);
        // Taking the sum over gives the origin 2 that the second visit has to preserve. The
        // opening after it passes no rows and so works on those stored in the project.
        menue(2);
        ASSERT_EQ(p.projekt.AuHerkunft, 2) << summe;
        p.blatt.AktuellesFormular = "Versickerung";
        oeffnen();
        menue(3);
        EXPECT_EQ(p.projekt.AuHerkunft, 2) << summe;
        EXPECT_EQ(p.projekt.AuHerkunftText, "nach Flächenermittlung") << summe;
        EXPECT_EQ(projekt().Fld(17).Text(), "nach Flächenermittlung") << summe;
        p.blatt.AktuellesFormular = "Versickerung";
    }
}

// A sum changed since opening is judged by the A_u text that "Au übernehmen" would write: equal
// to field 15, nothing changed and the origin stays; different, A_u no longer comes from the sheet.
TEST_F(Flaechenblatt, ZurueckJudgesTheSheetByTheAuTextItWouldWrite)
{
    struct Fall
    {
        std::vector<Zeile> zeilen;
        std::string au; // field 15 when "Zurück" is chosen
        int16_t herkunft;
    } const faelle[] = {
        {{{"", "", "7843", "0,7"}, {"", "", "8512", "0,6"}}, "10597", 2}, // 10 597,3
        {{{"", "", "99999", "1"}, {"", "", "99999", "1"}, {"", "", "12098", "0,6"}}, "207257", 2},
        {{{"", "", "99999", "1"}, {"", "", "99999", "1"}, {"", "", "12098", "0,6"}}, "207256", 1},
        {{{"", "", "1003", "0,09"}}, "90", 2}, // 90,27: the same whole square metres
        {{{"", "", "100", "0,91"}}, "90", 1},
        {{}, "0", 2},
    };
    for (const Fall &fall : faelle) {
        auto zeilen = fall.zeilen;
        zeilen.resize(10);
        // Set anew for each case, since a case that expects 1 leaves that origin behind.
        p.projekt.AuHerkunft = 2;
        p.projekt.AuHerkunftText = "nach Flächenermittlung";
        projekt().Fld(15).setText(fall.au);
        projekt().Fld(17).setText("nach Flächenermittlung");
        p.blatt.AktuellesFormular = "Versickerung";
        oeffnen(zeilen);
        // No sum of areas can be -1, so the sheet has to take its sum as changed and go on to
        // compare it with field 15.
        p.flaechenblatt.SummeAuBeimOeffnen = -1; // a sum typed since the sheet opened
        const std::string summe = text(54);
        menue(3);
        const std::string herkunft =
            fall.herkunft == 2 ? "nach Flächenermittlung" : "ohne genaue Flächenermittlung";
        EXPECT_EQ(p.projekt.AuHerkunft, fall.herkunft) << summe << " " << fall.au;
        EXPECT_EQ(p.projekt.AuHerkunftText, herkunft) << summe << " " << fall.au;
        EXPECT_EQ(projekt().Fld(17).Text(), herkunft) << summe << " " << fall.au;
        EXPECT_EQ(projekt().Fld(15).Text(), fall.au); // never touched by "Zurück"
    }
}

// A new project's empty sheet, or a sheet whose sum is as it was on opening, leaves the origin
// as it was, though field 15 does not read what "Au übernehmen" would write.
TEST_F(Flaechenblatt, ZurueckAfterChangingNothingLeavesTheOriginAsItWas)
{
    oeffnen();
    menue(3);
    EXPECT_EQ(p.projekt.AuHerkunft, 0);
    EXPECT_EQ(projekt().Fld(17).Text(), "");
    EXPECT_EQ(projekt().Fld(15).Text(), "");

    p.projekt.AuHerkunft = 2;
    projekt().Fld(17).setText("nach Flächenermittlung");
    p.blatt.AktuellesFormular = "Versickerung";
    oeffnen({{"", "", "100", "0,91"}}); // 91 m² beside the 90 of the opened project
    // The sum of 91 and the field's 90 differ, which would cost a changed sheet its origin. Here
    // only a name is typed, the sum is as on opening, and so the difference is not looked at.
    projekt().Fld(15).setText("90");
    tippen(4, "Dach");
    menue(3);
    EXPECT_EQ(p.projekt.AuHerkunft, 2);
    EXPECT_EQ(projekt().Fld(17).Text(), "nach Flächenermittlung");
}

TEST_F(Flaechenblatt, NeuEmptiesEverythingAndTheSheetStaysInFront)
{
    projekt().Fld(0).setText("Projekt");
    oeffnen({{"Dach", "Dachpappe", "100", "0,9"}, {"Hof", "", "50", "0,5"}});
    d.focus(feld(24));
    menue(0);
    // The two sums are among these fields: after "Neu" they are blank, whereas a sheet opened
    // without rows shows 0 in them. The head above field 3 keeps its text.
    for (int i = 3; i <= 54; ++i)
        EXPECT_EQ(text(i), "") << i;
    EXPECT_EQ(text(0), "Projekt");
    EXPECT_EQ(p.projekt.FlaechenName[0], "");
    EXPECT_EQ(p.projekt.FlaechenAE[1], "");
    EXPECT_FLOAT_EQ(p.projekt.SummeAu, 0);
    EXPECT_FLOAT_EQ(p.flaechenblatt.SummeAE, 0);
    EXPECT_FLOAT_EQ(p.flaechenblatt.FlaechenAuWert[0], 0);
    EXPECT_EQ(p.blatt.AktuellesFormular, "Versickerung");
    EXPECT_EQ(d.desktop().activeChild(), &f());
    // The field keeps its filter after the command.
    tippen(24, "7a");
    EXPECT_EQ(text(24), "7");
    // The list was not cleared before, so the single message also shows that "Neu" itself said
    // nothing.
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Eingabe nur ganze positive Zahlen."});
}

TEST_F(Flaechenblatt, FormsAsDesigned)
{
    oeffnen();
    EXPECT_EQ(f().Caption(), "Flächenermittlung");
    EXPECT_TRUE(f().isMdiChild());
    EXPECT_FALSE(f().hasControlBox());
    // The order matters: menue(0) to menue(3) in the other tests rely on these positions.
    std::vector<std::string> menues;
    for (const auto &m : f().menus())
        menues.push_back(m->displayName() + " " + m->Caption());
    EXPECT_EQ(menues, (std::vector<std::string>{"Tasten(0) Neu", "Tasten(1) Drucken",
                                                "Tasten(2) Au übernehmen", "Tasten(3) Zurück"}));
    // The Psi letter and the lowered subscripts.
    EXPECT_EQ(f().control("RTB2").charFormats()[0].fontName, "Symbol");
    EXPECT_EQ(f().control("RTB1").charFormats()[2].offset, -60);
    EXPECT_FALSE(feld(43).Enabled());
    EXPECT_FALSE(feld(54).Enabled());
    EXPECT_EQ(feld(13).MaxLength(), 39);

    for (const char *name : {"SOSF1", "SOSH1"}) {
        platform::Form &w = p.formular(name);
        EXPECT_FALSE(w.isMdiChild()) << name;
        EXPECT_FALSE(w.hasControlBox()) << name;
        // Unloaded so that the texts and colours below are read from a freshly loaded picker.
        w.Unload();
    }
    platform::Form &h = p.formular("SOSH1");
    EXPECT_EQ(h.Caption(), "Auswahl des Abflußbeiwertes");
    EXPECT_EQ(h.Fld(11).Text(), " 0,75");
    EXPECT_EQ(h.Fld(42).Text(), "steiles Gelände");
    EXPECT_EQ(h.Fld(24).BackColor(), ruvo::FarbeGrau);
    EXPECT_EQ(h.Fld(24).BorderStyle(), 0);
    EXPECT_EQ(p.formular("SOSF1").Fld(16).Text(), "Außengebiet");
}

// While the sheet is in charge, activating the project form brings the sheet back to the front.
// With Fensterebene at 1, the value the sheet leaves on closing, the project form may stay there.
TEST_F(Flaechenblatt, DeactivatedWhileInChargeItComesBackToTheFront)
{
    oeffnen();
    d.activate("Versickerung");
    EXPECT_EQ(d.desktop().activeChild(), &f());
    p.blatt.Fensterebene = 1;
    d.activate("Versickerung");
    EXPECT_EQ(d.desktop().activeChild(), &projekt());
}

} // namespace
