/*
 * Checks the input test of the sheets with a table of cases, each starting from valid inputs with
 * a few fields changed. A case names the boxes expected in order, the fields that get emptied and
 * the field that receives the focus; the loop also confirms that the remaining fields keep their
 * text. The rules are chosen by the sheet number in PruefBlatt, not by the form, and the outcome
 * is left in BlattOk. Separate tests cover a missing control and a sheet number that differs from
 * the form.
 */
#include "pruefung_fixture.h"

#include "design/blattpruefung.h"

using namespace pruefungtest;
using namespace ruvo;

namespace {

// The bare message texts, shared by several rows. The loop passes them through Fehler before it
// compares them with the boxes.
const std::string Positiv = "Nur positive Werte sind zulässig.";
const std::string Ungueltig = "Ungültige Eingabedaten.";
const std::string NKlein = "Überschreitungshäufigkeit n < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.";
const std::string NGross =
    "Überschreitungshäufigkeit n > 2 - liegt außerhalb der Standardauswertung des DWD.";
const std::string Rohr =
    "Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser.";

// One case: the changes to a valid sheet and everything the check may do in response. A row that
// leaves out the later members expects no field to be emptied and the focus to stay.
struct Fall
{
    const char *wie;
    int16_t blatt;
    Felder aenderungen;
    // In the order of the boxes; an empty list means that the sheet passes and BlattOk becomes 1.
    std::vector<std::string> meldungen;
    std::set<int> geleert{}; // fields the check emptied
    int fokus = -1;          // the field that got the focus; -1: the focus stays
    // Texts for the choice boxes, needed where the surcharge factor itself is the bad input.
    Auswahl auswahl{};
};

// A failed test reacts in one of three ways, and the rows pin down which: it empties the field and
// focuses it, it focuses it and keeps the text, or it only reports. The same fault can differ by
// sheet: too large an inner pipe diameter is emptied on the trench and kept on the swale-trench.
// Limits belong to the valid range, so n = 0,1 and n = 2 pass. Text that cannot be converted ends
// the check at once, and later faults go unreported, while boxes shown before it remain.
const std::vector<Fall> Faelle = {
    {"project form with a rain file: no coordinates", 0, {}, {}},
    {"project form, Gauss-Krueger only", 0, {{4, "3500000"}, {5, "5600000"}}, {}},
    {"k_f on its upper bound", 0, {{21, "1"}}, {}},
    {"k_f above 1", 0, {{21, "1,5"}}, {"Durchlässigkeitsbeiwert k_f > 1."}, {21}, 21},
    {"k_f 0", 0, {{21, "0"}}, {"Durchlässigkeitsbeiwert k_f = 0."}, {21}, 21},
    {"one box per negative field, in field order", 0, {{16, "-1"}, {7, "-2"}}, {Positiv, Positiv}},
    {"a number test ends the check after the boxes before it",
     0,
     {{16, "-1"}, {15, "1,2,3"}, {21, "1,5"}},
     {Positiv, Ungueltig}},
    {"a sign test lets a text pass, the limit test that converts it does not",
     0,
     {{21, "abc"}},
     {Ungueltig}},

    {"surface valid", 1, {}, {}},
    {"n on its lower bound", 1, {{15, "0,1"}}, {}},
    {"n just below", 1, {{15, "0,09"}}, {NKlein}, {15}, 15},
    {"n on its upper bound", 1, {{15, "2"}}, {}},
    {"n just above", 1, {{15, "2,01"}}, {NGross}, {15}, 15},
    {"negative n: emptied first, so its sign test passes", 1, {{15, "-1"}}, {NKlein}, {15}, 15},
    {"D on its bound", 1, {{16, "3"}}, {}},
    {"D below 3 keeps its text",
     1,
     {{16, "2"}},
     {"Die Mindest-Dauer des Bemessungsregen ist 3 Minuten."}},
    {"negative D: two boxes in step order",
     1,
     {{16, "-5"}},
     {Positiv, "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten."}},
    {"D no number", 1, {{16, "abc"}}, {Ungueltig}},

    {"swale with grid cell and interpolation text", 2, {{12, "12"}, {13, "34"}, {14, "ja"}}, {}},
    {"swale, n 3", 2, {{15, "3"}}, {NGross}, {15}, 15},
    {"negative swale area", 2, {{17, "-150"}}, {Positiv}},
    {"fz no number ends before n is tested",
     2,
     {{15, "3"}},
     {Ungueltig},
     {},
     -1,
     {{"FaktorFz", "abc"}}},
    {"empty fz is not tested", 2, {}, {}, {}, -1, {{"FaktorFz", ""}}},
    {"t_E,max no number", 2, {{16, "x"}}, {Ungueltig}},

    {"trench valid", 3, {}, {}},
    {"s_R 0", 3, {{18, "0"}}, {"Speicherkoeffizient des Füllmaterials s_R = 0."}, {18}, 18},
    {"s_R on its bound", 3, {{18, "1"}}, {}},
    {"s_R above 1",
     3,
     {{18, "1,01"}},
     {"Speicherkoeffizient des Füllmaterials s_R > 1."},
     {18},
     18},
    {"pipe diameters equal", 3, {{19, "110"}}, {}},
    {"inner pipe diameter above outer", 3, {{19, "111"}}, {Rohr}, {19}, 19},
    {"outer diameter empty: no comparison", 3, {{19, "111"}, {20, ""}}, {}},
    {"negative trench width", 3, {{16, "-1"}}, {Positiv}},

    {"swale-trench valid", 4, {}, {}},
    {"n_R on its bound", 4, {{16, "0,1"}}, {}},
    {"n_R just below",
     4,
     {{16, "0,09"}},
     {"Überschreitungshäufigkeit der Rigole n_R < 0,1 - liegt außerhalb des "
      "Anwendungsbereiches des Bemessungsverfahrens."},
     {16},
     16},
    {"n_R equal to n_M", 4, {{16, "0,2"}}, {}},
    {"n_R above n_M",
     4,
     {{16, "0,5"}},
     {"Die Überschreitungshäufigkeit der Rigole n_R darf nicht grösser sein als die "
      "Überschreitungshäufigkeit der Mulde n_M."},
     {16},
     16},
    {"inner pipe diameter above outer keeps its text", 4, {{28, "111"}}, {Rohr}, {}, 28},
    {"s 0", 4, {{23, "0"}}, {"Speicherkoeffizient des Füllmaterials s = 0."}, {23}, 23},
    {"s above 1", 4, {{23, "1,5"}}, {"Speicherkoeffizient des Füllmaterials s > 1."}, {23}, 23},
    {"k_f,M on its bound", 4, {{24, "1"}}, {}},
    {"k_f,M above 1", 4, {{24, "2"}}, {"Durchlässigkeitsbeiwert k_f,M > 1."}, {24}, 24},
    {"k_f,M 0", 4, {{24, "0"}}, {"Durchlässigkeitsbeiwert k_f,M = 0."}, {24}, 24},
    {"negative inner pipe diameter", 4, {{28, "-1"}}, {Positiv}},

    {"shaft valid", 5, {}, {}},
    {"k_f,F on its bound", 5, {{26, "0,001"}}, {}},
    {"k_f,F just above",
     5,
     {{26, "0,0011"}},
     {"Durchlässigkeitsbeiwert k_f,F der Filterschicht > 0,001. Unzulässig!"},
     {26},
     26},
    {"k_f,F 0",
     5,
     {{26, "0"}},
     {"Durchlässigkeitsbeiwert k_f,F der Filterschicht  = 0."},
     {26},
     26},
    {"inner shaft diameter above outer keeps its text",
     5,
     {{16, "1300"}},
     {"Schacht - Innendurchmesser > Schacht - Aussendurchmesser."},
     {},
     16},
    {"filter layer on its bound", 5, {{31, "0,5"}}, {}},
    {"filter layer below", 5, {{31, "0,4"}}, {"Stärke der Filterschicht < 0,5 m. Unzulässig!"}},
    {"inner diameter just below 1000",
     5,
     {{16, "999"}},
     {"Schacht - Innendurchmesser d_i < 1000 mm. Unzulässig!"}},
    {"negative sand layer", 5, {{32, "-1"}}, {Positiv}},

    {"basin valid", 6, {}, {}},
    {"basin floor length and width 0",
     6,
     {{17, "0"}, {29, "0"}},
     {"Beckenlänge = 0", "Beckenbreite = 0"}},
    {"negative emptying time", 6, {{16, "-24"}}, {Positiv}},
};

TEST(BlattPruefen, ReportsEveryFailedTestAndEmptiesOrFocusesWhereItsRuleSays)
{
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.wie);
        // A new form for each case, so that emptied fields, focus and messages do not carry over.
        Pruefstand s(f.blatt);
        s.fuellen(f.blatt, f.aenderungen, f.auswahl);
        // Read after the filling, since this is the state that a check without a focus rule has to
        // leave alone.
        const int fokusVorher = s.fokusFeld();
        s.p.bemessung.PruefBlatt = f.blatt;
        // Neither 0 nor 1, so a check that forgot to set its outcome would be noticed.
        s.p.bemessung.BlattOk = 7;

        BlattPruefen(s.p);

        std::vector<std::string> erwartet;
        for (const auto &m : f.meldungen)
            erwartet.push_back(Fehler(m));
        // Comparing whole lists covers number, order and wording together.
        EXPECT_EQ(Boxen(s.d), erwartet);
        EXPECT_EQ(s.p.bemessung.BlattOk, f.meldungen.empty() ? 1 : 0);
        // Goes through all the filled inputs, not just the changed ones, so a rule that empties
        // the wrong field is found too.
        for (const auto &[i, text] : s.eingaben())
            EXPECT_EQ(s.feld(i), f.geleert.count(i) ? "" : text) << "Fld(" << i << ")";
        EXPECT_EQ(s.fokusFeld(), f.fokus < 0 ? fokusVorher : f.fokus);
    }
}

TEST(BlattPruefen, AFormWithoutTheSurchargeFactorEndsTheCheckAsARunTimeError)
{
    Pruefstand s(BlattBecken, {}, {"FaktorFz"});
    // The floor length of 0 would bring its own box. It does not appear below, which shows that
    // the missing box ends the check before that test is reached.
    s.fuellen(BlattBecken, {{17, "0"}});
    s.p.bemessung.PruefBlatt = BlattBecken;
    BlattPruefen(s.p);
    EXPECT_EQ(Boxen(s.d), std::vector<std::string>{Fehler(Ungueltig)});
    EXPECT_EQ(s.p.bemessung.BlattOk, 0);
}

TEST(BlattPruefen, TheRulesAreThoseOfTheSheetNamedNotOfTheForm)
{
    // The swale's rules on the swale form: its field 16 is no duration, so 2 passes.
    Pruefstand s(BlattMulde);
    // On the surface sheet field 16 is the rain duration with a minimum of 3 minutes; on the swale
    // it is the permitted emptying time, for which 2 is a valid value.
    s.fuellen(BlattMulde, {{16, "2"}});
    s.p.bemessung.PruefBlatt = BlattMulde;
    BlattPruefen(s.p);
    EXPECT_TRUE(s.d.messages().empty());
    // The surface's rules on the same fields refuse it.
    s.p.bemessung.PruefBlatt = BlattFlaeche;
    BlattPruefen(s.p);
    EXPECT_EQ(Boxen(s.d), std::vector<std::string>{
                              Fehler("Die Mindest-Dauer des Bemessungsregen ist 3 Minuten.")});
    EXPECT_EQ(s.p.bemessung.BlattOk, 0);
}

} // namespace
