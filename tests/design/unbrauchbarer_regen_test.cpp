// Rain data that give no design-rain table, and a basin whose emptying time cannot be found: the
// design ends with its message and shows nothing of another design.
#include "design_fixture.h"

#include "common/typen.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

using namespace designtest;

namespace {

const std::string Beckenvoll = "Ja, Beckensohle ist 100 % durchlässig";

struct Kind
{
    int16_t blatt;
    std::map<int, std::string> eingaben;
    std::vector<int> ergebnisse;
};

const std::map<int16_t, Kind> Arten = {
    {ruvo::BlattFlaeche,
     {ruvo::BlattFlaeche,
      {{0, "1000"}, {1, "2"}, {2, "5E-4"}, {15, "0,2"}, {16, "10"}},
      {18, 19, 20, 21}}},
    {ruvo::BlattMulde,
     {ruvo::BlattMulde,
      {{0, "1000"}, {1, "4"}, {2, "1E-5"}, {15, "0,2"}, {16, "24"}, {17, "150"}},
      {19, 20, 21, 22, 23, 24, 25, 29}}},
    {ruvo::BlattRigole,
     {ruvo::BlattRigole,
      {{0, "1000"},
       {1, "3"},
       {2, "1E-5"},
       {15, "0,2"},
       {16, "1"},
       {17, "1"},
       {18, "0,35"},
       {19, "100"},
       {20, "110"}},
      {22, 23, 24, 25, 26, 27, 32}}},
    {ruvo::BlattRigMul,
     {ruvo::BlattRigMul,
      {{0, "1000"},
       {1, "4"},
       {2, "1E-5"},
       {15, "0,2"},
       {16, "0,1"},
       {20, "100"},
       {21, "1"},
       {22, "0,8"},
       {23, "0,35"},
       {24, "5E-5"},
       {25, "24"},
       {28, "100"},
       {29, "110"},
       {30, "2"}},
      {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}}},
    {ruvo::BlattSchacht,
     {ruvo::BlattSchacht,
      {{0, "150"},
       {1, "8"},
       {2, "1E-4"},
       {15, "0,2"},
       {16, "1000"},
       {17, "1200"},
       {30, "1"},
       {31, "0,5"}},
      {19, 20, 21, 22, 23, 24, 25, 33}}},
    {ruvo::BlattBecken,
     {ruvo::BlattBecken,
      {{0, "5000"},
       {1, "4"},
       {2, "2E-5"},
       {15, "0,2"},
       {16, "24"},
       {17, "20"},
       {29, "10"},
       {30, "2"}},
      {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}}},
};

class UnbrauchbarerRegen : public DesignTest
{
protected:
    // The sheet with its inputs and yesterday's results in its result fields.
    void vorbereiten(const Kind &art)
    {
        sheet(art.blatt);
        auto &f = p.aktuell();
        if (art.blatt == ruvo::BlattSchacht) {
            p.projekt.SchachtartText = "Schacht Typ A";
            f.combo("Schachtart").setText("Schacht Typ A");
        }
        if (art.blatt == ruvo::BlattBecken) {
            p.projekt.BeckenartText = Beckenvoll;
            f.combo("Beckenart").setText(Beckenvoll);
        }
        if (art.blatt != ruvo::BlattFlaeche)
            f.combo("FaktorFz").setText("1,20");
        p.bemessung.RohrAnzahlRigole = 1;
        p.bemessung.RohrAnzahlMuldenRigole = 1;
        fill(art.eingaben);
        for (int i : art.ergebnisse)
            f.Fld(i).setText("x");
        d.clearMessages();
    }
    std::map<int, std::string> leer(const Kind &art)
    {
        std::map<int, std::string> m;
        for (int i : art.ergebnisse)
            m[i] = "";
        return m;
    }
};

struct Regenfehler
{
    int16_t blatt;
    std::size_t stuetze; // the support (0 to 17) whose u or w is not above 0
    bool u;
    float wert;
    const char *zweiteZeile;
};

// Typed local depths equal for T1 and T2 at one duration give w = 0 there; a power law through 0
// has no logarithm, so no table can be built from 60' to 12h.
TEST_F(UnbrauchbarerRegen, ATableThatCannotBeBuiltEndsEveryKindWithItsMessage)
{
    const std::string ersteZeile = "Die Regendaten sind für die Bemessung nicht verwendbar.\r\n";
    for (const Regenfehler &fall : std::vector<Regenfehler>{
             {ruvo::BlattFlaeche, 7, false, 0, "w(D) bei 90' ist nicht größer als 0."},
             {ruvo::BlattMulde, 13, true, 0, "u(D) bei 12h ist nicht größer als 0."},
             {ruvo::BlattRigole, 6, false, -1, "w(D) bei 60' ist nicht größer als 0."},
             {ruvo::BlattRigMul, 7, false, 0, "w(D) bei 90' ist nicht größer als 0."},
             {ruvo::BlattSchacht, 10, true, 0, "u(D) bei 4h ist nicht größer als 0."},
             {ruvo::BlattBecken, 9, false, 0, "w(D) bei 3h ist nicht größer als 0."},
         }) {
        const Kind &art = Arten.at(fall.blatt);
        vorbereiten(art);
        p.regen.ParameterU = RegenU;
        p.regen.ParameterW = RegenW;
        (fall.u ? p.regen.ParameterU : p.regen.ParameterW)[fall.stuetze] = fall.wert;
        run();
        ASSERT_EQ(d.messages().size(), 1u) << fall.blatt;
        EXPECT_EQ(d.messages()[0].prompt, ersteZeile + fall.zweiteZeile) << fall.blatt;
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(fields(art.ergebnisse), leer(art)) << fall.blatt;
        EXPECT_EQ(setSlots(), std::vector<int>{}) << fall.blatt;
    }
    // The same inputs with the whole rain design.
    for (const auto &[blatt, art] : Arten) {
        vorbereiten(art);
        p.regen.ParameterU = RegenU;
        p.regen.ParameterW = RegenW;
        run();
        EXPECT_NE(field(art.ergebnisse.back()), "") << blatt;
        for (const auto &m : d.messages())
            EXPECT_EQ(m.prompt.find("Regendaten"), std::string::npos) << blatt;
    }
}

struct Entleerungsfall
{
    const char *wie;
    std::map<int, std::string> aenderungen;
    const char *meldung; // "" for none
    const char *feld39;  // "*" for any text
};

TEST_F(UnbrauchbarerRegen, TheBasinNeverShowsTheEmptyingTimeOfAnotherDesign)
{
    const Kind &becken = Arten.at(ruvo::BlattBecken);
    for (const Entleerungsfall &fall : std::vector<Entleerungsfall>{
             // The depth search for the design rain ends; the one for n = 1 reaches its bound.
             {"Suche für n = 1 ohne Ende",
              {{0, "1000"}, {2, "5E-6"}, {17, "16774"}, {29, "16774"}},
              "Einstauhöhe des Beckens nicht bestimmbar. Beckengeometrie ändern.",
              ""},
             // No slope to read: the design goes on with 0, the emptying time cannot be found.
             {"Böschung leer", {{16, "0,1"}, {30, ""}}, "", ""},
             {"ganz", {}, "", "*"},
         }) {
        vorbereiten(becken);
        for (const auto &[i, t] : fall.aenderungen)
            p.aktuell().Fld(i).setText(t);
        // The swale designed before left its emptying time behind.
        p.bemessung.Entleerungszeit = 7.2f;
        run();
        if (*fall.meldung) {
            ASSERT_EQ(d.messageTexts(), std::vector<std::string>{fall.meldung}) << fall.wie;
            EXPECT_EQ(fields(becken.ergebnisse), leer(becken)) << fall.wie;
        } else {
            EXPECT_TRUE(d.messages().empty()) << fall.wie << ": " << d.messages()[0].prompt;
            EXPECT_NE(field(31), "") << fall.wie;
        }
        if (std::string(fall.feld39) == "*")
            EXPECT_NE(field(39), "") << fall.wie;
        else
            EXPECT_EQ(field(39), fall.feld39) << fall.wie;
        EXPECT_NE(field(39), "7,2") << fall.wie;
        // Slot 3 is judged only on an emptying time of this design.
        EXPECT_EQ(p.bemessung.WarnungAktiv[3], 0) << fall.wie;
    }
}

} // namespace
