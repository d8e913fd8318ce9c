/*
 * Checks ruvo::RegenParameterBerechnen, which turns a site's coordinates into a grid cell and
 * fills u, w, their texts and the form's fields. Each test sets the kind, the coordinates and the
 * interpolation switch in p.regen, calls the function and then looks at what changed and what did
 * not. For that the fixture first fills the state with marker values such as "alt", 9 and 3.
 * PruefungOk carries the result: 1 for a cell with parameters, 2 for a site found only in the
 * national grid, 0 for a site outside both or damaged files.
 */
#include "raster_fixture.h"

#include "common/typen.h"
#include "rain/regenparameter.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace rastertest;
using ruvo::RegenArtGaussKrueger;
using ruvo::RegenArtGeographisch;

// Marks the state before the call. A field that still reads "alt" or a u of 9 was not written,
// while an empty text was cleared on purpose.
struct Dispatcher : Raster
{
    Dispatcher()
    {
        // What was there before the lookup, to see what it changes.
        p.regen.ParameterU.fill(9);
        p.regen.ParameterW.fill(3);
        for (int i = 0; i <= 21; ++i)
            formular().Fld(i).setText("alt");
        p.projekt.GKKoordinatenText = {"gk", "gk"};
        p.projekt.GeoKoordinatenText.fill("geo");
        p.regen.RegenRasterHorizontal = " 1";
        p.regen.RegenRasterVertikal = " 2";
        p.projekt.RaeumlichInterpoliert = "alt";
    }

    // Sets the kind, both coordinates and the switch, then runs the lookup. Interpolation 0 is
    // shown as "nein", 1 as "ja".
    void gaussKrueger(int32_t rechts, int32_t hoch, int16_t interpolation = 0)
    {
        p.regen.RegenArtAktiv = RegenArtGaussKrueger;
        p.regen.GKKoordinaten = {rechts, hoch};
        p.regen.RegenInterpolation = interpolation;
        ruvo::RegenParameterBerechnen(p);
    }
    void geografisch(std::array<int16_t, 6> g, int16_t interpolation = 0)
    {
        p.regen.RegenArtAktiv = RegenArtGeographisch;
        p.regen.GeoKoordinaten = g;
        p.regen.RegenInterpolation = interpolation;
        ruvo::RegenParameterBerechnen(p);
    }
    std::string fld(int i) { return formular().Fld(i).Text(); }
    // Reads the fields in the order of the list, so that one comparison covers several of them.
    std::vector<std::string> felder(std::initializer_list<int> indexe)
    {
        std::vector<std::string> texte;
        for (int i : indexe)
            texte.push_back(fld(i));
        return texte;
    }
};

TEST_F(Dispatcher, ASiteInTheRegionalGridGetsItsCellWithoutAMessage)
{
    // The site lies 647 m west and 381 m north of the centre of cell (11, 20). Fields 12 and 13
    // take the cell, 19 and 20 the distance in kilometres.
    gaussKrueger(4478481, 5333244);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(
        felder({12, 13, 14, 19, 20}),
        (std::vector<std::string>{"11", "20", "nein", "0,647 km westlich", "0,381 km nördlich"}));
    EXPECT_EQ(fld(4), "alt"); // the coordinate fields are the form's business
    EXPECT_EQ(fld(6), "alt");
    for (int k = 0; k < 18; ++k) {
        // Cell 2 of the fixture's numbering belongs to this site. Without interpolation its values
        // are taken over unchanged.
        EXPECT_EQ(p.regen.ParameterU[k], U(2, k)) << k;
        EXPECT_EQ(p.regen.ParameterW[k], W(2, k)) << k;
    }
    EXPECT_EQ(p.regen.KostraUText[0], "20,3");
    EXPECT_EQ(p.regen.KostraUText[17], "37,3");
    EXPECT_EQ(p.regen.KostraWText[0], "2,012");
    EXPECT_EQ(p.regen.KostraWText[8], "2,812");
    // These two texts keep a leading blank, unlike the same numbers in fields 12 and 13.
    EXPECT_EQ(p.regen.RegenRasterHorizontal, " 11");
    EXPECT_EQ(p.regen.RegenRasterVertikal, " 20");
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "nein");
    EXPECT_EQ(p.regen.RegenArt, RegenArtGaussKrueger);
    // The texts of the other coordinate kind go, the typed ones stay.
    EXPECT_EQ(p.projekt.GeoKoordinatenText, (std::array<std::string, 6>{}));
    EXPECT_EQ(p.projekt.GKKoordinatenText[0], "gk");
}

TEST_F(Dispatcher, InterpolationJaMixesTheNeighboursAndSaysSo)
{
    gaussKrueger(4478481, 5333244, 1);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(fld(14), "ja");
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "ja");
    // The site's own cell 2, its offset of 647 and -381 metres and the three neighbours 3, 5 and 6
    // that enter the mixture.
    const Mischung m{2, 647, -381, 3, 5, 6};
    for (int k = 0; k < 18; ++k) {
        // The tolerances follow the size of the values: u lies around 20 and w around 2, so both
        // allow about one part in a million.
        EXPECT_NEAR(p.regen.ParameterU[k], gemischt(m, k, U), 2e-5) << k;
        EXPECT_NEAR(p.regen.ParameterW[k], gemischt(m, k, W), 2e-6) << k;
    }
    // 20,3·0,881797 + 30,3·0,073116 + 50,3·0,041636 + 60,3·0,003452 = 22,4184
    EXPECT_EQ(p.regen.KostraUText[0], "22,418");
}

TEST_F(Dispatcher, TheSameSiteTypedGeographicLandsInTheSameCell)
{
    // Leads to the same cell and the same distances as the Gauss-Krüger pair above, so both kinds
    // of coordinates have to meet before the cell is looked up.
    geografisch({11, 42, 39, 48, 8, 16});
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_EQ(felder({12, 13, 19, 20}),
              (std::vector<std::string>{"11", "20", "0,647 km westlich", "0,381 km nördlich"}));
    EXPECT_EQ(p.regen.RegenArt, RegenArtGeographisch);
    // The mirror image of the Gauss-Krüger case: here the geographic texts stay and the other two
    // are emptied.
    EXPECT_EQ(p.projekt.GKKoordinatenText, (std::array<std::string, 2>{}));
    EXPECT_EQ(p.projekt.GeoKoordinatenText[0], "geo");
}

TEST_F(Dispatcher, ASiteOnlyInTheNationalGridReadsNoParameters)
{
    gaussKrueger(NurBundRechtswert, NurBundHochwert, 1);
    EXPECT_EQ(p.bemessung.PruefungOk, 2);
    EXPECT_EQ(d.messageTexts(), std::vector<std::string>{"Punkt liegt außerhalb von Velmark."});
    EXPECT_EQ(d.messages()[0].title, "Fehler");
    EXPECT_EQ(d.messages()[0].style, 16);
    // The national cell is still shown in 12 and 13, but field 14 is left alone and the distances
    // become two blanks, since no parameters belong to this cell.
    EXPECT_EQ(felder({12, 13, 14, 19, 20}),
              (std::vector<std::string>{"13", "22", "alt", "  ", "  "}));
    EXPECT_EQ(p.regen.ParameterU[6], 9);
    EXPECT_EQ(p.regen.ParameterW[6], 3);
    // The text is written anew even without a lookup, from the unchanged u of 9.
    EXPECT_EQ(p.regen.KostraUText[6], "9");
    EXPECT_EQ(p.regen.RegenRasterHorizontal, " 1");
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "alt");
    EXPECT_EQ(p.regen.RegenArt, RegenArtGaussKrueger);
    EXPECT_EQ(p.projekt.GeoKoordinatenText[0], "");
}

TEST_F(Dispatcher, ASiteOutsideBothGridsEmptiesTheFieldsOfTheOtherKindAndTheCell)
{
    // art decides which coordinate fields survive: kind Gauss-Krüger keeps 4 and 5 and loses 6 to
    // 11, the geographic kind the other way round. The cell and the distances are emptied in both.
    struct Fall
    {
        int16_t art;
        std::vector<std::string> erwartet; // fields 4 to 13, 19, 20
    };
    const std::string a = "alt";
    for (const Fall &f : std::vector<Fall>{
             {RegenArtGaussKrueger, {a, a, "", "", "", "", "", "", "", "", "", ""}},
             {RegenArtGeographisch, {"", "", a, a, a, a, a, a, "", "", "", ""}},
         }) {
        // The case before has emptied some fields, so they are marked again for each case.
        for (int i = 0; i <= 21; ++i)
            formular().Fld(i).setText(a);
        d.clearMessages();
        // Set to 1 so that the 0 expected below must have been written by this call.
        p.bemessung.PruefungOk = 1;
        if (f.art == RegenArtGaussKrueger)
            gaussKrueger(4600000, 5900000); // far north of the little grid
        else
            geografisch({13, 29, 51, 53, 13, 28});
        EXPECT_EQ(p.bemessung.PruefungOk, 0);
        EXPECT_EQ(d.messageTexts(),
                  std::vector<std::string>{"Punkt liegt außerhalb von Deutschland."});
        EXPECT_EQ(felder({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20}), f.erwartet) << f.art;
        EXPECT_EQ(fld(14), a);
        EXPECT_EQ(p.regen.ParameterU[0], 9);
        EXPECT_EQ(p.regen.RegenArt, f.art);
        EXPECT_EQ(p.projekt.GKKoordinatenText[0], "gk"); // the texts stay on this path
    }
}

TEST_F(Dispatcher, WithoutTheGridFilesTheLookupSaysTheDataAreDamaged)
{
    d.services().folders.commonProgramFiles = RUVO_FIXTURES "/gibt-es-nicht";
    // The paths are derived from the folder, so they must be set again after it has changed;
    // otherwise the lookup would still find the files.
    DatenpfadeSetzen(p);
    p.bemessung.PruefungOk = 1;
    gaussKrueger(4478481, 5333244);
    EXPECT_EQ(p.bemessung.PruefungOk, 0);
    // One message only, although no file of the folder can be read. It names the regional centre
    // file.
    EXPECT_EQ(d.messageTexts(),
              std::vector<std::string>{"Die KOSTRA-Daten des Programms sind beschädigt:\r\r" +
                                       p.vorgaben.RasterRegionalMt});
}

TEST_F(Dispatcher, ADamagedGridFileEndsTheLookupWithOneMessageAndNoCell)
{
    using Zeilen = std::vector<std::string>;
    // One kind of damage. Without aendern the file is removed, otherwise its lines are changed.
    // The default coordinates lie in the regional grid; cases for the national files bring their
    // own.
    struct Fall
    {
        const char *wie;
        std::string datei;
        std::function<void(Zeilen &)> aendern; // none: the file is missing
        int32_t rechts = 4478481, hoch = 5333244;
    };
    // Damage in lines the site does not need counts as well: a changed digit in the w line of
    // another cell or a missing last line ends the lookup, so a file is judged as a whole and not
    // only where it is used.
    for (const Fall &f : std::vector<Fall>{
             {"w file missing", "para2010.www", nullptr},
             {"u file missing", "para2010.uuu", nullptr},
             {"corner file missing", "R2010gt.Vmk", nullptr},
             // Far from the site's cell and its neighbours.
             {"w line of another cell", "para2010.www", [](Zeilen &z) { z[3][3] = '7'; }},
             {"u file a line short", "para2010.uuu", [](Zeilen &z) { z.pop_back(); }},
             {"centre line no number", "R2010mt.Vmk", [](Zeilen &z) { z[5][10] = 'x'; }},
             {"national corner file missing", "R2010gt.BRD", nullptr, NurBundRechtswert,
              NurBundHochwert},
             {"national centre line no number", "R2010mt.BRD", [](Zeilen &z) { z[19][17] = '-'; },
              NurBundRechtswert, NurBundHochwert},
         }) {
        // Each case needs the complete grid files, because the one before has removed or changed
        // one of them.
        ohne({});
        if (f.aendern)
            aendern(f.datei, f.aendern);
        else
            std::filesystem::remove(datei(f.datei));
        for (int i = 0; i <= 21; ++i)
            formular().Fld(i).setText("alt");
        d.clearMessages();
        p.bemessung.PruefungOk = 1;
        // Interpolation is switched on so that the neighbours' values are wanted too and a partly
        // mixed result would show.
        gaussKrueger(f.rechts, f.hoch, 1);
        EXPECT_EQ(p.bemessung.PruefungOk, 0) << f.wie;
        ASSERT_EQ(d.messages().size(), 1u) << f.wie;
        // The path in the message must be that of the damaged file, which proves that the fault
        // was found in the right place.
        EXPECT_EQ(d.messages()[0].prompt,
                  "Die KOSTRA-Daten des Programms sind beschädigt:\r\r" + datei(f.datei).string())
            << f.wie;
        EXPECT_EQ(d.messages()[0].title, "Fehler");
        EXPECT_EQ(d.messages()[0].style, 16);
        EXPECT_EQ(felder({12, 13, 19, 20}), (std::vector<std::string>{"", "", "", ""})) << f.wie;
        // Nothing of the cell is taken: u and w, the interpolation, the typed fields stay.
        EXPECT_EQ(felder({4, 6, 14}), (std::vector<std::string>{"alt", "alt", "alt"})) << f.wie;
        EXPECT_EQ(p.regen.ParameterU[6], 9) << f.wie;
        EXPECT_EQ(p.regen.ParameterW[17], 3) << f.wie;
        EXPECT_EQ(p.regen.KostraUText[6], "9") << f.wie;
        EXPECT_EQ(p.regen.RegenRasterHorizontal, " 1") << f.wie;
        EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "alt") << f.wie;
        // Unlike after a successful lookup, the texts of the other coordinate kind are kept.
        EXPECT_EQ(p.projekt.GeoKoordinatenText[0], "geo") << f.wie;
    }
}

TEST_F(Dispatcher, TheSameNumbersWrittenOtherwiseNameTheSameCell)
{
    gaussKrueger(4478481, 5333244, 1);
    // Copies of the result from the untouched files, for comparison with the run on the rewritten
    // ones.
    const auto u = p.regen.ParameterU, w = p.regen.ParameterW;
    ohne({});
    // The site's cell (11, 20) with leading zeros in its centre line, its w line left-aligned.
    aendern("R2010mt.Vmk", [](std::vector<std::string> &z) { z[1].replace(0, 6, "020011"); });
    aendern("para2010.www", [](std::vector<std::string> &z) { z[1].replace(0, 4, "11  "); });
    // Each number takes three characters: "020011" reads as 20 and 11, " 20+12" as 20 and 12.
    // Numbers must therefore be compared by value and not as text.
    aendern("R2010gt.Vmk", [](std::vector<std::string> &z) { z[2].replace(0, 6, " 20+12"); });
    // Marks u again, so that equal values at the end come from the second lookup.
    p.regen.ParameterU.fill(9);
    gaussKrueger(4478481, 5333244, 1);
    EXPECT_EQ(p.bemessung.PruefungOk, 1);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(felder({12, 13}), (std::vector<std::string>{"11", "20"}));
    EXPECT_EQ(p.regen.ParameterU, u);
    EXPECT_EQ(p.regen.ParameterW, w);
}

TEST_F(Dispatcher, AFaultBeforeTheLookupLeavesTheStepResultAndTheTwoBlanks)
{
    p.bemessung.PruefungOk = 2;
    // The number still fits into int32_t but no grid reaches that far. The result of the step
    // before, here 2, stays, and no message appears.
    gaussKrueger(2000000000, 5333244);
    EXPECT_EQ(p.bemessung.PruefungOk, 2);
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(felder({12, 19, 20}), (std::vector<std::string>{"alt", "  ", "  "}));
    EXPECT_EQ(p.regen.KostraUText[0], "9");
}

TEST_F(Dispatcher, OtherKindsOnlyRewriteTheTextsOfUAndW)
{
    // Kinds without coordinates skip the lookup: the result, the fields and the values stay, and
    // only the texts are derived from u and w.
    for (int16_t art : {int16_t{4}, int16_t{5}, int16_t{0}, int16_t{-1}}) {
        p.regen.RegenArtAktiv = art;
        p.regen.ParameterU[0] = 15.6789f;
        p.regen.ParameterU[1] = 12.0f;
        p.regen.ParameterU[2] = 2.0625f; // exactly half way: to the even 2,062
        p.regen.ParameterU[3] = 0.0005f;
        p.regen.ParameterW[0] = -3.5f;
        p.bemessung.PruefungOk = 7;
        ruvo::RegenParameterBerechnen(p);
        // Rounding to three decimals touches the text only: u keeps 15.6789 while its text reads
        // "15,679". Trailing zeros go, so 12.0 becomes "12".
        EXPECT_EQ(p.regen.ParameterU[0], 15.6789f);
        EXPECT_EQ(p.regen.KostraUText[0], "15,679") << art;
        EXPECT_EQ(p.regen.KostraUText[1], "12");
        EXPECT_EQ(p.regen.KostraUText[2], "2,062");
        EXPECT_EQ(p.regen.KostraUText[3], "0");
        EXPECT_EQ(p.regen.KostraWText[0], "-3,5");
        EXPECT_EQ(p.bemessung.PruefungOk, 7);
        EXPECT_EQ(p.blatt.AktFeld, 0);
        EXPECT_EQ(fld(12), "alt");
    }
}

} // namespace
