/*
 * Checks the procedures that empty results, fields, markings, whole sheets and warnings, and where
 * each of them stops. A test fills more than the procedure may clear, calls it once per case and
 * then looks at both what was emptied and what had to stay. The field loops run over the current
 * form up to p.blatt.LetztesFeld, so the form and that limit have to be set first, either by
 * activating a facility sheet or by the form with gaps.
 */
#include "support/driver.h"
#include "support/facility_sheet.h"

#include "common/typen.h"
#include "frame/leeren.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

class Leeren : public ::testing::Test
{
protected:
    support::Driver d;
    ruvo::Programm p{d.desktop()};

    void SetUp() override { ruvo::FormulareAnmelden(p); }

    void allFields(const std::string &text)
    {
        for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
            p.aktuell().Fld(i).setText(text);
    }
    // Returns indexes rather than a count, so a comparison shows exactly which fields were
    // cleared, in ascending order.
    std::vector<int> emptyFields()
    {
        std::vector<int> leer;
        for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
            if (p.aktuell().Fld(i).Text().empty())
                leer.push_back(i);
        return leer;
    }

    // A form whose field array has gaps, with the two interpolation buttons.
    void sparseForm()
    {
        d.desktop().registerForm("Luecken", [](Desktop &desk) {
            FormDesign f;
            f.name = "Luecken";
            // Field 2 starts disabled, which gives the lifting of the marking something to enable.
            f.controls = {
                TextBox("Fld", 0, 0, 0, 500, 255),
                TextBox("Fld", 2, 0, 300, 500, 255).disabled(),
                TextBox("Fld", 5, 0, 600, 500, 255),
                OptionButton("Knopf", 0, 0, 900, 500, 255, "ja"),
                OptionButton("Knopf", 1, 600, 900, 500, 255, "nein"),
            };
            return std::make_unique<Form>(desk, f);
        });
        p.blatt.AktuellesFormular = "Luecken";
        // The limit lies above the highest field, 5, so the loops meet missing indexes in between
        // (1, 3, 4) and at the end (6).
        p.blatt.LetztesFeld = 6;
    }
};

TEST_F(Leeren, ResultsOfEachFormAreItsRangeAndExtraField)
{
    // On the Mulde sheet the range 19 to 25 is joined by the single field 29; the area sheet has
    // its range 18 to 21 alone.
    struct
    {
        int16_t blatt;
        std::vector<int> leer;
    } const faelle[] = {
        {ruvo::BlattFlaeche, {18, 19, 20, 21}},
        {ruvo::BlattMulde, {19, 20, 21, 22, 23, 24, 25, 29}},
    };
    for (const auto &f : faelle) {
        support::activateFacilitySheet(p, f.blatt);
        // Every field is filled first, so an empty one afterwards can only come from the clearing.
        allFields("1");
        ruvo::ErgebnisseLeeren(p);
        EXPECT_EQ(emptyFields(), f.leer) << f.blatt;
    }
}

TEST_F(Leeren, FieldLoopsPassOverMissingIndexes)
{
    sparseForm();
    for (int i : {0, 2, 5})
        p.aktuell().Fld(i).setText("x");
    ruvo::FelderLeeren(p);
    for (int i : {0, 2, 5})
        EXPECT_EQ(p.aktuell().Fld(i).Text(), "") << i;
}

TEST_F(Leeren, MarkingIsLiftedFromEveryField)
{
    sparseForm();
    // Blue with white text stands for a marked field; the other two fields must end up in the same
    // normal colours.
    p.aktuell().Fld(5).setBackColor(ruvo::FarbeBlau);
    p.aktuell().Fld(5).setForeColor(ruvo::FarbeWeiss);
    ruvo::MarkierungAufheben(p);
    for (int i : {0, 2, 5}) {
        EXPECT_TRUE(p.aktuell().Fld(i).Enabled()) << i;
        EXPECT_EQ(p.aktuell().Fld(i).BackColor(), ruvo::FarbeWeiss) << i;
        EXPECT_EQ(p.aktuell().Fld(i).ForeColor(), ruvo::FarbeSchwarz) << i;
    }
}

TEST_F(Leeren, BlattLeerenEmptiesFieldsButtonsAndAreaRows)
{
    sparseForm();
    p.aktuell().Fld(5).setText("x");
    // One button is pressed beforehand; afterwards neither may be pressed, and both must be
    // disabled.
    p.aktuell().Knopf(0).setValue(true);
    // Fills one row more than the sheet has, to catch a loop that runs too far.
    for (int r = 0; r <= 10; ++r)
        p.projekt.FlaechenName[r] = p.projekt.FlaechenBefestigung[r] = p.projekt.FlaechenAE[r] =
            p.projekt.FlaechenPsi[r] = "z";
    ruvo::BlattLeeren(p);
    EXPECT_EQ(p.aktuell().Fld(5).Text(), "");
    for (int i : {0, 1}) {
        EXPECT_FALSE(p.aktuell().Knopf(i).Value()) << i;
        EXPECT_FALSE(p.aktuell().Knopf(i).Enabled()) << i;
    }
    for (int r = 0; r <= 9; ++r)
        EXPECT_EQ(p.projekt.FlaechenName[r] + p.projekt.FlaechenBefestigung[r] +
                      p.projekt.FlaechenAE[r] + p.projekt.FlaechenPsi[r],
                  "")
            << r;
    EXPECT_EQ(p.projekt.FlaechenName[10], "z"); // no row of the sheet
}

TEST_F(Leeren, WarnungenLeerenKeepsSlot25)
{
    auto &b = p.bemessung;
    // Fills slots 0 to 25 alike, so the last one shows whether the loop ends at 24.
    for (int i = 0; i <= 25; ++i) {
        b.WarnungAktiv[i] = 1;
        b.Warntexte[i] = "w";
    }
    // These three water outlet texts are not warnings, yet the same call has to empty them.
    p.projekt.WasseraustrittErforderlich = "3";
    p.projekt.WasseraustrittMuldenRigole = "4";
    b.WasseraustrittMuldenRigoleRund = "4";
    ruvo::WarnungenLeeren(p);
    for (int i = 0; i <= 24; ++i) {
        EXPECT_EQ(b.WarnungAktiv[i], 0) << i;
        EXPECT_EQ(b.Warntexte[i], "") << i;
    }
    EXPECT_EQ(b.WarnungAktiv[25], 1);
    EXPECT_EQ(b.Warntexte[25], "w");
    EXPECT_EQ(p.projekt.WasseraustrittErforderlich + p.projekt.WasseraustrittMuldenRigole +
                  b.WasseraustrittMuldenRigoleRund,
              "");
}

} // namespace
