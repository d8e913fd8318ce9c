// The controls of the trench, swale-trench, shaft and basin forms that the design calculation,
// the checks and the report address by name and index.
#include "support/driver.h"

#include "frame/programm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The expected design of one form, used as the parameter of the role test. An index that stands in
// no role list, such as 21 of Rigole, is checked for presence alone.
struct Formular
{
    const char *name, *caption;
    int width, height;
    const char *rechnen;
    // The highest Fld index looked up; the check runs from 0 up to and including it.
    int hoechstesFeld;
    std::vector<int> fehlend;      // indexes below the highest that the form has not
    std::vector<int> eingaben;     // enabled and framed
    std::vector<int> abgeschaltet; // inputs disabled and unframed until switched on
    std::vector<int> ergebnisse;   // disabled, unframed
    // What the surcharge-factor box shows when the form is new. The list behind it is the same on
    // the four forms, but just the basin starts with a value.
    const char *faktorText;
};

// The rows differ in details that are easy to level by mistake: the basin's calculate menu is
// TasteRe without the n, and its Fld indexes jump from 18 to 26. Code that addresses fields by
// number depends on that gap staying open.
const std::vector<Formular> Formulare = {
    {"Rigole",
     "Rigolen- und Rohr-Rigolenversickerung",
     10995,
     7380,
     "TastenRe",
     32,
     {},
     {15, 16, 17, 18, 31},
     {19, 20},
     {22, 23, 24, 25, 26, 27, 32},
     ""},
    {"RigMul",
     "Mulden-Rigolen Versickerung",
     10995,
     7395,
     "TastenRe",
     42,
     {},
     {15, 16, 20, 21, 22, 23, 24, 25, 27},
     {28, 30},
     {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42},
     ""},
    {"Schacht",
     "Schachtversickerung",
     10995,
     7395,
     "TastenRe",
     33,
     {},
     {15, 16, 17, 30, 31},
     {26, 32},
     {19, 20, 21, 22, 23, 24, 25, 33},
     ""},
    {"Becken",
     "Beckenversickerung",
     10995,
     7395,
     "TasteRe",
     42,
     {19, 20, 21, 22, 23, 24, 25},
     {15, 16, 17, 29, 30},
     {},
     {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42},
     "1,20"},
};

// Gives each form its own driver and program, so that nothing a test changes reaches the next one.
class Anlagenformulare : public ::testing::TestWithParam<Formular>
{
protected:
    Anlagenformulare()
        : p(d.desktop())
    {
        ruvo::FormulareAnmelden(p);
    }
    // Has to be declared before p, because p is constructed on this driver's desktop and must be
    // destroyed first.
    support::Driver d;
    ruvo::Programm p;
};

TEST_P(Anlagenformulare, FieldsHaveTheirRolesAsDesigned)
{
    const Formular &f = GetParam();
    platform::Form &form = p.formular(f.name);
    EXPECT_EQ(form.Caption(), f.caption);
    EXPECT_EQ(form.Width(), f.width);
    EXPECT_EQ(form.Height(), f.height);
    EXPECT_TRUE(form.isMdiChild());
    EXPECT_FALSE(form.hasControlBox());
    // Works in both directions: a listed gap must really be absent, and the other indexes must
    // exist.
    for (int i = 0; i <= f.hoechstesFeld; ++i) {
        const bool fehlt = std::find(f.fehlend.begin(), f.fehlend.end(), i) != f.fehlend.end();
        EXPECT_EQ(form.hasControl("Fld", i), !fehlt) << f.name << " Fld(" << i << ")";
    }
    // Checks one role for a list of fields: enabled state, border and an empty text. The word
    // passed as was appears in the failure message alone.
    auto rolle = [&](const std::vector<int> &felder, bool enabled, int border, const char *was) {
        for (int i : felder) {
            EXPECT_EQ(form.Fld(i).Enabled(), enabled) << f.name << " " << was << " " << i;
            EXPECT_EQ(form.Fld(i).BorderStyle(), border) << f.name << " " << was << " " << i;
            EXPECT_EQ(form.Fld(i).Text(), "") << f.name << " " << was << " " << i;
        }
    };
    rolle(f.eingaben, true, 1, "Eingabe");
    rolle(f.abgeschaltet, false, 0, "abgeschaltet");
    rolle(f.ergebnisse, false, 0, "Ergebnis");
    // These fields have the same display role on the four forms. Indexes 6 to 11 are left out and
    // have just their presence checked above.
    rolle({0, 1, 2, 3, 4, 5, 12, 13, 14}, false, 0, "Anzeige");
    EXPECT_EQ(form.Fld(15).MaxLength(), 4);
    EXPECT_EQ(form.Fld(15).container()->Caption(), "Starkregen");
    EXPECT_EQ(form.Fld(0).container()->Caption(), "Bemessungsgrundlagen");

    EXPECT_EQ(form.combo("FaktorFz").Text(), f.faktorText);
    // The order of the entries counts too, since whole vectors are compared.
    EXPECT_EQ(form.combo("FaktorFz").List(), (std::vector<std::string>{"1,20", "1,15", "1,10"}));
    EXPECT_NE(form.findMenu(f.rechnen), nullptr);
    EXPECT_TRUE(form.hasControl("Zusatz"));
    EXPECT_TRUE(form.hasControl("zusatz1"));
}

// Names each test instance after its form. gtest accepts just letters, digits and underscores
// there and needs the names to be unique, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Formulare, Anlagenformulare, ::testing::ValuesIn(Formulare),
                         [](const auto &info) { return std::string(info.param.name); });

// The same setup without a parameter, for details that belong to single forms.
class Anlagenformular : public ::testing::Test
{
protected:
    Anlagenformular()
        : p(d.desktop())
    {
        ruvo::FormulareAnmelden(p);
    }
    support::Driver d;
    ruvo::Programm p;
};

TEST_F(Anlagenformular, ShaftAndBasinCarryTheirTypeBoxes)
{
    platform::Form &schacht = p.formular("Schacht");
    EXPECT_EQ(schacht.combo("Schachtart").Text(), "Schacht Typ A");
    EXPECT_EQ(schacht.combo("Schachtart").List(),
              (std::vector<std::string>{"Schacht Typ A", "Schacht Typ B"}));
    EXPECT_EQ(schacht.combo("Schachtart").container()->Caption(), "Bemessungsgrundlagen");
    EXPECT_EQ(schacht.combo("Schachtart").absoluteTop(), 350);
    // The shaft alone shows the north/south text on the left.
    EXPECT_LT(schacht.Fld(29).absoluteLeft(), schacht.Fld(28).absoluteLeft());

    platform::Form &becken = p.formular("Becken");
    // The basin design tests select these options by the same wording, so a changed letter here
    // has to be changed there as well.
    EXPECT_EQ(becken.combo("Beckenart").Text(), "Ja, Beckensohle ist 100 % durchlässig");
    EXPECT_EQ(becken.combo("Beckenart").List(),
              (std::vector<std::string>{"Ja, Beckensohle ist 100 % durchlässig",
                                        "Nein, Beckensohle ist 20 % durchlässig"}));
    EXPECT_EQ(becken.combo("Beckenart").absoluteLeft(), 6000);
    EXPECT_EQ(becken.Fld(31).container()->Caption(), "Erforderliches Beckenvolumen");
    // The display field is lower than the framed input: 195 against 255.
    EXPECT_EQ(becken.Fld(0).Height(), 195);
    EXPECT_EQ(becken.Fld(17).Height(), 255);
}

TEST_F(Anlagenformular, PipeCountsAndTheSwaleTrenchLine)
{
    platform::Form &rigole = p.formular("Rigole");
    // The pipe count has index 31 here but 27 on the swale-trench form, whose own field 31 is a
    // result. Two characters limit the count to 99.
    EXPECT_EQ(rigole.Fld(31).ToolTipText(), "0 = ohne Sickerrohr");
    EXPECT_EQ(rigole.Fld(31).MaxLength(), 2);
    EXPECT_EQ(rigole.Fld(31).Alignment(), 2);

    platform::Form &rigmul = p.formular("RigMul");
    EXPECT_EQ(rigmul.Fld(27).ToolTipText(), "0 = ohne Sickerrohr");
    EXPECT_EQ(rigmul.Fld(24).MaxLength(), 8);
    // Field 29 is in none of the role lists of the table above, so its disabled state is checked
    // here.
    EXPECT_FALSE(rigmul.Fld(29).Enabled());
    EXPECT_EQ(rigmul.Fld(31).Alignment(), 0);
    EXPECT_EQ(rigmul.control("Linie", 0).container()->Caption(), "Bemessungsgrundlagen");
    EXPECT_EQ(rigmul.control("Linie", 0).absoluteTop(), 2805);
    EXPECT_EQ(rigmul.control("RTB24").Text(), "nM :");
    EXPECT_EQ(rigmul.control("RTB25").Text(), "nR :");
}

} // namespace
