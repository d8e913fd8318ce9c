#include "regeneingabe_fixture.h"

#include "common/textdatei.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using regeneingabe::fs::path;

using Reihe = std::vector<std::pair<std::string, std::string>>;

// Kind C for T1 2 a and T2 20 a, typed with two decimals where the cells take them.
const Reihe SpendenZweiNachkommastellen = {
    {"214,0", "380,69"}, {"163,4", "277,85"}, {"133,1", "225,78"}, {"113,1", "192,85"},
    {"87,77", "151,84"}, {"66,16", "117,87"}, {"53,62", "98,03"},  {"39,15", "70,68"},
    {"31,35", "56,04"},  {"22,90", "40,38"},  {"18,34", "32,05"},  {"13,40", "23,13"},
    {"9,80", "16,69"},   {"7,85", "13,25"},   {"5,74", "9,57"},    {"4,60", "7,61"},
    {"3,05", "4,88"},    {"2,32", "3,65"}};

// Kind C for T1 20 a and T2 2 a, one decimal.
const Reihe SpendenUmgekehrt = {{"380,7", "214,0"}, {"277,9", "163,4"}, {"225,8", "133,1"},
                                {"192,9", "113,1"}, {"151,8", "87,8"},  {"117,9", "66,2"},
                                {"98,0", "53,6"},   {"70,7", "39,2"},   {"56,0", "31,4"},
                                {"40,4", "22,9"},   {"32,0", "18,3"},   {"23,1", "13,4"},
                                {"16,7", "9,8"},    {"13,3", "7,8"},    {"9,6", "5,7"},
                                {"7,6", "4,6"},     {"4,5", "2,9"},     {"3,3", "2,2"}};

// Kind D up to 60'.
const Reihe UWBis60 = {{"5", "2"},  {"7", "3"},  {"9", "3,5"}, {"10", "4"},
                       {"12", "5"}, {"13", "6"}, {"14", "7"}};

class Rundlauf : public regeneingabe::Programmlauf
{
public:
    using Programmlauf::art;
    using Programmlauf::d;
    using Programmlauf::dokumente;
    using Programmlauf::fld;
    using Programmlauf::letzteMeldung;
    using Programmlauf::links;
    using Programmlauf::menue;
    using Programmlauf::oeffnen;
    using Programmlauf::rechts;

    // Types the return periods (kinds B and C) and the rows of a series.
    void tippen(const std::string &t1, const std::string &t2, const Reihe &reihe)
    {
        if (!t1.empty()) {
            d.type(fld(9), t1);
            d.type(fld(10), t2);
        }
        for (std::size_t k = 0; k < reihe.size(); ++k) {
            if (reihe[k].first.empty())
                continue;
            d.type(links(static_cast<int>(k)), reihe[k].first);
            d.type(rechts(static_cast<int>(k)), reihe[k].second);
        }
        d.tab();
    }

    // "Speichern" into the documents folder.
    path speichernUnter(const std::string &name)
    {
        const path ziel = dokumente / name;
        d.chooseFile(ziel.string());
        speichern();
        return ziel;
    }

    // What was typed, saved as the file to open; the form is then new again.
    path getippt(const std::string &t1, const std::string &t2, const Reihe &reihe)
    {
        d.type(fld(0), "Getippt");
        tippen(t1, t2, reihe);
        const path datei = speichernUnter("getippt.str");
        menue("Tasten", 0);
        return datei;
    }

    path fixtureDatei(const std::string &name) { return fixture(name); }

    // A file whose columns hold other texts than the program writes, under a new name.
    path abgewandelt(const path &datei, int zeile, int spalte, const std::string &text)
    {
        std::vector<std::string> zeilen = ruvo::DateiLesen(datei);
        zeilen.at(zeile - 1).replace(spalte - 1, text.size(), text);
        const path ziel = dokumente / ("anders-" + datei.filename().string());
        ruvo::DateiSchreiben(ziel, zeilen);
        return ziel;
    }

    std::string inhalt(const path &pfad) { return dateiInhalt(pfad); }
};

// The file opened, what the user does before "Speichern", and the file "Speichern" must write:
// the opened one unless the case names its own.
struct Fall
{
    const char *name;
    int art;
    path (*datei)(Rundlauf &);
    void (*dazwischen)(Rundlauf &);
    std::string (*erwartet)(Rundlauf &, const path &geoeffnet);
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

void nichts(Rundlauf &) {}
// "Drucken" of the rain-entry form, on the printer the dialog offers.
void drucken(Rundlauf &t)
{
    t.d.choosePrinter("Drucker");
    t.menue("Tasten", 3);
}

class Rundlauftabelle : public Rundlauf, public testing::WithParamInterface<Fall>
{
};

TEST_P(Rundlauftabelle, OpenedThenSavedWritesTheFileOnlyTheUserChanged)
{
    const Fall fall = GetParam();
    eingabeOeffnen(fall.art);
    const path datei = fall.datei(*this);
    ASSERT_TRUE(regeneingabe::fs::exists(datei)) << letzteMeldung();
    d.chooseFile(datei.string());
    oeffnen();
    ASSERT_EQ(p.bemessung.PruefungOk, 1) << letzteMeldung();
    fall.dazwischen(*this);
    const path gespeichert = speichernUnter("wieder.str");

    ASSERT_TRUE(regeneingabe::fs::exists(gespeichert)) << letzteMeldung();
    const std::string erwartet =
        fall.erwartet != nullptr ? fall.erwartet(*this, datei) : inhalt(datei);
    EXPECT_EQ(inhalt(gespeichert), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Regendatei, Rundlauftabelle,
    testing::Values(
        // Support values derive every duration from the six rows; the grid numbers stand with
        // the blank for the sign that the lookup writes.
        Fall{"KindAWithSignedGridNumbers", 1,
             [](Rundlauf &t) {
                 t.d.type(t.fld(14), "10");
                 t.d.type(t.fld(15), "45");
                 const path datei = t.getippt("", "",
                                              {{},
                                               {},
                                               {"9,5", "23,1"},
                                               {},
                                               {},
                                               {},
                                               {"15,2", "38,6"},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {"31,0", "74,2"},
                                               {},
                                               {"36,3", "86,5"},
                                               {"42,1", "98,0"},
                                               {"46,9", "107,8"}});
                 return t.abgewandelt(t.abgewandelt(datei, 4, 46, " 10"), 4, 52, " 45");
             },
             nichts, nullptr},
        Fall{"KindBTheFixture", 2, [](Rundlauf &t) { return t.fixtureDatei("dornalt_b.str"); },
             nichts, nullptr},
        Fall{"KindCTypedWithTwoDecimals", 3,
             [](Rundlauf &t) { return t.getippt("2", "20", SpendenZweiNachkommastellen); }, nichts,
             nullptr},
        Fall{"KindCWithT1AboveT2", 3,
             [](Rundlauf &t) { return t.getippt("20", "2", SpendenUmgekehrt); }, nichts, nullptr},
        // Coordinates and grid numbers written right-aligned, a w with trailing zeros, the cell
        // centre and the flag.
        Fall{"KindDFromElsewhere", 4, [](Rundlauf &t) { return t.fixtureDatei("vornholz_d.str"); },
             nichts, nullptr},
        Fall{"KindBPrintedBeforeSaving", 2,
             [](Rundlauf &t) { return t.fixtureDatei("dornalt_b.str"); }, drucken, nullptr},
        Fall{"KindDPrintedBeforeSaving", 4,
             [](Rundlauf &t) { return t.fixtureDatei("vornholz_d.str"); }, drucken, nullptr},
        // The statistics and their printout come from the same series.
        Fall{"KindBStatisticsPrintedBeforeSaving", 2,
             [](Rundlauf &t) { return t.fixtureDatei("dornalt_b.str"); },
             [](Rundlauf &t) {
                 t.menue("Tasten2");
                 t.d.choosePrinter("Drucker");
                 t.d.menu("Starkreg", "Tasten", 0);
                 t.d.menu("Starkreg", "Tasten", 1);
             },
             nullptr},
        // One cell typed anew: its duration is derived from what the form shows, the others
        // stay as read. 48 h, shown "3,0" / "4,9": 17,28 * 3,05 = 52,704 and 17,28 * 4,9 = 84,672
        // mm give w = 31,968 / ln 10 = 13,8835 and u = 84,672 - w ln 20 = 43,0807, cut to 43,08.
        Fall{"KindCOneCellRetyped", 3,
             [](Rundlauf &t) { return t.getippt("2", "20", SpendenZweiNachkommastellen); },
             [](Rundlauf &t) {
                 ASSERT_EQ(t.links(16).Text(), "3,0");
                 ASSERT_EQ(t.rechts(16).Text(), "4,9");
                 t.d.selectAll(t.links(16));
                 t.d.type(t.links(16), "3,05");
                 t.d.tab();
             },
             [](Rundlauf &t, const path &geoeffnet) {
                 return t.inhalt(
                     t.abgewandelt(t.abgewandelt(geoeffnet, 21, 18, "43,08"), 21, 31, "13,884"));
             }},
        // Back on the rain menu and the same kind again: the kept series keeps what its form
        // does not show, the grid numbers and the flag.
        Fall{"KindDBackOnTheMenuAndAgain", 4,
             [](Rundlauf &t) { return t.fixtureDatei("vornholz_d.str"); },
             [](Rundlauf &t) {
                 t.menue("Tasten3");
                 t.art(4);
             },
             nullptr},
        Fall{"KindBBackOnTheMenuAndAgain", 2,
             [](Rundlauf &t) { return t.fixtureDatei("dornalt_b.str"); },
             [](Rundlauf &t) {
                 t.menue("Tasten3");
                 t.art(2);
             },
             nullptr},
        // An "Öffnen" that opens nothing leaves the series as the form still shows it.
        Fall{"KindDOpenCancelled", 4, [](Rundlauf &t) { return t.fixtureDatei("vornholz_d.str"); },
             [](Rundlauf &t) {
                 t.d.cancelFile();
                 t.oeffnen();
             },
             nullptr},
        Fall{"KindDOpenOfAFileThatDoesNotRead", 4,
             [](Rundlauf &t) { return t.fixtureDatei("vornholz_d.str"); },
             [](Rundlauf &t) {
                 t.d.chooseFile(
                     t.abgewandelt(t.fixtureDatei("vornholz_d.str"), 9, 18, "x,yz ").string());
                 t.oeffnen();
                 ASSERT_NE(t.letzteMeldung().find("können nicht verwendet werden"),
                           std::string::npos);
             },
             nullptr},
        // "Neu" keeps nothing of the file before: the same typed series as in a fresh form.
        Fall{"KindDNewAfterOpening", 4,
             [](Rundlauf &t) {
                 t.menue("Tasten", 0); // no date either, as after "Neu" below
                 t.tippen("", "",
                          {{"5", "2"},
                           {"7", "3"},
                           {"9", "3,5"},
                           {"10", "4"},
                           {"12", "5"},
                           {"13", "6"},
                           {"14", "7"}});
                 t.speichernUnter("frisch.str");
                 t.menue("Tasten", 0);
                 return t.fixtureDatei("vornholz_d.str");
             },
             [](Rundlauf &t) {
                 t.menue("Tasten", 0);
                 t.tippen("", "",
                          {{"5", "2"},
                           {"7", "3"},
                           {"9", "3,5"},
                           {"10", "4"},
                           {"12", "5"},
                           {"13", "6"},
                           {"14", "7"}});
             },
             [](Rundlauf &t, const path &) { return t.inhalt(t.dokumente / "frisch.str"); }},
        // A file of another kind empties the form as "Neu" does, and what is typed then keeps
        // nothing of the file shown before it.
        Fall{"KindDTypedAfterAFileOfAnotherKind", 4,
             [](Rundlauf &t) {
                 t.menue("Tasten", 0);
                 t.tippen("", "", UWBis60);
                 t.speichernUnter("frisch.str");
                 t.menue("Tasten", 0);
                 return t.fixtureDatei("vornholz_d.str");
             },
             [](Rundlauf &t) {
                 t.d.chooseFile(t.fixtureDatei("dornalt_b.str").string());
                 t.oeffnen();
                 ASSERT_EQ(t.letzteMeldung(), "Diese Station kann mit B geöffnet werden.");
                 t.tippen("", "", UWBis60);
             },
             [](Rundlauf &t, const path &) { return t.inhalt(t.dokumente / "frisch.str"); }}),
    [](const testing::TestParamInfo<Fall> &info) { return std::string(info.param.name); });

} // namespace
