/*
 * Tests how a sheet's table of field types is built and how the current field's text is judged by
 * it. A test sets the active sheet and the current field index, lets FeldtypenSetzen fill the
 * table and then calls FeldPruefen. The verdict is read from the message boxes, and mostly also
 * from the field's text and the focus. The table is built first, because on the area sheet that
 * step also takes the text to be tested.
 */
#include "pruefung_fixture.h"

#include "design/feldpruefung.h"

#include <utility>

using namespace pruefungtest;
using namespace ruvo;

namespace {

// Field indexes from ranges, first to last.
std::set<int> Bereiche(std::initializer_list<std::pair<int, int>> bereiche)
{
    // Both ends count: {{4, 11}, {15, 15}} gives the nine indexes 4 to 11 and 15.
    std::set<int> felder;
    for (auto [erstes, letztes] : bereiche)
        for (int i = erstes; i <= letztes; ++i)
            felder.insert(i);
    return felder;
}

TEST(FeldtypenSetzen, BuildsTheTypeTableOfTheActiveSheet)
{
    struct Zeile
    {
        int16_t blatt;
        std::set<int> typ1, typ2, typ3;
    };
    // An index from 0 to 70 that stands in none of a row's three sets is expected as type 0, so
    // each row fixes the whole table of its sheet.
    const std::vector<Zeile> tabelle = {
        {0, Bereiche({{4, 11}, {15, 15}}), {16}, {21}},
        {1, Bereiche({{4, 11}, {16, 16}}), Bereiche({{1, 3}, {15, 15}}), {}},
        {2, Bereiche({{4, 11}}), Bereiche({{2, 2}, {15, 17}}), {}},
        {3, Bereiche({{4, 11}, {19, 20}, {31, 31}}), Bereiche({{2, 2}, {15, 18}}), {}},
        {4,
         Bereiche({{4, 11}, {26, 29}}),
         Bereiche({{2, 2}, {15, 16}, {20, 23}, {25, 25}, {30, 30}}),
         {24}},
        {5, Bereiche({{4, 11}, {16, 17}}), Bereiche({{2, 2}, {15, 15}, {30, 32}}), {26}},
        {6, Bereiche({{4, 11}, {16, 16}}), Bereiche({{1, 3}, {15, 15}, {17, 17}, {29, 30}}), {}},
        {10, Bereiche({{4, 11}, {23, 32}}), Bereiche({{33, 42}}), {}},
        {7, Bereiche({{4, 11}}), {}, {}},
    };
    support::Driver d;
    Programm p(d.desktop());
    for (const Zeile &z : tabelle) {
        // No row expects 9, so an entry that FeldtypenSetzen leaves unwritten fails instead of
        // passing with the value of the sheet before; the rows share one program.
        p.bemessung.FeldTyp.fill(9);
        p.blatt.AktivesBlatt = z.blatt;
        FeldtypenSetzen(p);
        EXPECT_EQ(p.bemessung.FeldBlatt, z.blatt);
        for (int i = 0; i <= 70; ++i) {
            const int typ = z.typ1.count(i) ? 1 : z.typ2.count(i) ? 2 : z.typ3.count(i) ? 3 : 0;
            EXPECT_EQ(p.bemessung.FeldTyp[i], typ) << "sheet " << z.blatt << ", field " << i;
        }
    }
}

// The current field's type, from a table built afresh; a field outside it is free text.
TEST(AktuellerFeldtyp, AnswersFreeTextForAFieldOutsideTheTable)
{
    support::Driver d;
    Programm p(d.desktop());
    p.blatt.AktivesBlatt = BlattSchacht;
    struct Fall
    {
        int feld;
        int16_t typ;
    } const faelle[] = {{26, 3}, {70, 0}, {71, 0}, {1000, 0}, {-1, 0}};
    for (const Fall &fall : faelle) {
        p.bemessung.FeldTyp.fill(9);
        p.blatt.AktFeld = static_cast<int16_t>(fall.feld);
        EXPECT_EQ(AktuellerFeldtyp(p), fall.typ) << fall.feld;
        // Reading 1 and not the 9 filled in above shows that the call rebuilt the table even when
        // the current field lies outside it.
        EXPECT_EQ(p.bemessung.FeldTyp[16], 1) << fall.feld;
    }
}

// The project form holds one field of every type: 0 free text, 15 whole, 16 decimal, 21 with
// exponent.
TEST(FeldPruefen, RefusesWhatIsNoNonNegativeNumberOfTheFieldsType)
{
    const std::string Ganz = "Eingabe nur ganze positive Zahlen.";
    const std::string Positiv = "Eingabe nur positive Zahlen.";
    struct Fall
    {
        int feld;
        std::string text;
        std::string meldung; // empty: accepted
    };
    // "3,0" passes as whole because its fraction is zero, while "2,5" does not; 3000000000 is
    // refused although it is all digits, being above the 32-bit signed limit of 2147483647. An
    // empty text passes for either type tried here, but a lone comma does not.
    for (const Fall &f : std::vector<Fall>{
             {15, "12", ""},     {15, "0", ""},         {15, "", ""},
             {15, "3,0", ""},    {15, ",", Ganz},       {15, "2,5", Ganz},
             {15, "-1", Ganz},   {15, "12a", Ganz},     {15, "3000000000", Ganz},
             {16, "0,2", ""},    {16, "0", ""},         {16, "", ""},
             {16, ",", Positiv}, {16, "-0,5", Positiv}, {16, "x", Positiv},
             {21, "1E-3", ""},   {21, "1E-", Positiv},  {21, "-1E-3", Positiv},
             {0, "-5", ""},      {0, ",", ""},
         }) {
        SCOPED_TRACE("Fld(" + std::to_string(f.feld) + ") \"" + f.text + "\"");
        Pruefstand s(BlattProjektformular);
        FeldtypenSetzen(s.p);
        s.form().Fld(f.feld).setText(f.text);
        // The focus starts on field 0, so that it shows the outcome: it stays there on acceptance
        // and moves to the tested field on refusal.
        s.form().Fld(0).SetFocus();
        s.p.blatt.AktFeld = static_cast<int16_t>(f.feld);

        FeldPruefen(s.p);

        if (f.meldung.empty()) {
            EXPECT_TRUE(s.d.messages().empty());
            EXPECT_EQ(s.feld(f.feld), f.text);
            EXPECT_EQ(s.fokusFeld(), 0);
        } else {
            EXPECT_EQ(Boxen(s.d), std::vector<std::string>{Fehler(f.meldung)});
            EXPECT_EQ(s.feld(f.feld), "");
            EXPECT_EQ(s.fokusFeld(), f.feld);
        }
    }
}

TEST(FeldPruefen, TestsNothingWhileNoFieldIsCurrent)
{
    Pruefstand s(BlattMulde);
    FeldtypenSetzen(s.p);
    s.form().Fld(15).setText("-1");
    // Index 1000 has no entry in the table, so the "-1" in field 15, which would be refused if
    // that field were current, stays as it is.
    s.p.blatt.AktFeld = 1000;
    FeldPruefen(s.p);
    EXPECT_TRUE(s.d.messages().empty());
    EXPECT_EQ(s.feld(15), "-1");
}

TEST(FeldPruefen, EmptiesAndFocusesTheRefusedFieldOnAFacilityForm)
{
    Pruefstand s(BlattMulde);
    FeldtypenSetzen(s.p);
    s.form().Fld(17).setText("1,5,0");
    s.p.blatt.AktFeld = 17;
    FeldPruefen(s.p);
    EXPECT_EQ(s.d.messageTexts(), std::vector<std::string>{"Eingabe nur positive Zahlen."});
    EXPECT_EQ(s.feld(17), "");
    EXPECT_EQ(s.fokusFeld(), 17);
}

TEST(FeldPruefen, OnTheAreaSheetTestsTheTextTakenWhenTheTypesWereBuilt)
{
    Pruefstand s(BlattMulde);
    PruefformularAnmelden(s.d.desktop(), Pruefformular("Flächenblatt", 54, {}));
    s.p.blatt.AktivesBlatt = BlattFlaechenblatt;
    s.p.blatt.AktuellesFormular = "Flächenblatt";
    s.form().Show();
    s.form().Fld(25).setText("12,5");
    s.p.blatt.AktFeld = 25;
    // The current field and its text must be set before this call, which copies the text into
    // FeldText.
    FeldtypenSetzen(s.p);
    EXPECT_EQ(s.p.bemessung.FeldText, "12,5");
    s.form().Fld(25).setText("12"); // typed after the table was built: not what is tested
    FeldPruefen(s.p);
    // "12" would pass as a whole number; the refusal comes from the stored "12,5", yet it is the
    // field now showing "12" that is emptied.
    EXPECT_EQ(s.d.messageTexts(), std::vector<std::string>{"Eingabe nur ganze positive Zahlen."});
    EXPECT_EQ(s.feld(25), "");
    EXPECT_EQ(s.fokusFeld(), 25);
}

TEST(FeldPruefen, ARefusalOnAHiddenFormShowsItsBoxAndEndsWithoutAnError)
{
    Pruefstand s(BlattMulde);
    FeldtypenSetzen(s.p);
    s.form().Fld(16).setText("-2");
    // With the form hidden only the box is asserted, not text or focus; an exception escaping
    // FeldPruefen would fail the test.
    s.form().Hide();
    s.p.blatt.AktFeld = 16;
    FeldPruefen(s.p);
    EXPECT_EQ(s.d.messageTexts(), std::vector<std::string>{"Eingabe nur positive Zahlen."});
}

} // namespace
