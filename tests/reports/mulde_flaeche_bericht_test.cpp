/*
 * Holds the report for the swale and the surface form to its exact page: positions, bold type,
 * wording and print order. Two tables spell out a full page each; the tests open a sheet, write
 * its fields, print, and compare what the recording printer kept, either the whole page or the
 * texts of one line. The sheet has to be opened first, as fields are written to the form that is
 * current. Further tests cover empty results, names too long for their room and what one report
 * leaves behind for the next.
 */
#include "bericht_fixture.h"

#include "common/typen.h"
#include "platform/utf8.h"

using namespace berichttest;

namespace {

// The pages of a filled swale form and a filled surface form, text by text in the order
// printed. Values end at their edge by 97.75 twips a character.
const std::vector<Zeile> MuldenSeite = {
    {700, 1150, true, "Ruvo - Programm des Morvat"},
    {700, 8625, true, "Version 01/2018"},
    {1450, 1150, true, "Muldenversickerung"},
    {1750, 1150, false, "Projekt :Neubau Lindenweg"},
    {1750, 8625, false, "Datum : "},
    {1750, 9430, false, "21.12.2026"},
    {2000, 1150, false, "Bemerkung :Variante 1"},
    {2650, 1150, true, "Bemessungsgrundlagen"},
    {2950, 1150, false, "Angeschlossene undurchlässige Fläche"},
    {2950, 4715, false, "nach Flächenermittlung"},
    {3020, 7855, false, "u"},
    {2950, 7705, false, "A"},
    {2950, 8855, false, ":"},
    {2950, 9217.825, false, "1200"},
    {2950, 9775, false, "m²"},
    {3200, 1150, false, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand"},
    {3270, 7855, false, "GW"},
    {3200, 7705, false, "h"},
    {3200, 8855, false, ":"},
    {3200, 9315.575, false, "3,5"},
    {3200, 9775, false, "m"},
    {3450, 1150, false, "mittlere Versickerungsfläche"},
    {3520, 7855, false, "S"},
    {3450, 7705, false, "A"},
    {3450, 8855, false, ":"},
    {3450, 9315.575, false, "180"},
    {3450, 9775, false, "m²"},
    {3700, 1150, false, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes"},
    {3770, 7855, false, "f"},
    {3700, 7705, false, "k"},
    {3700, 8855, false, ":"},
    {3700, 9120.075, false, "1E-05"},
    {3700, 9775, false, "m/s"},
    {3950, 1150, false, "Maximal zulässige Entleerungszeit für n = 1"},
    {4020, 7805, false, "E,max"},
    {3950, 7705, false, "t"},
    {3950, 8855, false, ":"},
    {3950, 9413.325, false, "24"},
    {3950, 9775, false, "h"},
    {4200, 1150, false, "Zuschlagsfaktor gemäß DWA-A 117"},
    {4270, 7805, false, "Z"},
    {4200, 7705, false, "f"},
    {4200, 8855, false, ":"},
    {4200, 9217.825, false, "1,20"},
    {4200, 9775, false, "-"},
    {4850, 1150, true, "Starkregen"},
    {4850, 2300, false, "nach:"},
    {4850, 2875, false, "Gauß-Krüger Koord."},
    {5150, 1150, false, "DWD Station : "},
    {5150, 3956, false, "KOSTRA-DWD-2010R"},
    {5150, 6785, false, "Räumlich interpoliert ? "},
    {5150, 9183.325, false, "ja"},
    {5400, 1150, false, "Gauß-Krüger Koord. Rechtswert : "},
    {5400, 4784.575, false, "3512345"},
    {5400, 5635, false, "m"},
    {5400, 6785, false, "Hochwert : "},
    {5400, 8349.575, false, "5612345"},
    {5400, 9200, false, "m"},
    {5650, 1150, false, "Geogr. Koord. östl. Länge : "},
    {5650, 4404.5, false, "9"},
    {5650, 4600, false, "°"},
    {5650, 4881.75, false, "27"},
    {5650, 5175, false, "'"},
    {5650, 5554.5, false, "5"},
    {5650, 5750, false, "''"},
    {5650, 6785, false, "nördl. Breite : "},
    {5650, 8101.75, false, "51"},
    {5650, 8395, false, "°"},
    {5650, 8676.75, false, "18"},
    {5650, 8970, false, "'"},
    {5650, 9251.75, false, "36"},
    {5650, 9545, false, "''"},
    {5900, 1150, false, "Rasterfeldnr. KOSTRA-DWD-2010R   horizontal"},
    {5900, 5503.325, false, "59"},
    {5900, 6785, false, "vertikal"},
    {5900, 7573.325, false, "73"},
    {6150, 1150, false, "Rasterfeldmittelpunkt liegt : "},
    {6150, 4600, false, "1,25 km östlich"},
    {6150, 6785, false, "0,5 km südlich"},
    {6400, 1150, false, "Überschreitungshäufigkeit"},
    {6400, 7705, false, "n"},
    {6400, 8855, false, ":"},
    {6400, 9315.575, false, "0,2"},
    {6400, 9775, false, "1/a"},
    {7100, 1150, true, "Berechnungsergebnisse"},
    {7400, 1150, false, "Muldenvolumen"},
    {7470, 7855, false, "M"},
    {7400, 7705, false, "V"},
    {7400, 8855, false, ":"},
    {7400, 9217.825, false, "39,9"},
    {7400, 9775, false, "m³"},
    {7650, 1150, false, "Einstauhöhe"},
    {7650, 7705, false, "z"},
    {7650, 8855, false, ":"},
    {7650, 9217.825, false, "0,27"},
    {7650, 9775, false, "m"},
    {7900, 1150, false, "Entleerungszeit für n = 1"},
    {7970, 7805, false, "E"},
    {7900, 7705, false, "t"},
    {7900, 8855, false, ":"},
    {7900, 9315.575, false, "7,7"},
    {7900, 9775, false, "h"},
    {8150, 1150, false, "Flächenbelastung"},
    {8220, 7855, false, "u    S"},
    {8150, 7705, false, "A   /A"},
    {8150, 8855, false, ":"},
    {8150, 9315.575, false, "6,7"},
    {8150, 9775, false, "-"},
    {8400, 1150, false, "Zufluss"},
    {8470, 7855, false, "zu"},
    {8400, 7705, false, "Q"},
    {8400, 8855, false, ":"},
    {8400, 9315.575, false, "3,4"},
    {8400, 9775, false, "l/s"},
    {8650, 1150, false, "spezifische Versickerungsrate"},
    {8720, 7855, false, "S"},
    {8650, 7705, false, "q"},
    {8650, 8855, false, ":"},
    {8650, 9315.575, false, "7,5"},
    {8650, 9775, false, "l/(s·ha)"},
    {8900, 1150, false, "maßgebende Regenspende"},
    {8970, 7855, false, "D,n"},
    {8900, 7705, false, "r"},
    {8900, 8855, false, ":"},
    {8900, 9217.825, false, "29,5"},
    {8900, 9775, false, "l/(s·ha)"},
    {9150, 1150, false, "maßgebende Regendauer"},
    {9150, 7705, false, "D"},
    {9150, 8855, false, ":"},
    {9150, 9315.575, false, "210"},
    {9150, 9775, false, "min"},
    {9800, 1150, true, "Warnungen und Hinweise"},
    {10100, 1150, false, "Die Mulde ist tiefer als 0,3 m."},
};

// The surface form sets its colon, values and units 575 twips further left than the swale form:
// "1200" starts at 9033.825 - 4 · 97.75 = 8642.825, where the swale page has 9608.825 - 391 =
// 9217.825. It has three rows fewer under "Bemessungsgrundlagen", so "Starkregen" moves up by 3 ·
// 250, from 4850 to 4100. The rain duration row at 5900 is its own.
const std::vector<Zeile> FlaechenSeite = {
    {700, 1150, true, "Ruvo - Programm des Morvat"},
    {700, 8625, true, "Version 01/2018"},
    {1450, 1150, true, "Flächenversickerung"},
    {1750, 1150, false, "Projekt :Neubau Lindenweg"},
    {1750, 8625, false, "Datum : "},
    {1750, 9430, false, "21.12.2026"},
    {2000, 1150, false, "Bemerkung :Variante 1"},
    {2650, 1150, true, "Bemessungsgrundlagen"},
    {2950, 1150, false, "Angeschlossene undurchlässige Fläche"},
    {2950, 4715, false, "ohne genaue Flächenermittlung"},
    {3020, 7855, false, "u"},
    {2950, 7705, false, "A"},
    {2950, 8280, false, ":"},
    {2950, 8642.825, false, "1200"},
    {2950, 9200, false, "m²"},
    {3200, 1150, false, "Abstand Geländeoberkante zum maßgebenden Grundwasserstand"},
    {3270, 7855, false, "GW"},
    {3200, 7705, false, "h"},
    {3200, 8280, false, ":"},
    {3200, 8740.575, false, "3,5"},
    {3200, 9200, false, "m"},
    {3450, 1150, false, "Durchlässigkeitsbeiwert der gesättigten Zone des Untergrundes"},
    {3520, 7855, false, "f"},
    {3450, 7705, false, "k"},
    {3450, 8280, false, ":"},
    {3450, 8545.075, false, "1E-05"},
    {3450, 9200, false, "m/s"},
    {4100, 1150, true, "Starkregen"},
    {4100, 2300, false, "nach:"},
    {4100, 2875, false, "Gauß-Krüger Koord."},
    {4400, 1150, false, "DWD Station : "},
    {4400, 3956, false, "KOSTRA-DWD-2010R"},
    {4400, 6785, false, "Räumlich interpoliert ? "},
    {4400, 9183.325, false, "ja"},
    {4650, 1150, false, "Gauß-Krüger Koord. Rechtswert : "},
    {4650, 4784.575, false, "3512345"},
    {4650, 5635, false, "m"},
    {4650, 6785, false, "Hochwert : "},
    {4650, 8349.575, false, "5612345"},
    {4650, 9200, false, "m"},
    {4900, 1150, false, "Geogr. Koord. östl. Länge : "},
    {4900, 4404.5, false, "9"},
    {4900, 4600, false, "°"},
    {4900, 4881.75, false, "27"},
    {4900, 5175, false, "'"},
    {4900, 5554.5, false, "5"},
    {4900, 5750, false, "''"},
    {4900, 6785, false, "nördl. Breite : "},
    {4900, 8101.75, false, "51"},
    {4900, 8395, false, "°"},
    {4900, 8676.75, false, "18"},
    {4900, 8970, false, "'"},
    {4900, 9251.75, false, "36"},
    {4900, 9545, false, "''"},
    {5150, 1150, false, "Rasterfeldnr. KOSTRA-DWD-2010R   horizontal"},
    {5150, 5503.325, false, "59"},
    {5150, 6785, false, "vertikal"},
    {5150, 7573.325, false, "73"},
    {5400, 1150, false, "Rasterfeldmittelpunkt liegt : "},
    {5400, 4600, false, "1,25 km östlich"},
    {5400, 6785, false, "0,5 km südlich"},
    {5650, 1150, false, "Überschreitungshäufigkeit"},
    {5650, 7705, false, "n"},
    {5650, 8280, false, ":"},
    {5650, 8740.575, false, "0,2"},
    {5650, 9200, false, "1/a"},
    {5900, 1150, false, "Dauer des Bemessungsregens "},
    {5900, 7705, false, "D"},
    {5900, 8280, false, ":"},
    {5900, 8838.325, false, "10"},
    {5900, 9200, false, "min"},
    {6550, 1150, true, "Berechnungsergebnisse"},
    {6850, 1150, false, "Versickerungsfläche"},
    {6920, 7855, false, "S"},
    {6850, 7705, false, "A"},
    {6850, 8280, false, ":"},
    {6850, 8838.325, false, "58"},
    {6850, 9200, false, "m²"},
    {7100, 1150, false, "Zufluss"},
    {7170, 7855, false, "zu"},
    {7100, 7705, false, "Q"},
    {7100, 8280, false, ":"},
    {7100, 8642.825, false, "36,2"},
    {7100, 9200, false, "l/s"},
    {7350, 1150, false, "spezifische Versickerungsrate"},
    {7420, 7855, false, "S"},
    {7350, 7705, false, "q"},
    {7350, 8280, false, ":"},
    {7350, 8545.075, false, "301,7"},
    {7350, 9200, false, "l/(s·ha)"},
    {7600, 1150, false, "maßgebende Regenspende"},
    {7670, 7855, false, "D,n"},
    {7600, 7705, false, "r"},
    {7600, 8280, false, ":"},
    {7600, 8545.075, false, "301,7"},
    {7600, 9200, false, "l/(s·ha)"},
    {8250, 1150, true, "Warnungen und Hinweise"},
    {8550, 1150, false, "Keine vorhanden."},
};

using MuldenBericht = BerichtTest;
using FlaechenBericht = BerichtTest;

TEST_F(MuldenBericht, PrintsTheFilledFormLineByLine)
{
    blatt(ruvo::BlattMulde);
    ortFuellen();
    fuellen({{16, "24"}, {17, "180"}, {18, "nach Flächenermittlung"}});
    // A field's number does not give its place on the page: field 29 is printed at 8150, between
    // field 21 at 7900 and field 22 at 8400. The values differ from one another so that two
    // swapped fields show up in the comparison.
    fuellen({{19, "39,9"},
             {20, "0,27"},
             {21, "7,7"},
             {22, "3,4"},
             {23, "7,5"},
             {24, "29,5"},
             {25, "210"},
             {29, "6,7"}});
    // Slot 4 is the one active warning, yet it is printed on the first warning line, 300 twips
    // below the heading at 9800: gaps from inactive slots do not show. It is set after the fields
    // because an input change takes the warnings off the page.
    warnen(4, "Die Mulde ist tiefer als 0,3 m.");

    EXPECT_EQ(drucken(), MuldenSeite);
    // DruckZeileY stays at the heading "Warnungen und Hinweise", 9800, and does not follow the
    // warning line below it at 10100.
    EXPECT_EQ(p.bericht.DruckZeileY, 9800);
    // No input of this test sets the factor: "1,20" is the text the form's FaktorFz box already
    // holds on opening, kept by the report as well as printed at 4200.
    EXPECT_EQ(p.bericht.DruckFaktorFz, "1,20");
    EXPECT_EQ(p.bericht.LinkerRand, 1150);
    EXPECT_EQ(druck.defaultPrinter, "Standarddrucker");
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(FlaechenBericht, PrintsTheFilledFormLineByLine)
{
    blatt(ruvo::BlattFlaeche);
    ortFuellen();
    // Field numbers above the shared site fields belong to the form: 16 is the rain duration here
    // but the emptying time on the swale, and 18 is a result here but a remark there. Values can't
    // be carried over from the swale test by number.
    fuellen({{16, "10"}, {17, "ohne genaue Flächenermittlung"}});
    fuellen({{18, "58"}, {19, "36,2"}, {20, "301,7"}, {21, "301,7"}});

    EXPECT_EQ(drucken(), FlaechenSeite);
    EXPECT_EQ(p.bericht.DruckZeileY, 8250);
}

// With the result fields empty the report still prints their lines, just without the value, so the
// rows below keep their places. The fixture's page view drops empty texts, which is why a missing
// value shows as a shorter line here and not as an empty entry.
TEST_F(MuldenBericht, BeforeTheCalculationTheResultLinesKeepLabelSymbolAndUnit)
{
    blatt(ruvo::BlattMulde);
    ortFuellen();
    auto seite = drucken();

    // Five texts remain of the six a filled line has; the subscript M comes with them because the
    // line filter also takes texts 70 twips lower.
    const std::vector<Zeile> volumen = {{7400, 1150, false, "Muldenvolumen"},
                                        {7470, 7855, false, "M"},
                                        {7400, 7705, false, "V"},
                                        {7400, 8855, false, ":"},
                                        {7400, 9775, false, "m³"}};
    EXPECT_EQ(bei(seite, 7400), volumen);
    EXPECT_EQ(bei(seite, 9150).size(), 4u); // label, symbol, colon, unit
    EXPECT_EQ(p.bericht.DruckZeileY, 9800);
    const Zeile *keine = finde(seite, "Keine vorhanden.");
    ASSERT_TRUE(keine);
    // 9150 + 950 = 10100, the y at which the filled page has its first warning.
    EXPECT_EQ(keine->y, 9150 + 950);
}

// Texts go to paper as the fields and project data hold them, apart from names too long for their
// room, which are cut. Right-aligned texts differ in their start position by their length.
TEST_F(MuldenBericht, PrintsTheTextsAsTheyStand)
{
    blatt(ruvo::BlattMulde);
    p.projekt.Projektname.clear();
    p.aktuell().combo("FaktorFz").setText("1,1");
    // A name of 57 characters would start left of the page: it is cut (cases below).
    const std::string station(57, 'x');
    // 57 is the first length whose right-aligned start would be negative: 5520 - 57 · 97.75 =
    // -51.75, while 56 characters would still start at 46. Field 19 is the one result filled,
    // which is enough for the long-value check.
    fuellen({{3, station}, {6, "9"}, {9, "51"}, {19, "1234567,8"}});
    auto seite = drucken();

    // An empty project name leaves the bare label, and the date keeps its place.
    EXPECT_EQ(bei(seite, 1750), (std::vector<Zeile>{{1750, 1150, false, "Projekt :"},
                                                    {1750, 8625, false, "Datum : "},
                                                    {1750, 9430, false, "21.12.2026"}}));
    // 29 letters and the ellipsis make 30 characters, so the cut name starts at 5520 - 2932.5 =
    // 2587.5. The lookup is asserted first because the next check reads through the pointer.
    ASSERT_TRUE(finde(seite, std::string(29, 'x') + "…"));
    EXPECT_NEAR(finde(seite, std::string(29, 'x') + "…")->x, 5520 - 97.75 * 30, 0.01);
    // One-digit and two-digit degrees end at the same edge.
    EXPECT_NEAR(finde(seite, "9")->x, 4600 - 97.75 * 2, 0.01);
    EXPECT_NEAR(finde(seite, "51")->x, 8395 - 97.75 * 3, 0.01);
    // A long value reaches into the symbol column, in full.
    EXPECT_NEAR(finde(seite, "1234567,8")->x, 9608.825 - 97.75 * 9, 0.01);
    EXPECT_NEAR(finde(seite, "1,1")->x, 9315.575, 0.01);
}

// The station or rain file is printed without its folder, right-aligned by its characters as
// before, but never over "DWD Station : " nor into "Räumlich interpoliert ? ": a longer name
// is cut with "…". The recording printer measures 100 twips a character, so the label ends at
// 1150 + 14 · 100 and the room ends a blank before 5.9 U = 6785.
TEST_F(MuldenBericht, AStationNameStaysBetweenItsLabels)
{
    // The longest name that is printed whole: it starts at 5520 - 30 · 97.75 = 2587.5, right of
    // the label's end at 2550. One more character would start at 2489.75 and run into the label,
    // so 31 characters are cut to 29 and "…".
    const std::string dreissig = "Regenreihe_Station_Hamburg.str"; // 30 characters
    const std::string lang = "Regenreihe_Station_Hamburg_Fuhlsbuettel_1951_2010_Dauerstufen.str";
    struct
    {
        std::string feld, gedruckt;
    } const faelle[] = {
        {"KOSTRA-DWD-2010R", "KOSTRA-DWD-2010R"},
        {"/home/nutzer/Regen/dornalt_b.str", "dornalt_b.str"},
        {"C:\\Regen\\dornalt_b.str", "dornalt_b.str"},
        {dreissig, dreissig},
        {dreissig + "x", dreissig.substr(0, 29) + "…"},
        {"/home/nutzer/" + lang, lang.substr(0, 29) + "…"},
    };
    blatt(ruvo::BlattMulde);
    for (const auto &f : faelle) {
        fuellen({{3, f.feld}});
        auto zeile = bei(drucken(), 5150);
        // Guards the indexing below: label, name and the next label have to be there, in this
        // order.
        ASSERT_GE(zeile.size(), 3u) << f.feld;
        EXPECT_EQ(zeile[0], (Zeile{5150, 1150, false, "DWD Station : "}));
        const Zeile &name = zeile[1];
        EXPECT_EQ(name.text, f.gedruckt);
        // Counted in characters and not bytes, as "…" is one character but three bytes in UTF-8;
        // size() would shift the expected start by 2 · 97.75 = 195.5 twips.
        const double n = static_cast<double>(platform::utf8::length(name.text));
        EXPECT_NEAR(name.x, 5520 - 97.75 * n, 0.01) << name.text;
        EXPECT_GE(name.x, 1150 + 1400) << name.text;
        EXPECT_LE(name.x + 100 * n, 6785 - 100) << name.text;
        EXPECT_EQ(zeile[2].text, "Räumlich interpoliert ? ");
    }
}

// The project name ends a blank's width before "Datum : ", measured by the printer as the
// station is; a longer one is cut with "…". The printer here measures a capital 140 twips, as a
// face's capitals are wider than its other letters (100): "Projekt :" ends at 1150 + 940 and the
// room at 8625 - 100, which holds 45 capitals.
TEST_F(MuldenBericht, TheProjectNameEndsBeforeTheDate)
{
    druck.device("Standarddrucker").capitalWidth = 14;
    // 50 small letters take 5000 of the 6435 twips between 2090 and 8525 and pass uncut, while 50
    // capitals would take 7000. The cut goes by width, not by the number of characters.
    const std::string kleine(50, 'a');
    struct
    {
        // 45 capitals take 6300 twips and 46 take 6440, just over the 6435 available. After a cut,
        // 45 capitals and "…" come to 6400. The name ending in "Ä" has 50 characters in 51 bytes,
        // so a multi-byte letter goes through the cut as well.
        std::string name, gedruckt;
    } const faelle[] = {
        {"", ""},
        {"Neubau Lindenweg", "Neubau Lindenweg"},
        {kleine, kleine},
        {std::string(45, 'A'), std::string(45, 'A')},
        {std::string(46, 'A'), std::string(45, 'A') + "…"},
        {std::string(50, 'A'), std::string(45, 'A') + "…"},
        {std::string(49, 'A') + "Ä", std::string(45, 'A') + "…"},
    };
    blatt(ruvo::BlattMulde);
    for (const auto &f : faelle) {
        p.projekt.Projektname = f.name;
        d.choosePrinter("Standarddrucker");
        d.menu(p.aktuell().menu("TastenD1", 1));
        const auto seite = sichtbar(druck.device("Standarddrucker").pages.back());
        EXPECT_EQ(bei(seite, 1750),
                  (std::vector<Zeile>{{1750, 1150, false, "Projekt :" + f.gedruckt},
                                      {1750, 8625, false, "Datum : "},
                                      {1750, 9430, false, "21.12.2026"}}))
            << f.name;
    }
}

// The surface form has no surcharge factor on its page, so its report must neither print nor
// overwrite the one kept from the swale report. Both reports run on the same program object and
// share p.bericht.
TEST_F(FlaechenBericht, LeavesTheSurchargeFactorOfTheLastReport)
{
    blatt(ruvo::BlattMulde);
    p.aktuell().combo("FaktorFz").setText("1,15");
    drucken();
    // Planted after the swale print, so that a change to it can only come from the surface sheet
    // or its report.
    p.bericht.DruckWerte[40] = "alt";

    blatt(ruvo::BlattFlaeche);
    auto seite = drucken();

    EXPECT_EQ(p.bericht.DruckFaktorFz, "1,15");
    EXPECT_FALSE(finde(seite, "1,15"));
    // An element the surface form does not copy keeps its text.
    EXPECT_EQ(p.bericht.DruckWerte[40], "alt");
}

} // namespace
