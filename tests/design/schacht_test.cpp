#include "design_fixture.h"

#include "common/typen.h"

using namespace designtest;

namespace {

class Schacht : public DesignTest
{
protected:
    // A shaft of 1000/1200 mm for 150 m², the inlet 1 m deep on a filter of 0,5 m.
    void design(const std::string &typ, std::map<int, std::string> changes)
    {
        // Field 1 is the groundwater depth, 2 the subsoil's k_f, 16 and 17 the diameters in mm, 30
        // the inlet depth and 31 the filter thickness.
        std::map<int, std::string> inputs = {{0, "150"},   {1, "8"},     {2, "1E-4"}, {15, "0,2"},
                                             {16, "1000"}, {17, "1200"}, {30, "1"},   {31, "0,5"}};
        // Type B has two more inputs, the sand layer in field 32 and the filter's k_f in field 26.
        // They are set before the changes are applied, so a test can still override them, as with
        // {26, "2E-4"}.
        if (typ == "Schacht Typ B") {
            inputs[32] = "0,3";
            inputs[26] = "1E-3";
        }
        for (const auto &[i, t] : changes)
            inputs[i] = t;
        sheet(ruvo::BlattSchacht);
        // The form shows the stored type, as on opening, before the fields are filled. Both
        // boxes empty the results, so they are set before the stale results below.
        p.projekt.SchachtartText = typ;
        p.aktuell().combo("Schachtart").setText(typ);
        p.aktuell().combo("FaktorFz").setText("1,20");
        fill(inputs);
        // Stale texts show whether a run wrote, emptied or skipped the result fields.
        for (int i : Ergebnisfelder)
            p.aktuell().Fld(i).setText("x");
        d.clearMessages();
        run();
    }
    std::map<int, std::string> results() { return fields(Ergebnisfelder); }

    // The result fields in one place: design() marks them and results() reads them back. A new
    // result field must be added here to be covered.
    const std::vector<int> Ergebnisfelder = {19, 20, 21, 22, 23, 24, 25, 33};
};

// Expected values worked out apart from this program, from the formulas of the method.
const std::map<int, std::string> TypA = {{19, "3,20"}, {20, "5,58"}, {21, "4,08"}, {22, "1,4"},
                                         {23, "29,4"}, {24, "95,3"}, {25, "45"},   {33, "6,58"}};
// After a Yes the filter layer of 2E-4 m/s limits the seepage, whatever the subsoil.
const std::map<int, std::string> MitFilter = {{19, "5,53"}, {20, "8,84"}, {21, "7,04"},
                                              {22, "0,4"},  {23, "5,2"},  {24, "24,2"},
                                              {25, "270"},  {33, "9,54"}};

// The depths add up: inlet 1 + filter 0,5 + 4,08 in field 21 = 5,58 in field 20. Field 33 is 1,5 m
// below the filter's top: 5,58 - 0,5 + 1,5 = 6,58.
TEST_F(Schacht, TypeANeverAsksAboutTheFilter)
{
    design("Schacht Typ A", {});
    EXPECT_EQ(results(), TypA);
    EXPECT_EQ(p.bemessung.MassgebenderIndex, 8);
    EXPECT_EQ(p.bemessung.Berechnungsfall, 51);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(setSlots(), std::vector<int>{});
}

TEST_F(Schacht, TypeBWithAFilterPermeableEnoughAddsTheSandLayer)
{
    // The sand layer of 0,3 m joins the sum: 1 + 0,5 + 0,3 + 4,98 = 6,78. The required k_f is
    // below the filter's, so no question is asked.
    design("Schacht Typ B", {{2, "5E-5"}}); // k_f,F,erf = 6,70E-4, the filter 1E-3
    EXPECT_EQ(results(), (std::map<int, std::string>{{19, "3,91"},
                                                     {20, "6,78"},
                                                     {21, "4,98"},
                                                     {22, "1,2"},
                                                     {23, "17,5"},
                                                     {24, "78"},
                                                     {25, "60"},
                                                     {33, "7,48"}}));
    EXPECT_EQ(p.bemessung.Berechnungsfall, 52);
    EXPECT_TRUE(d.messages().empty());
}

// The filter's 2E-4 is less than the required 6,70E-4, which raises the question. After the Yes
// the shaft is 8,84 m deep, so groundwater at 8 m brings a second message.
TEST_F(Schacht, ATighterFilterAnsweredYesMakesTheShaftDeeper)
{
    d.answerYes();
    design("Schacht Typ B", {{2, "5E-5"}, {26, "2E-4"}});
    ASSERT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Versickerungsrate des Schachtes wird durch die gewählte Filterschicht "
              "eingeschränkt.\r\nErforderlicher k_f,F-Wert ist mit 6,70E-4 m/s  > als gewählter "
              "k_f,F-Wert.\r\nSchacht wird dadurch tiefer. Mit gewähltem k_f,F der Filterschicht "
              "weiterrechnen ?");
    EXPECT_EQ(d.messages()[0].title, "Frage");
    EXPECT_EQ(d.messages()[0].style, 36);
    EXPECT_EQ(results(), MitFilter);
    EXPECT_EQ(p.bemessung.MassgebenderIndex, 53);
    // The calculation goes on with the filter's k_f in place of the subsoil's 5E-5.
    EXPECT_EQ(p.bemessung.KfWert, 2e-4f);
    // The groundwater at 8 m lies above the deeper shaft's floor.
    EXPECT_EQ(setSlots(), (std::vector<int>{1, 2}));
    EXPECT_EQ(p.bemessung.Warntexte[1],
              "Versickerungsrate des Schachtes wird durch die gewählte "
              "Filterschicht eingeschränkt. Schacht wird dadurch tiefer.");
    EXPECT_EQ(d.messages()[1].prompt, "Schacht im Grundwasser. Unzulässig!");
}

// The filter is too tight here as well, but the required 1,12E-3 exceeds the limit of 1E-3, and
// only the question about groundwater protection appears. Groundwater at 12 m is deeper than the
// 9,54 m needed, so slot 1 stands alone.
TEST_F(Schacht, ARequiredFilterAboveTheLimitAsksAboutGroundwaterProtection)
{
    d.answerYes();
    design("Schacht Typ B", {{1, "12"}, {26, "2E-4"}}); // k_f,F,erf = 1,12E-3
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt,
              "Der Grundwasserschutz ist nicht gewährleistet, da der erforderliche k_f,F-Wert mit "
              "1,12E-3 m/s > als 1E-3 m/s\r\n(s.a. DWA-A 138, A.2.5). Dennoch weiterrechnen ?");
    // The same results as with a subsoil of 5E-5, since the filter governs in both designs.
    EXPECT_EQ(results(), MitFilter);
    EXPECT_EQ(setSlots(), std::vector<int>{1});
    EXPECT_EQ(p.bemessung.Warntexte[1], "Grundwasserschutz nicht gewährleistet, da erforderlicher "
                                        "k_f,F-Wert mit 1,12E-3 m/s > als 1E-3 m/s!!");
}

// The question shows the required permeability with three significant digits of its own, so
// that the comparison it states is true. On a tight subsoil the fill height governs at 72 h:
// r = (44,9 + 16,5 ln 5) / (0,006 · 4320) = 2,7568 l/(s·ha), and
// z = (1E-7 · 150 · r − π · 0,6² · k_f / 2) / (π · 0,5² / (4320 · 60 · 1,2) + π · 0,6 · k_f / 2),
// k_f,F,erf = k_f · (1,2² + 2 · 1,2 · z) / 1,0².
TEST_F(Schacht, TheFilterQuestionShowsTheRequiredPermeabilityAsItIs)
{
    struct
    {
        const char *kf, *kfF, *erforderlich;
    } const faelle[] = {
        {"5,8E-7", "1,93E-5", "1,94E-5"}, // z = 13,355 m: 1,9426E-5 above the chosen 1,93E-5
        {"1E-8", "1E-8", "4,06E-7"},      // z = 16,313 m: 4,059E-7
    };
    for (const auto &f : faelle) {
        d.answerNo();
        design("Schacht Typ B", {{2, f.kf}, {26, f.kfF}});
        ASSERT_EQ(d.messages().size(), 1u) << f.kf;
        EXPECT_EQ(p.bemessung.MassgebenderIndex, 863) << f.kf;
        EXPECT_EQ(d.messages()[0].prompt,
                  "Versickerungsrate des Schachtes wird durch die gewählte Filterschicht "
                  "eingeschränkt.\r\nErforderlicher k_f,F-Wert ist mit " +
                      std::string(f.erforderlich) +
                      " m/s  > als gewählter k_f,F-Wert.\r\nSchacht wird dadurch tiefer. Mit "
                      "gewähltem k_f,F der Filterschicht weiterrechnen ?")
            << f.kf;
        EXPECT_EQ(results().at(19), "") << f.kf;
    }
}

// The same inputs as in the Yes test. The No is stored as 7, the stale texts are replaced by empty
// ones, and neither a second message nor a warning slot follows.
TEST_F(Schacht, NoToTheFilterQuestionEmptiesTheResultsWithoutAnError)
{
    d.answerNo();
    design("Schacht Typ B", {{2, "5E-5"}, {26, "2E-4"}});
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, "Frage");
    EXPECT_EQ(p.blatt.FrageAntwort, 7);
    EXPECT_EQ(results(),
              (std::map<int, std::string>{
                  {19, ""}, {20, ""}, {21, ""}, {22, ""}, {23, ""}, {24, ""}, {25, ""}, {33, ""}}));
    EXPECT_EQ(setSlots(), std::vector<int>{});
}

// The fill height is 0, so the depth is just inlet plus filter, 1 + 0,5 = 1,50. The results are
// still shown, along with a hint and two slots.
TEST_F(Schacht, NoFillHeightNeededOnAPermeableSubsoil)
{
    design("Schacht Typ A", {{2, "1E-2"}});
    // The floor alone takes the inflow of the 5-minute rain.
    EXPECT_EQ(results(), (std::map<int, std::string>{{19, "0,00"},
                                                     {20, "1,50"},
                                                     {21, "0,00"},
                                                     {22, "4,4"},
                                                     {23, "290,6"},
                                                     {24, "290,6"},
                                                     {25, "5"},
                                                     {33, "2,50"}}));
    EXPECT_EQ(setSlots(), (std::vector<int>{5, 12}));
    EXPECT_EQ(d.messages()[0].prompt, "Keine Schachtversickerung erforderlich.");
    EXPECT_EQ(d.messages()[0].title, "Hinweis");
}

// 7 is beyond 6,58 and passes. 6 lies between 5,58 and 6,58, so the floor is dry but the distance
// too small: slot 3. 5 is above the floor and sets slot 2 alone, not slot 3 as well.
TEST_F(Schacht, GroundwaterChecksTheFloorFirstAndTheFilterTopOtherwise)
{
    // h_Sch = 5,58 m; the top of the filter needs 1,5 m down to 6,58 m.
    struct
    {
        const char *hGW;
        std::vector<int> slots;
    } const faelle[] = {{"7", {}}, {"6", {3}}, {"5", {2}}};
    for (const auto &f : faelle) {
        design("Schacht Typ A", {{1, f.hGW}});
        EXPECT_EQ(setSlots(), f.slots) << f.hGW;
    }
    // The loop ended with groundwater at 5 m, so the design runs again at 6 m to read the text of
    // slot 3.
    design("Schacht Typ A", {{1, "6"}});
    EXPECT_EQ(p.bemessung.Warntexte[3], "Abstand Oberkante Filter zum maßgebenden höchsten "
                                        "Grundwasserstand < 1,50 m. Unzulässig!");
    EXPECT_EQ(d.messages()[0].title, "Warnung");
}

// Unlike a No, these runs end before the results are emptied, so the stale text in field 19
// remains.
TEST_F(Schacht, AnEmptyTypeOrNoCrossSectionEndsWithoutAWord)
{
    for (const auto &[typ, di] : {std::pair{"", "1000"}, std::pair{"Schacht Typ A", "0"}}) {
        design(typ, {{16, di}});
        EXPECT_TRUE(d.messages().empty()) << typ << di;
        EXPECT_EQ(results().at(19), "x") << typ << di;
    }
}

} // namespace
