/*
 * Compares printed pages of rain data, text by text, with a page built in the test. Seite collects
 * the expected texts and their places in printing order, and Vergleichen checks them by index, so
 * an extra, missing or swapped text is noticed as well as a shifted one. The Regendruck tests
 * print on the recording printer of the driver, from the statistics window or the rain entry form.
 * The Druckausfall tests use a print service of their own that can fail in mid-page, to check what
 * is left waiting and which default printer is set afterwards.
 */
#include "statistik_fixture.h"

#include "support/driver.h"
#include "support/headless.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"
#include "rain/regendruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Left margin and column width in one: head k of a table stands at U * (k + 1), the first at 1150
// and the second at 2300.
constexpr float U = 1150;
// One text line of 9 points on the recording printer.
constexpr float Zeilenhoehe = 9 * 20 * 1.15f;

// A rule of 105 characters, which take 210 bytes in UTF-8, so size() does not give its length on
// the page.
const std::string Linie = [] {
    std::string linie;
    for (int k = 0; k < 105; ++k)
        linie += "\u00AF";
    return linie;
}();

// Compared as they stand, leading blanks included. Their order is that of the indices 0 to 17 in
// the parameter arrays and the form cells.
const char *const Dauern[18] = {"    5'", "  10'", "  15'", "  20'", "  30'", "  45'",
                                "  60'",  "  90'", "  2h",  "  3h",  "  4h",  "  6h",
                                "  9h",   " 12h",  " 18h",  " 24h",  " 48h",  " 72h"};

struct Text
{
    float x, y;
    std::string text;
};

// The page as the layout prescribes it: a text at a place of its own, or on the next line.
struct Seite
{
    void bei(float x, float y, const std::string &text)
    {
        // Sets the line and leaves the rest to zeile, so a following zeile stands one line lower:
        // after bei(U, 1200, ...) it is at 1407.
        y_ = y;
        zeile(x, text);
    }
    void zeile(float x, const std::string &text)
    {
        texte.push_back({x, y_, text});
        // 9 points are 180 twips, and times 1.15 that makes 207 per line.
        y_ += Zeilenhoehe;
    }
    // 97,75 twips per character to the left of where the text is to end.
    void rechts(float ende, const std::string &text)
    {
        // Counts characters and not bytes, so an umlaut does not shift the start. "4,125" ending
        // at 3680 starts at 3680 - 488,75 = 3191,25; an empty text stands at ende itself and still
        // takes its line.
        zeile(ende - 97.75f * static_cast<float>(platform::utf8::length(text)), text);
    }
    // Moves without printing, to return to the top of a table for its next column.
    void y(float wert) { y_ = wert; }

    std::vector<Text> texte;

private:
    float y_ = 0;
};

void Vergleichen(const std::vector<support::PrintedText> &gedruckt, const std::vector<Text> &soll)
{
    // A differing count ends this function, which keeps k within both lists below. The calling
    // test goes on after it.
    ASSERT_EQ(gedruckt.size(), soll.size());
    for (std::size_t k = 0; k < soll.size(); ++k) {
        SCOPED_TRACE("Text " + std::to_string(k) + ": \"" + soll[k].text + "\"");
        EXPECT_EQ(gedruckt[k].text, soll[k].text);
        EXPECT_NEAR(gedruckt[k].x, soll[k].x, 0.01);
        // Wider tolerance than for x, because the height of a table row comes from adding the line
        // height many times over in float.
        EXPECT_NEAR(gedruckt[k].y, soll[k].y, 0.5);
        EXPECT_EQ(gedruckt[k].fontSize, 9);
        EXPECT_FALSE(gedruckt[k].bold);
    }
}

// The page head, for a series with station "Ost", date "01.02.2010", identifier "K1", remark
// "Bem", Gauss-Krueger 3500000 / 5600000 and the geographic site 9° 30' 15'' E, 51° 12' 5'' N.
void Kopf(Seite &s)
{
    // Three blank lines bring the title to 3 * 207 = 621 and the rule to 828. The whole head has
    // 15 texts, which counts when a text is looked up by index.
    s.bei(0, 0, " ");
    s.zeile(0, " ");
    s.zeile(0, " ");
    s.zeile(U, "Ruvo - Programm des Morvat           Version 01/2018");
    s.zeile(U, Linie);
    s.bei(U, 1200, "Station:Ost");
    s.bei(6900, 1200, "Datum : 01.02.2010");
    s.zeile(U, "Kennung :K1");
    s.zeile(U, "Bemerkung :Bem");
    s.bei(U, 1800, "Gauß-Krüger Koordinaten          Rechtswert : 3500000 m");
    s.bei(6900, 1800, "Hochwert : 5600000 m");
    s.bei(U, 2000, "Geografische Koordinaten  östliche Länge : 9 ° 30 ' 15 ''");
    s.bei(6900, 2000, "nördliche Breite : 51 ° 12 ' 5 ''");
    s.bei(U, 2200, "hN in mm, r in l/(s·ha)");
    s.bei(U, 2500, Linie);
}

struct Regendruck : ::testing::Test
{
    Regendruck()
    {
        ruvo::FormulareAnmelden(p);
        statistiktest::RegeneingabeAnmelden(d.desktop());
        // The leading blanks of the grid numbers are expected on the page too.
        p.regen.RegenRasterHorizontal = " 11";
        p.regen.RegenRasterVertikal = " 20";
        p.projekt.MittelpunktOstWest = "0,647 km westlich";
        p.projekt.MittelpunktNordSued = "0,381 km nördlich";
    }

    // The statistics window of u = 12,25 + i and w = 4,125 (0,5 at 72 h) after a lookup by
    // Gauss-Krueger coordinates.
    void statistik()
    {
        auto &r = p.regen;
        // 12,25 + i is exact in a float, so printing with one decimal meets a real tie: 12,25
        // gives "12,3" and 13,25 gives "13,3", upwards and not to the even digit.
        for (int i = 0; i < 18; ++i) {
            r.ParameterU[i] = 12.25f + static_cast<float>(i);
            r.ParameterW[i] = i == 17 ? 0.5f : 4.125f;
        }
        r.RegenStationsname = "Station";
        r.RegenDatum = "01.02.2010";
        r.RegenKennung = "K1";
        r.RegenBemerkung = "Bem";
        p.projekt.GKKoordinatenText = {"3500000", "5600000"};
        p.projekt.GeoKoordinatenText = {"9", "30", "15", "51", "12", "5"};
        p.projekt.RaeumlichInterpoliert = "nein";
        r.RegenArtAktiv = ruvo::RegenArtGaussKrueger;
        r.RegenArt = ruvo::RegenArtStatistik;
        // The values must be in p before the window opens on them. Station and first depth are
        // changed afterwards, so the page reveals which of the two sources was used.
        statistiktest::StatistikOeffnen(p);
        // What the window shows is printed, not what the table holds.
        p.formular("Starkreg").Fld(0).setText("Ost");
        p.formular("Starkreg").control("hn0", 0).setCaption("12,3");
    }

    // The rain-entry form of kind D (u and w) with its numbering of the header fields.
    void regeneingabe(int16_t art)
    {
        platform::Form &f = p.formular("NurEins");
        // Numbering of this form: 0 station, 1 and 2 Gauss-Krueger, 3 to 5 east longitude, 6 to 8
        // north latitude, 11 identifier, 12 remark, 13 date. 9 and 10 are the return periods, left
        // empty here as kind D prints none.
        const char *felder[16] = {"Ost", "3500000",    "5600000", "9", "30", "15",
                                  "51",  "12",         "5",       "",  "",   "K1",
                                  "Bem", "01.02.2010", "",        ""};
        for (int i = 0; i <= 15; ++i)
            f.Fld(i).setText(felder[i]);
        for (int i = 0; i < 18; ++i) {
            // Cell 5 stays empty to show that a missing value is printed as an empty text and the
            // rows below keep their places.
            f.control("hn0", i).setText(i == 5 ? "" : "12,3");
            f.control("rn0", i).setText("4,125");
        }
        // The form is filled without going through the menus, so the active form and the kind have
        // to be set by hand.
        p.blatt.AktuellesFormular = "NurEins";
        p.regen.RegenArt = p.regen.RegenArtAktiv = art;
        p.projekt.RaeumlichInterpoliert = "ja";
    }

    const std::vector<support::PrintedText> &seite(const std::string &drucker)
    {
        const auto &seiten = d.pages(drucker);
        EXPECT_EQ(seiten.size(), 1u);
        // Gives the returned reference something to refer to when no page was printed. The
        // comparison then fails on the count instead of reading a page that does not exist.
        static const std::vector<support::PrintedText> keine;
        return seiten.empty() ? keine : seiten.front();
    }

    // d stands before p because the program is built on its desktop and must be destroyed before
    // it.
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

TEST_F(Regendruck, TheStatisticsPagePrintsTheWindowAndTheUAndWTable)
{
    statistik();
    // The menu call opens the print dialog and runs on to the finished page, so the printer is
    // chosen beforehand. It is not the default one, which makes the restoring at the end visible.
    d.choosePrinter("Zweitdrucker");
    d.menu("Starkreg", "Tasten", 0);
    EXPECT_TRUE(d.messages().empty());

    Seite s;
    Kopf(s);
    const char *koepfe[9] = {"    T", "0,5", "1", "2", "5", "10", "20", "50", "100"};
    for (int k = 0; k <= 8; ++k)
        s.bei(U * (k + 1), 2600, koepfe[k]);
    s.bei(U, 2800, "D");
    // Under each return period hN starts 345 twips to the left and r 345 to the right: 1955 and
    // 2645 for "0,5" at 2300. The eight hN are printed before the eight r.
    for (int k = 1; k <= 8; ++k)
        s.bei(U * (k + 1) - 0.3f * U, 2800, "hN");
    for (int k = 1; k <= 8; ++k)
        s.bei(U * (k + 1) + 0.3f * U, 2800, "r");
    s.zeile(U, Linie);
    // 18 rows of 207 twips from 3200 end at 6926, where the closing rule of the table follows.
    s.y(3200);
    for (const char *dauer : Dauern)
        s.zeile(U, dauer);
    platform::Form &f = p.formular("Starkreg");
    // The columns are printed one after the other from the top, depths before r. For the first
    // period they end at 2242,5 and 2875. The expected texts are the captions of the window, among
    // them the "12,3" put in by hand.
    for (int c = 0; c < 8; ++c) {
        s.y(3200);
        for (int i = 0; i < 18; ++i)
            s.rechts((c + 1.95f) * U, f.control("hn" + std::to_string(c), i).Caption());
        s.y(3200);
        for (int i = 0; i < 18; ++i)
            s.rechts((c + 2.5f) * U, f.control("rn" + std::to_string(c), i).Caption());
    }
    s.zeile(U, Linie);
    s.bei(U, 7600, Linie);
    s.bei(U, 7800, "D");
    s.bei(2 * U, 7800, "u(D)");
    s.bei(3 * U, 7800, "w(D)");
    s.bei(U, 8000, Linie);
    s.y(8200);
    for (const char *dauer : Dauern)
        s.zeile(U, dauer);
    const char *u[18] = {"12,3", "13,3", "14,3", "15,3", "16,3", "17,3", "18,3", "19,3", "20,3",
                         "21,3", "22,3", "23,3", "24,3", "25,3", "26,3", "27,3", "28,3", "29,3"};
    s.y(8200);
    for (const char *text : u)
        s.rechts(2.3f * U, text);
    s.y(8200);
    // 0.5 is printed as ",500": three decimals and no zero before the comma. The shorter text
    // starts further right, as its right end is fixed.
    for (int i = 0; i < 18; ++i)
        s.rechts(3.3f * U, i == 17 ? ",500" : "4,125");
    s.zeile(U, Linie);
    s.bei(U, 12000, "Rasterfeldnummer KOSTRA Atlas      horizontal");
    s.bei(5 * U, 12000, " 11");
    s.bei(U, 12200, "Rasterfeldnummer KOSTRA Atlas      vertikal");
    s.bei(5 * U, 12200, " 20");
    s.y(12400);
    s.zeile(U, "Der Mittelpunkt des Rasterfeldes liegt :");
    s.bei(4 * U, 12400, "0,647 km westlich");
    s.bei(4 * U, 12600, "0,381 km nördlich");
    s.bei(U, 12800, "Räumlich interpoliert :");
    s.bei(4 * U, 12800, "nein");
    s.zeile(U, Linie);

    // Index 60, used below, is the first depth: before it come 15 texts of the head, 9 of the line
    // of periods, "D", 8 times hN, 8 times r, a rule and 18 durations.
    Vergleichen(seite("Zweitdrucker"), s.texte);
    // The window's text, placed by its four characters: 2242,5 - 391.
    EXPECT_FLOAT_EQ(seite("Zweitdrucker")[60].x, 1851.5f);
    // The printer that was the default before the dialog is the default again.
    EXPECT_EQ(d.services().printing.defaultPrinter, "Standarddrucker");
    // Printing takes the header from the window into p, which held "Station" until then.
    EXPECT_EQ(p.regen.RegenStationsname, "Ost");
}

TEST_F(Regendruck, TheRainEntryPageOfKindDPrintsTheTypedUAndWAndTheCellCentre)
{
    regeneingabe(ruvo::RegenArtUW);
    d.choosePrinter("Standarddrucker");
    ruvo::RegendatenDrucken(p);

    Seite s;
    Kopf(s);
    // Kind D has no return periods to show, but the three heads are still printed as empty texts
    // and count in the comparison.
    s.bei(U, 2600, "");
    s.bei(2 * U, 2600, "");
    s.bei(3 * U, 2600, "");
    s.bei(U, 2800, "D");
    // Both heads start 345 twips before the right ends of their columns, which are 2242,5 and
    // 3680.
    s.bei(1897.5f, 2800, "u(D)");
    s.bei(3335, 2800, "w(D)");
    s.zeile(U, Linie);
    s.y(3200);
    for (const char *dauer : Dauern)
        s.zeile(U, dauer);
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.rechts(2242.5f, i == 5 ? "" : "12,3");
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.rechts(3680, "4,125");
    s.zeile(U, Linie);
    // The tail starts at a set height and not right under the table, whose closing rule is at
    // 6926.
    s.bei(U, 7000, "Rasterfeldnummer KOSTRA Atlas      horizontal");
    s.bei(5 * U, 7000, " 11");
    s.bei(U, 7200, "Rasterfeldnummer KOSTRA Atlas      vertikal");
    s.bei(5 * U, 7200, " 20");
    s.y(7400);
    s.zeile(U, "Der Mittelpunkt des Rasterfeldes liegt :");
    s.bei(4 * U, 7400, "0,647 km westlich");
    s.bei(4 * U, 7600, "0,381 km nördlich");
    s.bei(U, 7800, "Räumlich interpoliert :");
    s.bei(4 * U, 7800, "");
    s.zeile(U, Linie);

    EXPECT_EQ(d.services().printing.dialogsShown, 1);
    Vergleichen(seite("Standarddrucker"), s.texte);
    // The east longitude comes from the fields 3 to 5 of this form.
    EXPECT_EQ(p.projekt.GeoKoordinatenText,
              (std::array<std::string, 6>{"9", "30", "15", "51", "12", "5"}));
    // The page prints no flag, but the series keeps its "ja" for the file.
    EXPECT_EQ(p.projekt.RaeumlichInterpoliert, "ja");
    EXPECT_EQ(p.regen.RegenKennung, "K1");
    EXPECT_EQ(p.regen.RegenDatum, "01.02.2010");
}

TEST_F(Regendruck, HeadsAndTailFollowTheKindOfTheRainEntry)
{
    struct Fall
    {
        int16_t art;
        std::vector<std::string> koepfe;      // line 2600
        std::vector<std::string> unterkoepfe; // line 2800
        // Whether the lines with the grid numbers and those with the cell centre belong to the
        // tail of this kind.
        bool rasterzeilen, mittelpunktzeilen;
    };
    const Fall faelle[] = {
        {ruvo::RegenArtKostra, {"    T", "1", "100"}, {"D", "hN(T1)", "hN(T2)"}, true, false},
        {ruvo::RegenArtHoehen, {"    T", "2", "50"}, {"D", "hN(T1)", "hN(T2)"}, false, false},
        {ruvo::RegenArtSpenden, {"    T", "2", "50"}, {"D", "rN(T1)", "rN(T2)"}, false, false},
        {ruvo::RegenArtUW, {"", "", ""}, {"D", "u(D)", "w(D)"}, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE("Art " + std::to_string(f.art));
        // A driver and a program for each kind, so that there is one page to look at and no period
        // or header is left from the kind before.
        support::Driver d2;
        ruvo::Programm p2{d2.desktop()};
        ruvo::FormulareAnmelden(p2);
        statistiktest::RegeneingabeAnmelden(d2.desktop());
        platform::Form &form = p2.formular("NurEins");
        p2.blatt.AktuellesFormular = "NurEins";
        p2.regen.RegenArt = p2.regen.RegenArtAktiv = f.art;
        // Kind D gets 2 and 50 as well, so its empty heads show that the periods are left out by
        // the kind and not for want of values.
        p2.regen.WiederkehrzeitenText = f.art == ruvo::RegenArtKostra
                                            ? std::array<std::string, 2>{"1", "100"}
                                            : std::array<std::string, 2>{"2", "50"};
        p2.regen.RegenRasterHorizontal = " 11";
        p2.regen.RegenRasterVertikal = " 20";
        form.Fld(0).setText("Ost");
        d2.choosePrinter("Standarddrucker");
        ruvo::RegendatenDrucken(p2);
        ASSERT_EQ(d2.pages().size(), 1u);
        std::vector<std::string> koepfe, unterkoepfe, schluss;
        // The lines are found by exact heights, which works because they are placed at fixed
        // values and not by adding line heights. The closing rule of the table at 6926 is less
        // than 7000 and stays out of schluss.
        for (const auto &t : d2.pages().front()) {
            if (t.y == 2600)
                koepfe.push_back(t.text);
            if (t.y == 2800)
                unterkoepfe.push_back(t.text);
            if (t.y >= 7000)
                schluss.push_back(t.text);
        }
        EXPECT_EQ(koepfe, f.koepfe);
        EXPECT_EQ(unterkoepfe, f.unterkoepfe);
        std::vector<std::string> erwartet;
        if (f.rasterzeilen)
            erwartet = {"Rasterfeldnummer KOSTRA Atlas      horizontal", " 11",
                        "Rasterfeldnummer KOSTRA Atlas      vertikal", " 20"};
        // p2 has no centre texts, so they are expected as empty texts beside their labels: missing
        // values do not drop the lines, the kind does.
        if (f.mittelpunktzeilen)
            for (const char *t : {"Der Mittelpunkt des Rasterfeldes liegt :", "", "",
                                  "Räumlich interpoliert :", ""})
                erwartet.push_back(t);
        erwartet.push_back(Linie);
        EXPECT_EQ(schluss, erwartet);
        EXPECT_EQ(d2.pages().front().front().text, " ");
    }
}

TEST_F(Regendruck, AGridNumberOfBlanksLeavesOutTheGridLinesButNotTheCentreLines)
{
    regeneingabe(ruvo::RegenArtUW);
    // A number made of blanks counts as missing, and one of the two is enough to drop the lines of
    // both.
    p.regen.RegenRasterVertikal = "   ";
    d.choosePrinter("Standarddrucker");
    ruvo::RegendatenDrucken(p);
    const auto &gedruckt = seite("Standarddrucker");
    // ende is unsigned, so with fewer than seven texts ende - 7 would wrap round to a huge index.
    ASSERT_GE(gedruckt.size(), 7u);
    const std::size_t ende = gedruckt.size();
    // The closing rule of the table, then the label on the next line, the texts at B + 400 ...
    EXPECT_EQ(gedruckt[ende - 7].text, Linie);
    EXPECT_EQ(gedruckt[ende - 6].text, "Der Mittelpunkt des Rasterfeldes liegt :");
    // With the grid lines printed, the label stands at 7400 beside its first value. Without them
    // it follows the rule at 6926 directly and comes to 7133, while the values keep their heights.
    EXPECT_NEAR(gedruckt[ende - 6].y, gedruckt[ende - 7].y + Zeilenhoehe, 0.5);
    EXPECT_EQ(gedruckt[ende - 5].y, 7400);
    EXPECT_EQ(gedruckt[ende - 4].y, 7600);
    EXPECT_EQ(gedruckt[ende - 3].y, 7800);
}

TEST_F(Regendruck, ACancelledPrintDialogPrintsNothingAndKeepsTheHeaderTaken)
{
    regeneingabe(ruvo::RegenArtUW);
    // Differs from the "Ost" in the form, so the last check shows that the header is taken over
    // even though the dialog is cancelled.
    p.regen.RegenStationsname = "alt";
    d.cancelPrinter();
    ruvo::RegendatenDrucken(p);
    EXPECT_TRUE(d.pages().empty());
    EXPECT_TRUE(d.services().printing.device("Standarddrucker").pending.empty());
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
    EXPECT_EQ(p.regen.RegenStationsname, "Ost");
}

// A printer service whose printer fails at a chosen text and which records the default printer
// it is asked to set.
class Ausfallprinter : public support::RecordingPrinter
{
public:
    using support::RecordingPrinter::RecordingPrinter;
    void print(const std::string &text) override
    {
        // Counts from 1 across printouts, so an ausfallBei of 0 matches no text. The error is
        // thrown before the text is recorded: a failure at 10 leaves nine texts.
        if (++gedruckt == ausfallBei)
            throw platform::RuntimeError(482, "Druckerfehler");
        support::RecordingPrinter::print(text);
    }
    int ausfallBei = 0;
    int gedruckt = 0;
};

// A print service without a real dialog: showing it returns at once, as if confirmed, and is
// counted. The names set as default printer are kept in order, so a test sees how often and to
// what it was set.
class Ausfalldienst : public platform::PrintService
{
public:
    platform::PrinterDevice &printer() override { return drucker; }
    void showPrintDialog() override { ++dialoge; }
    void setDefaultPrinter(const std::string &name) override { standard.push_back(name); }
    Ausfallprinter drucker{"Drucker1"};
    std::vector<std::string> standard;
    int dialoge = 0;
};

// Builds the desktop by hand and not through the driver, because the print service has to be
// exchanged for the failing one.
struct Druckausfall : ::testing::Test
{
    Druckausfall()
    {
        desktop.setView(&view);
        ruvo::FormulareAnmelden(p);
    }
    void regeneingabe(bool mitDruckdialog)
    {
        statistiktest::RegeneingabeAnmelden(desktop, mitDruckdialog);
        p.formular("NurEins").Fld(0).setText("Ost");
        p.blatt.AktuellesFormular = "NurEins";
        p.regen.RegenArt = p.regen.RegenArtAktiv = ruvo::RegenArtUW;
        // The name remembered from before. With the dialog it gives way to that of the current
        // printer, "Drucker1"; without it this name is the one set back, as the two tests show.
        p.druck.StandardDrucker = "vorher";
    }

    // Services and view stand before the desktop, and the desktop before the program, because each
    // is built on those above it and has to go first at the end.
    support::HeadlessServices dienste;
    Ausfalldienst druckdienst;
    support::HeadlessView view;
    platform::Desktop desktop{platform::Services{dienste.messages, dienste.files, druckdienst,
                                                 dienste.shell, dienste.folders, dienste.clock,
                                                 dienste.regional}};
    ruvo::Programm p{desktop};
};

TEST_F(Druckausfall, AFailureOnThePageLeavesItUnsentAndStillSetsTheDefaultPrinterBack)
{
    regeneingabe(true);
    // The head alone has 15 texts, so the tenth falls in the middle of it: the page is surely
    // begun and not finished.
    druckdienst.drucker.ausfallBei = 10;
    ruvo::RegendatenDrucken(p);
    EXPECT_TRUE(druckdienst.drucker.pages.empty());
    EXPECT_EQ(druckdienst.drucker.pending.size(), 9u);
    EXPECT_EQ(druckdienst.standard, (std::vector<std::string>{"Drucker1"}));
    // The error does not leave RegendatenDrucken, and no message is shown for it.
    EXPECT_TRUE(dienste.messages.shown.empty());

    // The next printout first sends the part page on its own.
    druckdienst.drucker.ausfallBei = 0;
    // The nine waiting texts are sent as a page of their own before the new one begins, so the
    // second page is complete and not mixed with the remains of the first.
    ruvo::RegendatenDrucken(p);
    ASSERT_EQ(druckdienst.drucker.pages.size(), 2u);
    EXPECT_EQ(druckdienst.drucker.pages[0].size(), 9u);
    EXPECT_GT(druckdienst.drucker.pages[1].size(), 9u);
}

TEST_F(Druckausfall, AFormWithoutPrinterDialogTakesNothingAndStillSetsTheDefaultPrinterBack)
{
    regeneingabe(false);
    p.regen.RegenStationsname = "alt";
    ruvo::RegendatenDrucken(p);
    // Without a dialog the work stops before the header is taken from the form, so "alt" stays and
    // no text reaches the printer. The default printer is set back all the same.
    EXPECT_EQ(druckdienst.dialoge, 0);
    EXPECT_EQ(druckdienst.drucker.gedruckt, 0);
    EXPECT_EQ(p.regen.RegenStationsname, "alt");
    EXPECT_EQ(druckdienst.standard, (std::vector<std::string>{"vorher"}));
}

} // namespace
