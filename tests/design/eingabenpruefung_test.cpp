/*
 * Runs EingabenPruefen against sheets filled with valid inputs, changed one or two at a time, and
 * checks what it reports and what it leaves behind. A Pruefstand holds the form, the project data
 * and the recorded message boxes; fuellen enters the values, then the check runs on s.p. A refusal
 * ends the check with an error box, PruefungOk 0 and empty result fields, whereas the
 * surcharge-factor note is a warning after which the check goes on. The table covers the limits of
 * the six sheets, and the tests after it cover stored values, field states and steps that fail.
 */
#include "pruefung_fixture.h"

#include "design/eingabenpruefung.h"

using namespace pruefungtest;
using namespace ruvo;

namespace {

// The expected texts are compared in full with the recorded boxes, so a changed character in a
// message has to be changed here as well.
const std::string Pflicht = "Umrandete Eingabefelder vollständig ausfüllen.";
const std::string FzHinweis = "Je nach Risikomaß werden gemäß DWA-A 117 Zuschlagsfaktoren "
                              "zwischen 1,1 und 1,20 empfohlen.";
const std::string NKlein = "Überschreitungshäufigkeit n < 0,1 - liegt außerhalb des "
                           "Anwendungsbereiches des Bemessungsverfahrens.";
const std::string Mindestdauer = "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten.";
const std::string Rohr =
    "Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser.";
const std::string TypA = "Schacht Typ A";

std::string Warnung(const std::string &prompt)
{
    // Builds the form in which Boxen reports a box: title, style and prompt, joined by bars. The
    // table test tells refusals from notes by the title at the front.
    return "Warnung|48|" + prompt;
}

// The result fields of each sheet: its range and its extra field.
std::vector<int> Ergebnisfelder(int16_t blatt)
{
    // The range is read from a newly built sheet, so it follows the sheet's own data. Both of its
    // ends belong to it, hence the <= in the loop.
    std::vector<int> felder;
    Pruefstand s(blatt);
    for (int i = s.p.blatt.ErgebnisFelder[0]; i <= s.p.blatt.ErgebnisFelder[1]; ++i)
        felder.push_back(i);
    // These single fields are named by hand because the range does not supply them. Sheets 1 and 6
    // have no entry and return the range alone.
    const std::map<int16_t, int> extra = {{2, 29}, {3, 32}, {4, 31}, {5, 33}};
    if (extra.count(blatt))
        felder.push_back(extra.at(blatt));
    return felder;
}

// One row of the table: the changes are laid over the valid filling of the sheet, so an empty map
// means valid input. Boxes are listed in the order in which they appear, and an empty list means
// that the check passes silently.
struct Fall
{
    const char *wie;
    int16_t blatt;
    Felder aenderungen;
    std::vector<std::string> boxen; // the refusal, when there is one, comes last
    // Stands last and has a default, so that rows which keep the usual choices can leave it out.
    Auswahl auswahl{};
};

// Limits are tested on the bound and just beside it: D = 3 passes and 2 is refused, and an inner
// pipe diameter of 110 equal to the outer one passes while 111 does not. Rows with two faults fix
// the order of the tests: with fz 0 and a trench width of 0, the note comes first, then the
// refusal for the width, and fz = 0 is not reported. An empty field and a zero are different
// faults with different texts, except where a row says otherwise, as for the swale-trench area.
const std::vector<Fall> Faelle = {
    {"surface valid", 1, {}, {}},
    {"swale valid", 2, {}, {}},
    {"trench valid", 3, {}, {}},
    {"swale-trench valid", 4, {}, {}},
    {"shaft type B valid", 5, {}, {}},
    {"shaft type A without its type-B fields", 5, {{26, ""}, {32, ""}}, {}, {{"Schachtart", TypA}}},
    {"basin valid", 6, {}, {}},

    {"fz on the lower end of the range", 2, {}, {}, {{"FaktorFz", "1,1"}}},
    {"fz on the upper end", 3, {}, {}, {{"FaktorFz", "1,2"}}},
    {"fz just below: a note, and the check goes on",
     5,
     {},
     {Warnung(FzHinweis)},
     {{"FaktorFz", "1,09"}}},
    {"fz just above", 6, {}, {Warnung(FzHinweis)}, {{"FaktorFz", "1,21"}}},
    {"fz emptied: the note, then the refusal",
     2,
     {},
     {Warnung(FzHinweis), Fehler(Pflicht)},
     {{"FaktorFz", ""}}},
    // fz 0 is refused on every sheet with the box, after the sheet's own limits.
    {"fz 0 on the swale",
     2,
     {},
     {Warnung(FzHinweis), Fehler("Zuschlagsfaktor fz = 0.")},
     {{"FaktorFz", "0"}}},
    {"fz 0 on the trench",
     3,
     {},
     {Warnung(FzHinweis), Fehler("Zuschlagsfaktor fz = 0.")},
     {{"FaktorFz", "0"}}},
    {"fz 0,0 on the swale-trench",
     4,
     {},
     {Warnung(FzHinweis), Fehler("Zuschlagsfaktor fz = 0.")},
     {{"FaktorFz", "0,0"}}},
    {"fz 0 on the shaft",
     5,
     {},
     {Warnung(FzHinweis), Fehler("Zuschlagsfaktor fz = 0.")},
     {{"FaktorFz", "0"}}},
    {"fz 0 on the basin",
     6,
     {},
     {Warnung(FzHinweis), Fehler("Zuschlagsfaktor fz = 0.")},
     {{"FaktorFz", "0"}}},
    {"fz 0 after the trench's own limit",
     3,
     {{16, "0"}},
     {Warnung(FzHinweis), Fehler("Breite der Rigole bR = 0.")},
     {{"FaktorFz", "0"}}},
    {"fz 0 after the shaft's own limit",
     5,
     {{31, "0,4"}},
     {Warnung(FzHinweis), Fehler("Stärke der Filterschicht < 0,5 m. Unzulässig!")},
     {{"FaktorFz", "0"}}},
    {"fz just above 0 goes on", 6, {}, {Warnung(FzHinweis)}, {{"FaktorFz", "0,01"}}},

    {"an empty required field", 1, {{1, ""}}, {Fehler(Pflicht)}},
    {"trench without outer pipe diameter", 3, {{20, ""}}, {Fehler(Pflicht)}},
    {"trench without pipe count", 3, {{31, ""}}, {Fehler(Pflicht)}},
    {"swale-trench without outer pipe diameter: no comparison", 4, {{28, "111"}, {29, ""}}, {}},
    {"swale-trench without area: zero, not missing",
     4,
     {{20, ""}},
     {Fehler("Versickerungsfläche As = 0.")}},
    {"swale-trench without pipe count", 4, {{27, ""}}, {Fehler(Pflicht)}},
    {"swale-trench without t_E,max", 4, {{25, ""}}, {Fehler(Pflicht)}},
    {"shaft type B without sand layer", 5, {{32, ""}}, {Fehler(Pflicht)}},
    {"shaft without type", 5, {}, {Fehler("Ungültiger Schachttyp.")}, {{"Schachtart", ""}}},
    {"shaft of another type",
     5,
     {},
     {Fehler("Ungültiger Schachttyp.")},
     {{"Schachtart", "Schacht Typ C"}}},
    {"basin without option", 6, {}, {Fehler(Pflicht)}, {{"Beckenart", ""}}},
    {"basin without slope", 6, {{30, ""}}, {Fehler(Pflicht)}},

    {"D on its bound", 1, {{16, "3"}}, {}},
    {"D just below", 1, {{16, "2"}}, {Fehler(Mindestdauer)}},
    {"D no number passes the text test and reads as 0",
     1,
     {{16, "abc"}},
     {Fehler("Dauer des Bemessungsregens D = 0.")}},
    {"n on its bound", 2, {{15, "0,1"}}, {}},
    {"n just below", 6, {{15, "0,09"}}, {Fehler(NKlein)}},
    {"n_M just below",
     4,
     {{15, "0,09"}},
     {Fehler("Überschreitungshäufigkeit der Mulde n,M < 0,1 - liegt außerhalb des "
             "Anwendungsbereiches des Bemessungsverfahrens.")}},
    {"n_R just below",
     4,
     {{16, "0,09"}},
     {Fehler("Überschreitungshäufigkeit der Rigole n,R < 0,1 - liegt außerhalb des "
             "Anwendungsbereiches des Bemessungsverfahrens.")}},
    {"k_f on its bound", 3, {{2, "1"}}, {}},
    {"k_f above 1", 3, {{2, "1,01"}}, {Fehler("Durchlässigkeitsbeiwert kf > 1.")}},
    {"k_f,M above 1", 4, {{24, "1,01"}}, {Fehler("Durchlässigkeitsbeiwert der Mulde kf > 1.")}},
    {"swale-trench t_E,max 0",
     4,
     {{25, "0"}},
     {Fehler("maximale Entleerungszeit der Mulde tE,max = 0.")}},

    {"A_u 0", 5, {{0, "0"}}, {Fehler("Angeschlossene undurchlässige Fläche = 0.")}},
    {"h_GW 0", 6, {{1, "0"}}, {Fehler("Grundwasserabstand unter Geländeoberkante = 0.")}},
    {"k_f 0", 1, {{2, "0"}}, {Fehler("Durchlässigkeitsbeiwert kf = 0.")}},
    {"k_f 0 under a swale-trench",
     4,
     {{2, "0"}},
     {Fehler("Durchlässigkeitsbeiwert der Rigole kf,R = 0.")}},
    {"swale t_E,max 0", 2, {{16, "0"}}, {Fehler("Maximale zulässige Entleerungszeit tE,max = 0.")}},
    {"swale area 0", 2, {{17, "0"}}, {Fehler("Versickerungsfläche As = 0.")}},
    {"trench width 0", 3, {{16, "0"}}, {Fehler("Breite der Rigole bR = 0.")}},
    {"trench height 0", 3, {{17, "0"}}, {Fehler("Höhe der Rigole h = 0.")}},
    {"trench s_R 0", 3, {{18, "0"}}, {Fehler("Speicherkoeffizient des Füllmaterials sR = 0.")}},
    {"trench s_R on its bound", 3, {{18, "1"}}, {}},
    {"trench s_R just above",
     3,
     {{18, "1,01"}},
     {Fehler("Speicherkoeffizient des Füllmaterials sR > 1.")}},
    {"trench pipe diameters equal", 3, {{19, "110"}}, {}},
    {"trench inner pipe diameter above outer", 3, {{19, "111"}}, {Fehler(Rohr)}},
    {"swale-trench k_f,M empty",
     4,
     {{24, ""}},
     {Fehler("Durchlässigkeitsbeiwert der Mulde kf,M = 0.")}},
    {"swale-trench width 0", 4, {{21, "0"}}, {Fehler("Breite der Rigole bR = 0.")}},
    {"swale-trench height 0", 4, {{22, "0"}}, {Fehler("Höhe der Rigole h = 0.")}},
    {"swale-trench s_R above 1",
     4,
     {{23, "1,5"}},
     {Fehler("Speicherkoeffizient des Füllmaterials sR > 1.")}},
    {"pipes without inner diameter",
     4,
     {{28, "0"}},
     {Fehler("Sickerrohrinnendurchmesser di = 0.")}},
    {"no pipes, no diameters", 4, {{27, "0"}, {28, "0"}, {29, "0"}, {30, "0"}}, {}},
    {"swale-trench inner pipe diameter above outer", 4, {{28, "111"}}, {Fehler(Rohr)}},
    {"shaft inner diameter 0", 5, {{16, "0"}}, {Fehler("Schacht - Innendurchmesser di = 0.")}},
    {"shaft inner diameter just below 1000",
     5,
     {{16, "999"}},
     {Fehler("Schacht - Innendurchmesser di < 1000 mm. Unzulässig!")}},
    {"shaft inner diameter above outer",
     5,
     {{16, "1300"}},
     {Fehler("Schacht - Innendurchmesser > Schacht - Aussendurchmesser.")}},
    {"filter layer just below",
     5,
     {{31, "0,4"}},
     {Fehler("Stärke der Filterschicht < 0,5 m. Unzulässig!")}},
    {"k_f,F on its bound", 5, {{26, "0,001"}}, {}},
    {"k_f,F just above",
     5,
     {{26, "0,0011"}},
     {Fehler("Durchlässigkeitsbeiwert kf,F der Filterschicht > 0,001. Unzulässig!")}},
    {"k_f,F of a type-A shaft is not looked at", 5, {{26, "0,5"}}, {}, {{"Schachtart", TypA}}},

    {"only the first of two faults is reported",
     3,
     {{16, "0"}, {17, "0"}},
     {Fehler("Breite der Rigole bR = 0.")}},
};

TEST(EingabenPruefen, StopsAtItsFirstRefusalWithOneBoxAndEmptyResults)
{
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.wie);
        // A new stand for each row keeps messages, flags and warning slots of one case out of the
        // next.
        Pruefstand s(f.blatt);
        s.fuellen(f.blatt, f.aenderungen, f.auswahl);
        const std::vector<int> ergebnisse = Ergebnisfelder(f.blatt);
        // Filled in beforehand so that the test can tell fields that the check emptied from fields
        // it left alone. A passed check must not touch old results.
        for (int i : ergebnisse)
            s.form().Fld(i).setText("9,9");

        EingabenPruefen(s.p);

        EXPECT_EQ(Boxen(s.d), f.boxen);
        // Looks at the last box only, because a refusal ends the check. With fz 1,09 on the shaft
        // the single box begins with Warnung, so the input counts as accepted: PruefungOk is 1 and
        // the fields keep 9,9.
        const bool abgelehnt = !f.boxen.empty() && f.boxen.back().rfind("Fehler", 0) == 0;
        EXPECT_EQ(s.p.bemessung.PruefungOk, abgelehnt ? 0 : 1);
        for (int i : ergebnisse)
            EXPECT_EQ(s.feld(i), abgelehnt ? "" : "9,9") << "Fld(" << i << ")";
        // The note is expected as the first box, ahead of any refusal. It must also be kept in
        // slot 11 of the warning list, even when the check refuses the input afterwards.
        const bool hinweis = !f.boxen.empty() && f.boxen.front() == Warnung(FzHinweis);
        EXPECT_EQ(s.p.bemessung.WarnungAktiv[11], hinweis ? 1 : 0);
        EXPECT_EQ(s.p.bemessung.Warntexte[11], hinweis ? FzHinweis : "");
    }
}

TEST(EingabenPruefen, TheSurfaceGetsNoSurchargeFactorNote)
{
    Pruefstand s(BlattFlaeche);
    s.fuellen(BlattFlaeche, {});
    // Makes sure of the premise: this sheet has no box for the factor. The check therefore has to
    // pass over the factor test here and not treat the missing box as a value out of range.
    ASSERT_FALSE(s.form().hasControl("FaktorFz"));
    EingabenPruefen(s.p);
    EXPECT_TRUE(s.d.messages().empty());
    EXPECT_EQ(s.p.bemessung.PruefungOk, 1);
}

TEST(EingabenPruefen, LeavesTheSurchargeFactorAndThePipeCounts)
{
    // Expected state after one run. The pipe counts are rounded with halves to the even number, so
    // 2,5 gives 2 and 3,5 gives 4. A text that is no number, or 99999, which is too large for
    // int16_t, leaves the count as it was.
    struct Zahlen
    {
        int16_t blatt;
        Felder aenderungen;
        std::string fz;
        float zuschlag;
        int16_t rigole, muldenRigole;
    };
    for (const Zahlen &z : std::vector<Zahlen>{
             {BlattRigole, {{31, "2,5"}}, "1,15", 1.15f, 2, -1},
             {BlattRigole, {{31, "3,5"}}, "1,1", 1.1f, 4, -1},
             {BlattRigole, {{31, "viele"}}, "1,2", 1.2f, -1, -1},
             {BlattRigMul, {{27, "3,5"}}, "1,15", 1.15f, -1, 4},
             {BlattRigMul, {{27, "99999"}}, "1,15", 1.15f, -1, -1},
         }) {
        Pruefstand s(z.blatt);
        // No row yields -1 as a count, so finding it afterwards proves that nothing was stored. It
        // also shows that a trench leaves the swale-trench count alone, and the other way round.
        s.p.bemessung.RohrAnzahlRigole = -1;
        s.p.bemessung.RohrAnzahlMuldenRigole = -1;
        s.fuellen(z.blatt, z.aenderungen, {{"FaktorFz", z.fz}});
        EingabenPruefen(s.p);
        EXPECT_EQ(s.p.bemessung.ZuschlagFz, z.zuschlag) << z.fz;
        // Taking the first change for the message requires each row to have at least one; begin()
        // of an empty map must not be dereferenced.
        EXPECT_EQ(s.p.bemessung.RohrAnzahlRigole, z.rigole) << z.aenderungen.begin()->second;
        EXPECT_EQ(s.p.bemessung.RohrAnzahlMuldenRigole, z.muldenRigole)
            << z.aenderungen.begin()->second;
    }
}

TEST(EingabenPruefen, ShaftTypeSetsUpItsTwoLayerFieldsEvenWhenItRefusesLater)
{
    {
        // The filter layer of 0,4 m leads to a refusal, but the shaft type has been handled by
        // then. The type text is therefore stored and the two type-B fields are cleared and locked
        // although PruefungOk ends at 0.
        Pruefstand s(BlattSchacht);
        // Set after the filling: the form's own type choice empties them too.
        s.fuellen(BlattSchacht, {{31, "0,4"}}, {{"Schachtart", TypA}});
        s.p.projekt.SandschichtText = "0,5";
        s.p.projekt.KfFilterText = "1E-4";
        EingabenPruefen(s.p);
        EXPECT_EQ(s.p.bemessung.PruefungOk, 0);
        EXPECT_EQ(s.p.projekt.SchachtartText, TypA);
        EXPECT_EQ(s.p.projekt.SandschichtText, "");
        EXPECT_EQ(s.p.projekt.KfFilterText, "");
        // Field 26 is the permeability of the filter layer and field 32 the sand layer, which a
        // type-A shaft does without. Both the form fields and the project texts have to be empty.
        for (int i : {26, 32}) {
            EXPECT_EQ(s.feld(i), "") << i;
            EXPECT_FALSE(s.form().Fld(i).Enabled()) << i;
            EXPECT_EQ(s.form().Fld(i).BorderStyle(), 0) << i;
        }
    }
    {
        // The opposite direction: the usual filling chooses type B, so the check has to unlock
        // both fields again and give them back their border.
        Pruefstand s(BlattSchacht);
        // Locked after the filling: the form's own type choice unlocks them too.
        s.fuellen(BlattSchacht, {});
        for (int i : {26, 32}) {
            s.form().Fld(i).setEnabled(false);
            s.form().Fld(i).setBorderStyle(0);
        }
        EingabenPruefen(s.p);
        EXPECT_EQ(s.p.bemessung.PruefungOk, 1);
        EXPECT_EQ(s.p.projekt.SchachtartText, "Schacht Typ B");
        for (int i : {26, 32}) {
            EXPECT_TRUE(s.form().Fld(i).Enabled()) << i;
            EXPECT_EQ(s.form().Fld(i).BorderStyle(), 1) << i;
        }
    }
}

TEST(EingabenPruefen, TheFilterPermeabilityRefusalEmptiesAndFocusesItsField)
{
    // 0,002 lies above the bound of 0,001. Here the refusal also empties the faulty input itself,
    // not just the results, and puts the focus on it so that a new value can be typed at once.
    Pruefstand s(BlattSchacht);
    s.fuellen(BlattSchacht, {{26, "0,002"}});
    EingabenPruefen(s.p);
    EXPECT_EQ(s.p.bemessung.PruefungOk, 0);
    EXPECT_EQ(s.feld(26), "");
    EXPECT_EQ(s.fokusFeld(), 26);
}

TEST(EingabenPruefen, AStepThatFailsIsSkippedAndAFailedTestCountsAsTrue)
{
    // The required test on a field the form lacks cannot be made: the required-field refusal.
    {
        // The second argument lists fields the form is built without. Field 29 is a required one
        // on the basin sheet, so the failing test counts as a missing entry.
        Pruefstand s(BlattBecken, {29});
        s.fuellen(BlattBecken, {});
        EingabenPruefen(s.p);
        EXPECT_EQ(s.d.messageTexts(), std::vector<std::string>{Pflicht});
        EXPECT_EQ(s.p.bemessung.PruefungOk, 0);
    }
    // An fz that is no number gives the note, and the surcharge factor it should have set keeps
    // the value of before, which the swale then tests against 0.
    for (float vorher : {0.0f, 1.2f}) {
        // With "x" the range test on fz fails and counts as true, which brings the note, while the
        // assignment is skipped. The value from before then decides: 0 is refused as fz = 0, and
        // 1.2 passes with PruefungOk 1, although the box holds no usable factor.
        Pruefstand s(BlattMulde);
        s.p.bemessung.ZuschlagFz = vorher;
        s.fuellen(BlattMulde, {}, {{"FaktorFz", "x"}});
        EingabenPruefen(s.p);
        // messageTexts gives the prompts alone, so the expected texts carry no title or style
        // here.
        std::vector<std::string> erwartet = {FzHinweis};
        if (vorher == 0)
            erwartet.push_back("Zuschlagsfaktor fz = 0.");
        EXPECT_EQ(s.d.messageTexts(), erwartet) << vorher;
        EXPECT_EQ(s.p.bemessung.ZuschlagFz, vorher);
        EXPECT_EQ(s.p.bemessung.PruefungOk, vorher == 0 ? 0 : 1);
    }
    // A basin without its option box fails the emptiness test of it.
    {
        // The third argument leaves out controls by name. The missing option box ends in the same
        // refusal as an empty one.
        Pruefstand s(BlattBecken, {}, {"Beckenart"});
        s.fuellen(BlattBecken, {});
        EingabenPruefen(s.p);
        EXPECT_EQ(s.d.messageTexts(), std::vector<std::string>{Pflicht});
    }
}

} // namespace
