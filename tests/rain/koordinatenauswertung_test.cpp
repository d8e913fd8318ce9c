/*
 * Checks how coordinates typed as text into the project form become numbers, a grid cell and the
 * result fields. A test picks the kind of coordinates with art(), fills consecutive fields with
 * tippen(), presses a choice with knopf() and then calls KoordinatenAuswerten directly. The
 * outcome is read from the program's data and from form fields 12, 13, 19 and 20. PruefungOk ends
 * as 1 for a regional cell, 2 for a site found only in the national grid and 0 for a refused one.
 * GoogleTest builds a new fixture for each test, so state carries over only between the passes of
 * a loop.
 */
#include "raster_fixture.h"

#include "frame/stellvertreter.h"

#include "common/typen.h"
#include "rain/koordinatenauswertung.h"

#include <string>
#include <vector>

namespace {

using namespace rastertest;
using ruvo::RegenArtGaussKrueger;
using ruvo::RegenArtGeographisch;

// The lookup alone: on the program's project form a button set here would run it as well.
struct Auswertung : Raster
{
    // Raster's constructor has already run FormulareAnmelden when this body starts, so this
    // registration comes second.
    Auswertung() { stellvertreter::ProjektformularAnmelden(d.desktop()); }

    void art(int16_t a)
    {
        p.regen.RegenArt = a;
        p.regen.RegenArtAktiv = a;
    }
    void tippen(int erstesFeld, std::vector<std::string> texte)
    {
        for (std::size_t i = 0; i < texte.size(); ++i)
            formular().Fld(erstesFeld + static_cast<int>(i)).setText(texte[i]);
    }
    void knopf(int i) { formular().Knopf(i).setValue(true); }
    // Fields 12 and 13 hold the column and row of the cell, 19 and 20 the east-west and
    // north-south distance to its centre; the expected lists below keep this order.
    std::vector<std::string> zelleUndMitte()
    {
        std::vector<std::string> t;
        for (int i : {12, 13, 19, 20})
            t.push_back(formular().Fld(i).Text());
        return t;
    }
};

TEST_F(Auswertung, CompleteGaussKruegerCoordinatesAndAChoiceShowTheCell)
{
    art(RegenArtGaussKrueger);
    tippen(4, {"4478481", "5333244"});
    knopf(0);
    // A value neither button stands for, so the 1 expected below must have been written by the
    // call.
    p.regen.RegenInterpolation = -1;
    ruvo::KoordinatenAuswerten(p);
    EXPECT_EQ(p.regen.RegenInterpolation, 1);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(p.projekt.GKKoordinatenText, (std::array<std::string, 2>{"4478481", "5333244"}));
    EXPECT_EQ(p.regen.GKKoordinaten, (std::array<int32_t, 2>{4478481, 5333244}));
    // The site converts to 3960647/5334619 and the centre of cell (11, 20) is 3960000/5335000. The
    // texts point from the site to the centre, so 647 m becomes west and 381 m north.
    EXPECT_EQ(zelleUndMitte(),
              (std::vector<std::string>{"11", "20", "0,647 km westlich", "0,381 km nördlich"}));
    EXPECT_EQ(formular().Fld(14).Text(), "ja");
}

TEST_F(Auswertung, GeographicFieldsAreTakenAsWholeNumbers)
{
    art(RegenArtGeographisch);
    // The minutes "08" must read as decimal 8; the leading zero has no meaning.
    tippen(6, {"11", "42", "39", "48", "08", "16"});
    knopf(1);
    ruvo::KoordinatenAuswerten(p);
    EXPECT_EQ(p.regen.RegenInterpolation, 0);
    EXPECT_EQ(p.regen.GeoKoordinaten, (std::array<int16_t, 6>{11, 42, 39, 48, 8, 16}));
    EXPECT_EQ(zelleUndMitte()[0], "11");
}

TEST_F(Auswertung, AFractionOfTheRechtswertRoundsHalfToEven)
{
    struct Fall
    {
        std::string text;
        int32_t zahl;
    };
    art(RegenArtGaussKrueger);
    knopf(1);
    // The two ties tell half-to-even from rounding up: 4478481,5 goes up to the even 4478482,
    // while 4478482,5 goes down to the same number. The other two rows show ordinary rounding on
    // either side of the half.
    for (const Fall &f : std::vector<Fall>{{"4478481,5", 4478482},
                                           {"4478482,5", 4478482},
                                           {"4478481,4", 4478481},
                                           {"4478481,6", 4478482}}) {
        tippen(4, {f.text, "5333244"});
        ruvo::KoordinatenAuswerten(p);
        EXPECT_EQ(p.regen.GKKoordinaten[0], f.zahl) << f.text;
    }
}

TEST_F(Auswertung, ATextThatIsNoNumberLeavesThePreviousNumberAndTheLookupRuns)
{
    art(RegenArtGaussKrueger);
    knopf(1);
    // The stored number is already that of a site inside the grid, so the lookup can succeed
    // although "abc" yields nothing. Text and number then disagree: the text is taken over as
    // typed, the number stays.
    p.regen.GKKoordinaten = {4478481, 5333244};
    tippen(4, {"abc", "5333244"});
    ruvo::KoordinatenAuswerten(p);
    EXPECT_EQ(p.projekt.GKKoordinatenText[0], "abc");
    EXPECT_EQ(p.regen.GKKoordinaten[0], 4478481);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
}

// When no lookup runs, the earlier result decides what stays visible. After 1 or 2 the cell
// numbers in fields 12 and 13 remain; after 0 they are emptied. The centre texts go in each of the
// three cases.
TEST_F(Auswertung, AnEmptyFieldOrNoChoiceRunsNoLookup)
{
    struct Fall
    {
        const char *wie;
        int16_t art;
        std::vector<std::string> geo;
        int knopf;
        int16_t vorher; // step result before
        std::vector<std::string> erwartet;
    };
    const std::string a = "alt";
    for (const Fall &f : std::vector<Fall>{
             {"one geographic field empty",
              RegenArtGeographisch,
              {"11", "42", "", "48", "8", "16"},
              1,
              1,
              {a, a, "", ""}},
             {"the same after a miss",
              RegenArtGeographisch,
              {"11", "42", "39", "48", "8", ""},
              1,
              0,
              {"", "", "", ""}},
             {"no choice",
              RegenArtGeographisch,
              {"11", "42", "39", "48", "8", "16"},
              -1,
              2,
              {a, a, "", ""}},
         }) {
        art(f.art);
        tippen(6, f.geo);
        tippen(12, {a, a});
        tippen(19, {a, a});
        // knopf() only ever sets a button, so both are released here; otherwise the choice of an
        // earlier case would still count in the "no choice" case.
        formular().Knopf(0).setValue(false);
        formular().Knopf(1).setValue(false);
        if (f.knopf >= 0)
            knopf(f.knopf);
        p.regen.RegenInterpolation = -1;
        p.bemessung.PruefungOk = f.vorher;
        p.projekt.GeoKoordinatenText.fill("");
        ruvo::KoordinatenAuswerten(p);
        EXPECT_EQ(zelleUndMitte(), f.erwartet) << f.wie;
        // An unchanged step result, together with the empty message list, shows that no search
        // took place.
        EXPECT_EQ(p.bemessung.PruefungOk, f.vorher) << f.wie;
        EXPECT_TRUE(d.messages().empty()) << f.wie;
        EXPECT_EQ(formular().Fld(14).Text(), "") << f.wie;
    }
}

TEST_F(Auswertung, ASiteOnlyInTheNationalGridShowsItsNumbersButNoCentreTexts)
{
    art(RegenArtGaussKrueger);
    tippen(4, {std::to_string(NurBundRechtswert), std::to_string(NurBundHochwert)});
    knopf(0);
    ruvo::KoordinatenAuswerten(p);
    // Cell (13, 22) exists only in the national grid, so its numbers are shown along with the
    // message, but the distances to a centre stay empty.
    EXPECT_EQ(p.bemessung.PruefungOk, 2);
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Punkt liegt außerhalb von Velmark."});
    EXPECT_EQ(zelleUndMitte(), (std::vector<std::string>{"13", "22", "", ""}));
}

TEST_F(Auswertung, ADamagedGridFileEmptiesTheCellFieldsAfterItsMessage)
{
    // ohne() has to come first: it creates the copy and points the data paths at it, and datei()
    // below names a path inside that copy.
    ohne({"para2010.www"});
    art(RegenArtGaussKrueger);
    tippen(4, {"4478481", "5333244"});
    // Old cell numbers are put in so that the empty fields at the end prove a clearing and not
    // just an untouched form.
    tippen(12, {"11", "20"});
    knopf(0);
    ruvo::KoordinatenAuswerten(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(d.messageTexts(),
              std::vector<std::string>{"Die KOSTRA-Daten des Programms sind beschädigt:\r\r" +
                                       datei("para2010.www").string()});
    EXPECT_EQ(zelleUndMitte(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(Auswertung, ASiteOutsideBothGridsEmptiesTheCellFields)
{
    art(RegenArtGaussKrueger);
    tippen(4, {"4600000", "5900000"});
    knopf(0);
    ruvo::KoordinatenAuswerten(p);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Punkt liegt außerhalb von Deutschland."});
    EXPECT_EQ(zelleUndMitte(), (std::vector<std::string>{"", "", "", ""}));
    // Only the result fields are cleared; the typed Rechtswert stays in the form.
    EXPECT_EQ(formular().Fld(4).Text(), "4600000");
}

} // namespace
