// Rain that ends before 72 h, breaks off and goes on, or is typed with half a row. Each case runs
// on a program started afresh: a project whose rain comes from a rain file, through "Rechnen" and
// "Drucken" of a facility form, or a series on the rain-entry form, through "Speichern" and
// "Standardstatistik".
#include "anlagenformular_fixture.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/los.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using anlagenformular::ArtVon;

// The left and right value of each of the 18 rows as typed, "" for an empty cell (0 in a file).
using Reihe = std::array<std::pair<std::string, std::string>, 18>;
using Zeilen = std::map<int, std::pair<std::string, std::string>>;

// u and w of a plausible site from the support `bis` on 0, and single rows replaced.
Reihe uw(int bis, const Zeilen &anders = {})
{
    Reihe r;
    for (std::size_t k = 0; k < 18; ++k)
        if (static_cast<int>(k) < bis)
            r[k] = {ruvo::CStr(anlagenformular::RegenU[k]), ruvo::CStr(anlagenformular::RegenW[k])};
    for (const auto &[k, paar] : anders)
        r[static_cast<std::size_t>(k)] = paar;
    return r;
}
Reihe uw(const Zeilen &anders = {})
{
    return uw(18, anders);
}

// The same site's rain depths (kind B) or intensities (kind C) for 1 a and 100 a, one decimal.
Reihe lokal(int art, int bis = 18, const Zeilen &anders = {})
{
    Reihe r;
    for (std::size_t k = 0; k < static_cast<std::size_t>(bis); ++k) {
        const double u = anlagenformular::RegenU[k], w = anlagenformular::RegenW[k];
        const double teiler = art == ruvo::RegenArtSpenden ? 0.006 * ruvo::DauerMinuten[k] : 1.0;
        r[k] = {ruvo::Format(u / teiler, "0.0"),
                ruvo::Format((u + w * std::log(100.0)) / teiler, "0.0")};
    }
    for (const auto &[k, paar] : anders)
        r[static_cast<std::size_t>(k)] = paar;
    return r;
}

// The inputs of each kind: the project form's A_u, groundwater distance and k_f, then the
// facility form's fields and combo box.
struct Anlage
{
    std::vector<std::string> projekt;
    std::vector<std::pair<int, std::string>> felder; // in the order typed
    const char *kombi = nullptr;
    const char *wahl = nullptr;
};

const std::map<int16_t, Anlage> Anlagen = {
    {ruvo::BlattFlaeche, {{"1000", "2", "5E-4"}, {{15, "0,2"}, {16, "10"}}}},
    {ruvo::BlattMulde, {{"1000", "4", "1E-5"}, {{15, "0,2"}, {16, "24"}, {17, "150"}}}},
    {ruvo::BlattRigole,
     {{"1000", "3", "1E-5"},
      {{15, "0,2"}, {16, "1"}, {17, "1"}, {18, "0,35"}, {31, "1"}, {19, "100"}, {20, "110"}}}},
    {ruvo::BlattRigMul,
     {{"1000", "4", "1E-5"},
      {{15, "0,2"},
       {16, "0,1"},
       {20, "100"},
       {21, "1"},
       {22, "0,8"},
       {23, "0,35"},
       {24, "5E-5"},
       {25, "24"},
       {27, "1"},
       {28, "100"},
       {29, "110"},
       {30, "2"}}}},
    {ruvo::BlattSchacht,
     {{"150", "20", "1E-5"},
      {{15, "0,2"}, {16, "1000"}, {17, "1200"}, {30, "1"}, {31, "0,5"}},
      "Schachtart",
      "Schacht Typ A"}},
    {ruvo::BlattBecken,
     {{"5000", "4", "2E-5"},
      {{15, "0,2"}, {16, "24"}, {17, "20"}, {29, "10"}, {30, "2"}},
      "Beckenart",
      "Ja, Beckensohle ist 100 % durchlässig"}},
};

struct Fall
{
    const char *wie;
    bool eingabe; // the rain-entry form of kind `art`; otherwise the facility sheet `art`
    int16_t art;
    Reihe regen;
    // Facility: the project form's k_f (when not empty) and fields typed over the kind's inputs.
    // Rain entry: its fields (T1, T2).
    std::string kf;
    std::map<int, std::string> felder;
    std::vector<std::string> meldungen;
    // Facility: result fields as shown; none for a design that shows no results.
    std::map<int, std::string> ergebnisse;
};

const std::string NichtVerwendbar = "Die Regendaten sind für die Bemessung nicht verwendbar.\r\n";
const std::string Bis60 =
    "Die Regendaten reichen nur bis 60'. Die maßgebende Regendauer kann länger sein.";
const std::string Bis12h =
    "Die Regendaten reichen nur bis 12h. Die maßgebende Regendauer kann länger sein.";
const std::string Ueberlauf = "Überlauf erforderlich, da Überschreitungshäufigkeit der Mulde > "
                              "Überschreitungshäufigkeit der Rigole.";
const std::string Rigolenoberflaeche = "Rigolenoberfläche < Versickerungsfläche der Mulde.\r\n"
                                       "Sickerwasser ist komplett in die Rigole einzuleiten.";
const std::string Einstauhoehe = "Einstauhöhe > 30 cm, Gefahr der Verschlickung und\r\n"
                                 "Verdichtung der Oberfläche.";
const std::string Wiederkehrzeiten = "Aus den Wiederkehrzeiten lassen sich u und w nicht ableiten.";
const std::string Laengste =
    "Längste Regendauer erreicht, Ergebnisse zweifelhaft! kf-Wert zu klein ?";
// A tight swale over a throttle of 3 l/s: its water leaves through the throttle, no trench.
const std::vector<std::string> DichteMulde = {
    "Kein Rigolenvolumen erforderlich.", "Maximal zulässige Entleerungszeit überschritten.",
    "Muldeneinstauhöhe > 30 cm, Gefahr der Verschlickung und\r\nVerdichtung der Oberfläche.",
    Ueberlauf, "k_f-Wert liegt nicht im entwässerungstechnisch relevanten Versickerungsbereich."};
std::vector<std::string> mit(std::vector<std::string> meldungen, const std::string &letzte)
{
    meldungen.push_back(letzte);
    return meldungen;
}

class Regenende : public ::testing::Test
{
protected:
    // A program started as the user starts it, with a documents folder of its own.
    struct Lauf
    {
        support::Driver d;
        ruvo::Programm p{d.desktop()};
        fs::path ordner;

        explicit Lauf(fs::path o)
            : ordner(std::move(o))
        {
            fs::create_directories(ordner);
            d.services().folders.documents = ordner.string();
            d.services().folders.commonProgramFiles = RUVO_DATA;
            ruvo::FormulareAnmelden(p);
            ruvo::Main(p);
        }
        ~Lauf()
        {
            std::error_code fehler;
            fs::remove_all(ordner, fehler);
        }
        void ueberschreiben(platform::Control &c, const std::string &t)
        {
            anlagenformular::Ueberschreiben(d, c, t);
        }
    };

    fs::path ordner(int nummer) const
    {
        return fs::temp_directory_path() /
               ("ruvo_regenende_" + std::to_string(getpid()) + "_" + std::to_string(nummer));
    }

    // The fixture's rain file with u and w of the 18 rows replaced.
    static void regendatei(const fs::path &ziel, const Reihe &regen)
    {
        std::vector<std::string> zeilen =
            ruvo::DateiLesen(fs::path(RUVO_FIXTURES) / "regen" / "dornalt_b.str");
        const auto spalte = [](std::string t, std::size_t breite) {
            if (t.empty())
                t = "0";
            t.resize(breite, ' ');
            return t;
        };
        for (std::size_t k = 0; k < 18; ++k) {
            zeilen[4 + k].replace(17, 5, spalte(regen[k].first, 5));
            zeilen[4 + k].replace(30, 6, spalte(regen[k].second, 6));
        }
        ruvo::DateiSchreiben(ziel, zeilen);
    }

    void bemessen(Lauf &l, const Fall &fall)
    {
        auto &d = l.d;
        const Anlage &anlage = Anlagen.at(fall.art);
        const auto &art = ArtVon(fall.art);
        d.menu("Startblatt", "Menue", 1);
        std::vector<std::string> projekt = anlage.projekt;
        if (!fall.kf.empty())
            projekt[2] = fall.kf;
        int i = 0;
        for (int feld : {15, 16, 21}) {
            d.type(d.control("Versickerung", "Fld", feld), projekt[static_cast<std::size_t>(i++)]);
            d.tab();
        }
        const fs::path datei = l.ordner / "regen.str";
        regendatei(datei, fall.regen);
        d.chooseFile(datei.string());
        d.menu("Versickerung", "TastenR1", 1);
        d.menu("Versickerung", "TastenV1", fall.art - 1);
        platform::Form &f = d.form(art.formular);
        for (const auto &[feld, text] : anlage.felder)
            if (fall.felder.count(feld) == 0)
                l.ueberschreiben(f.Fld(feld), text);
        for (const auto &[feld, text] : fall.felder)
            l.ueberschreiben(f.Fld(feld), text);
        if (anlage.kombi)
            d.choose(f.combo(anlage.kombi), anlage.wahl);
        d.tab();
        ASSERT_TRUE(d.messages().empty()) << fall.wie << ": " << d.messages().front().prompt;

        // The warning on the rain's end comes once the results stand on the form.
        std::map<int, std::string> beiDerWarnung;
        d.services().messages.onShown = [&](const support::ShownMessage &m) {
            if (m.prompt.find("Die maßgebende Regendauer") != std::string::npos)
                for (int e : art.ergebnisse)
                    beiDerWarnung[e] = f.Fld(e).Text();
        };
        d.menu(art.formular, art.rechnen);
        d.services().messages.onShown = nullptr;
        EXPECT_EQ(d.messageTexts(), fall.meldungen) << fall.wie;

        std::map<int, std::string> gezeigt, erwartet;
        for (int e : art.ergebnisse) {
            gezeigt[e] = f.Fld(e).Text();
            erwartet[e] = fall.ergebnisse.empty() ? "" : gezeigt[e];
        }
        for (const auto &[e, text] : fall.ergebnisse)
            erwartet[e] = text;
        EXPECT_EQ(gezeigt, erwartet) << fall.wie;

        const bool gewarnt =
            std::find_if(fall.meldungen.begin(), fall.meldungen.end(), [](const std::string &m) {
                return m.find("Die maßgebende Regendauer") != std::string::npos;
            }) != fall.meldungen.end();
        if (gewarnt) {
            EXPECT_EQ(beiDerWarnung, gezeigt) << fall.wie;
        }

        // The printed report lists the warning with the others, and only then.
        d.choosePrinter("Drucker");
        d.menu(art.formular, "TastenD1", 1);
        ASSERT_EQ(d.pages("Drucker").size(), 1u) << fall.wie;
        std::vector<std::string> seite;
        for (const auto &t : d.pages("Drucker").back())
            seite.push_back(t.text);
        for (const std::string &m : {Bis60, Bis12h, Laengste}) {
            const bool erwartetGedruckt =
                std::find(fall.meldungen.begin(), fall.meldungen.end(), m) != fall.meldungen.end();
            EXPECT_EQ(std::find(seite.begin(), seite.end(), m) != seite.end(), erwartetGedruckt)
                << fall.wie << ": " << m;
        }
    }

    void eingeben(Lauf &l, const Fall &fall)
    {
        auto &d = l.d;
        d.menu("Startblatt", "Menue", 2);
        d.click(d.control("Regenmenue", "Knopf", fall.art - 1));
        for (const auto &[feld, text] : fall.felder)
            l.ueberschreiben(d.control("NurEins", "Fld", feld), text);
        for (std::size_t k = 0; k < 18; ++k) {
            const int zeile = static_cast<int>(k);
            if (!fall.regen[k].first.empty())
                d.type(d.control("NurEins", "hn0", zeile), fall.regen[k].first);
            if (!fall.regen[k].second.empty())
                d.type(d.control("NurEins", "rn0", zeile), fall.regen[k].second);
        }
        d.tab();
        ASSERT_TRUE(d.messages().empty()) << fall.wie << ": " << d.messages().front().prompt;

        const fs::path datei = l.ordner / "eingabe.str";
        d.chooseFile(datei.string());
        d.menu("NurEins", "Tasten", 2);
        EXPECT_EQ(d.messageTexts(), fall.meldungen) << fall.wie << ", Speichern";
        // Only a refusal keeps the file from being written; a warning does not.
        const bool abgelehnt =
            std::any_of(l.d.messages().begin(), l.d.messages().end(),
                        [](const support::ShownMessage &m) { return m.title == "Fehler"; });
        EXPECT_EQ(fs::exists(datei), !abgelehnt) << fall.wie;

        d.clearMessages();
        d.menu("NurEins", "Tasten2");
        EXPECT_EQ(d.messageTexts(), fall.meldungen) << fall.wie << ", Standardstatistik";
        EXPECT_EQ(l.p.desktop.isLoaded("Starkreg"), !abgelehnt) << fall.wie;
        // What was typed stays for correcting.
        for (std::size_t k = 0; k < 18; ++k) {
            const int zeile = static_cast<int>(k);
            EXPECT_EQ(d.control("NurEins", "hn0", zeile).Text(), fall.regen[k].first) << fall.wie;
            EXPECT_EQ(d.control("NurEins", "rn0", zeile).Text(), fall.regen[k].second) << fall.wie;
        }
    }

    // Each case in a folder of its own, numbered on from `nummer`.
    void laufen(const std::vector<Fall> &faelle, int nummer)
    {
        for (const Fall &fall : faelle) {
            Lauf l(ordner(++nummer));
            if (fall.eingabe)
                eingeben(l, fall);
            else
                bemessen(l, fall);
            EXPECT_TRUE(l.d.unhandledErrors.empty()) << fall.wie;
        }
    }
};

TEST_F(Regenende, RainThatEndsBreaksOffOrLacksHalfARow)
{
    using namespace ruvo;
    const std::vector<Fall> faelle = {
        // Rain up to 72 h, and rain that ends after the governing duration: nothing changes.
        {"ganz", false, BlattMulde, uw(), "", {}, {}, {{19, "39,9"}, {25, "210"}}},
        {"bis 12h, maßgebend 210'",
         false,
         BlattMulde,
         uw(14),
         "",
         {},
         {},
         {{19, "39,9"}, {25, "210"}}},
        // Equal u and w that are not 0 are rain as any other.
        {"u = w = 8,7 bei 10'",
         false,
         BlattMulde,
         uw({{1, {"8,7", "8,7"}}}),
         "",
         {},
         {},
         {{19, "39,9"}, {25, "210"}}},
        {"w = 8,701 bei 10'",
         false,
         BlattMulde,
         uw({{1, {"8,7", "8,701"}}}),
         "",
         {},
         {},
         {{19, "39,9"}, {25, "210"}}},
        // A series that breaks off and goes on, or has no rain at all.
        {"2h 0 / 0",
         false,
         BlattMulde,
         uw({{8, {"0", "0"}}}),
         "",
         {},
         {NichtVerwendbar + "u(D) und w(D) bei 2h sind 0."},
         {}},
        {"10' 0 / 0",
         false,
         BlattRigole,
         uw({{1, {"0", "0"}}}),
         "",
         {},
         {NichtVerwendbar + "u(D) und w(D) bei 10' sind 0."},
         {}},
        {"5' 0 / 0",
         false,
         BlattBecken,
         uw({{0, {"0", "0"}}}),
         "",
         {},
         {NichtVerwendbar + "u(D) und w(D) bei 5' sind 0."},
         {}},
        {"überall 0",
         false,
         BlattFlaeche,
         uw(0),
         "",
         {},
         {NichtVerwendbar + "u(D) und w(D) sind bei allen Dauern 0."},
         {}},
        // Rain that ends at the governing duration: the results, then the warning. Worked out by
        // hand for the swale: r(60') = (16,8 + 7 ln 5) / 0,36 = 78,0 l/(s·ha);
        // V = 1,2 · (1150 · 78,0 · 3600 · 1E-7 − 150 · 3600 · 1E-5 / 2) = 35,5 m³.
        {"bis 60' Mulde",
         false,
         BlattMulde,
         uw(7),
         "",
         {},
         {Bis60},
         {{19, "35,5"}, {24, "78"}, {25, "60"}}},
        {"bis 60' Rigole", false, BlattRigole, uw(7), "", {}, {Bis60}, {{22, "87,04"}, {27, "60"}}},
        {"bis 60' Mulden-Rigole",
         false,
         BlattRigMul,
         uw(7),
         "",
         {},
         {Ueberlauf, Rigolenoberflaeche, Bis60},
         {{36, "60"}, {38, "60"}}},
        {"bis 60' Mulden-Rigole, Rigole bei 50'",
         false,
         BlattRigMul,
         uw(7),
         "5E-4",
         {},
         {Ueberlauf, Rigolenoberflaeche, Bis60},
         {{36, "60"}, {38, "50"}}},
        {"bis 60' Schacht", false, BlattSchacht, uw(7), "", {}, {Bis60}, {{25, "60"}}},
        {"bis 60' Becken", false, BlattBecken, uw(7), "", {}, {Bis60}, {{38, "60"}}},
        // The swale-trench's swale governs at 72 h with no trench needed: the longest duration
        // is told for it as for a swale alone.
        {"ganz Mulden-Rigole, Mulde bei 72h",
         false,
         BlattRigMul,
         uw(),
         "3E-7",
         {{24, "3E-7"}, {30, "3"}},
         mit(DichteMulde, Laengste),
         {{34, "0,00"}, {36, "4320"}}},
        {"bis 12h Mulden-Rigole, Mulde bei 12h",
         false,
         BlattRigMul,
         uw(14),
         "3E-7",
         {{24, "3E-7"}, {30, "3"}},
         mit(DichteMulde, Bis12h),
         {{34, "0,00"}, {36, "720"}}},
        {"bis 12h Mulde, maßgebend 12h",
         false,
         BlattMulde,
         uw(14),
         "3E-6",
         {},
         {"Maximal zulässige Entleerungszeit überschritten.", Einstauhoehe, Bis12h},
         {{25, "720"}}},
        // The surface's duration is typed: up to the end of the rain it is designed, beyond it
        // not. By hand: A_s = 1000 / (1E7 · 5E-4 / (2 · 78,0) − 1) = 32 m².
        {"bis 60' Fläche, D 60'",
         false,
         BlattFlaeche,
         uw(7),
         "",
         {{16, "60"}},
         {},
         {{18, "32"}, {21, "78"}}},
        {"bis 60' Fläche, D 90'",
         false,
         BlattFlaeche,
         uw(7),
         "",
         {{16, "90"}},
         {"Die Regendaten reichen nur bis 60'."},
         {}},
        // The rain entry: half a row, or a row after an empty one.
        {"B, 48h T2 leer",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 18, {{16, {"41,0", ""}}}),
         "",
         {{9, "1"}, {10, "100"}},
         {"In der Zeile 48h fehlt ein Wert."},
         {}},
        {"D, u(24h) gelöscht",
         true,
         RegenArtUW,
         uw({{15, {"", "13,2"}}}),
         "",
         {},
         {"In der Zeile 24h fehlt ein Wert."},
         {}},
        {"C, 18h nach leerem 90'",
         true,
         RegenArtSpenden,
         lokal(RegenArtSpenden, 7, {{14, {"1,0", "2,0"}}}),
         "",
         {{9, "1"}, {10, "100"}},
         {"In der Zeile 90' fehlt ein Wert."},
         {}},
        {"D bis 12h", true, RegenArtUW, uw(14), "", {}, {}, {}},
        // Return periods that give no u above 0.
        {"B, T1 2, T2 2,5",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen),
         "",
         {{9, "2"}, {10, "2,5"}},
         {Wiederkehrzeiten},
         {}},
        {"C, T1 0",
         true,
         RegenArtSpenden,
         lokal(RegenArtSpenden),
         "",
         {{9, "0"}, {10, "100"}},
         {"Wiederkehrzeit T1 entspricht nicht der DWD Auswertung, sie ist < 0,5", Wiederkehrzeiten},
         {}},
    };
    laufen(faelle, 0);
}

// A rain file written elsewhere with a u or w of 0 beside rain: the statistics of the project
// form would show depths of 0 mm and below, as the design would rest on them; both refuse it.
TEST_F(Regenende, TheStatisticsOfARainFileWithAZeroUOrWBesideRainAreRefusedAsItsDesign)
{
    struct Dateifall
    {
        const char *wie;
        Reihe regen;
        std::string meldung;
    };
    const std::vector<Dateifall> faelle = {
        {"u(45') 0", uw({{5, {"0", "6,3"}}}), "u(D) bei 45' ist nicht größer als 0."},
        {"w(3h) 0", uw({{9, {"19,0", "0"}}}), "w(D) bei 3h ist nicht größer als 0."},
    };
    int nummer = 200;
    for (const Dateifall &fall : faelle) {
        Lauf l(ordner(++nummer));
        auto &d = l.d;
        const fs::path datei = l.ordner / "regen.str";
        regendatei(datei, fall.regen);
        d.menu("Startblatt", "Menue", 1);
        d.chooseFile(datei.string());
        d.menu("Versickerung", "TastenR1", 1);
        ASSERT_TRUE(d.messages().empty()) << fall.wie << ": " << d.messages().front().prompt;
        d.menu("Versickerung", "TastenR1", 0);
        EXPECT_EQ(d.messageTexts(), std::vector<std::string>{NichtVerwendbar + fall.meldung})
            << fall.wie;
        EXPECT_EQ(d.messages().front().title, "Fehler") << fall.wie;
        EXPECT_FALSE(l.p.desktop.isLoaded("Starkreg")) << fall.wie;
        EXPECT_TRUE(l.d.unhandledErrors.empty()) << fall.wie;
    }
    // A sound file still shows its statistics.
    {
        Lauf l(ordner(++nummer));
        auto &d = l.d;
        const fs::path datei = l.ordner / "regen.str";
        regendatei(datei, uw());
        d.menu("Startblatt", "Menue", 1);
        d.chooseFile(datei.string());
        d.menu("Versickerung", "TastenR1", 1);
        d.menu("Versickerung", "TastenR1", 0);
        EXPECT_TRUE(d.messages().empty()) << d.messages().front().prompt;
        EXPECT_TRUE(l.p.desktop.isLoaded("Starkreg"));
    }
}

// Kind A takes the KOSTRA depths of 1 a and 100 a at its six support rows only.
Reihe stuetzwerte(const Zeilen &anders = {})
{
    const Reihe voll = lokal(ruvo::RegenArtHoehen);
    Reihe r;
    for (std::size_t k : {2, 6, 13, 15, 16, 17})
        r[k] = voll[k];
    for (const auto &[k, paar] : anders)
        r[static_cast<std::size_t>(k)] = paar;
    return r;
}

// The values of T1 and T2 swapped in every row.
Reihe vertauscht(Reihe r)
{
    for (auto &[links, rechts] : r)
        std::swap(links, rechts);
    return r;
}

// A typed 0 is no rain: before the end of the series it is refused as an empty cell is, and a
// value for the longer return period below the one for the shorter would give a negative w.
TEST_F(Regenende, ATypedZeroOrAFallingRowIsRefusedAndAZeroUInAFileEndsTheDesign)
{
    using namespace ruvo;
    const std::string Null48h = "In der Zeile 48h ist ein Wert 0.";
    const std::string Kleiner48h = "In der Zeile 48h ist der Wert für T2 kleiner als für T1.";
    const std::map<int, std::string> T1T2 = {{9, "1"}, {10, "100"}};
    const std::vector<Fall> faelle = {
        {"A, 48h T2 0",
         true,
         RegenArtKostra,
         stuetzwerte({{16, {"40,5", "0"}}}),
         "",
         {},
         {Null48h},
         {}},
        {"A, 15' 0 / 0",
         true,
         RegenArtKostra,
         stuetzwerte({{2, {"0", "0"}}}),
         "",
         {},
         {"In der Zeile 15' ist ein Wert 0."},
         {}},
        // Kind A needs all six rows: a last row of 0 / 0 is missing as an empty one is.
        {"A, 72h 0 / 0",
         true,
         RegenArtKostra,
         stuetzwerte({{17, {"0", "0"}}}),
         "",
         {},
         {"unvollständige Eingaben."},
         {}},
        {"A, 48h T2 unter T1",
         true,
         RegenArtKostra,
         stuetzwerte({{16, {"40,5", "40,4"}}}),
         "",
         {},
         {Kleiner48h},
         {}},
        {"B, 48h T2 0",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 18, {{16, {"40,5", "0"}}}),
         "",
         T1T2,
         {Null48h},
         {}},
        {"B, 48h T1 0",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 18, {{16, {"0", "110,5"}}}),
         "",
         T1T2,
         {Null48h},
         {}},
        {"B, 48h 0 / 0 vor 72h",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 18, {{16, {"0", "0"}}}),
         "",
         T1T2,
         {Null48h},
         {}},
        {"B, 48h T2 unter T1",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 18, {{16, {"40,5", "40"}}}),
         "",
         T1T2,
         {Kleiner48h},
         {}},
        // Return periods typed the other way round: the values fall with them, and w is not
        // negative.
        {"B, T1 100, T2 1",
         true,
         RegenArtHoehen,
         vertauscht(lokal(RegenArtHoehen)),
         "",
         {{9, "100"}, {10, "1"}},
         {"Wiederkehrzeit T1 > Wiederkehrzeit T2."},
         {}},
        // The other way round, a row whose value for T1 lies below the one for T2 gives the
        // negative w.
        {"B, T1 100, T2 1, 48h T1 unter T2",
         true,
         RegenArtHoehen,
         vertauscht(lokal(RegenArtHoehen, 18, {{16, {"40,5", "40"}}})),
         "",
         {{9, "100"}, {10, "1"}},
         {"In der Zeile 48h ist der Wert für T1 kleiner als für T2."},
         {}},
        {"C, T1 100, T2 1, 48h T1 unter T2",
         true,
         RegenArtSpenden,
         vertauscht(lokal(RegenArtSpenden, 18, {{16, {"2,3", "2,2"}}})),
         "",
         {{9, "100"}, {10, "1"}},
         {"In der Zeile 48h ist der Wert für T1 kleiner als für T2."},
         {}},
        {"B, 48h und 72h 0 / 0",
         true,
         RegenArtHoehen,
         lokal(RegenArtHoehen, 16, {{16, {"0", "0"}}, {17, {"0", "0"}}}),
         "",
         T1T2,
         {},
         {}},
        {"C, 48h T1 0",
         true,
         RegenArtSpenden,
         lokal(RegenArtSpenden, 18, {{16, {"0", "6,4"}}}),
         "",
         T1T2,
         {Null48h},
         {}},
        {"C, 48h T2 unter T1",
         true,
         RegenArtSpenden,
         lokal(RegenArtSpenden, 18, {{16, {"2,3", "2,2"}}}),
         "",
         T1T2,
         {Kleiner48h},
         {}},
        {"D, u(24h) 0",
         true,
         RegenArtUW,
         uw({{15, {"0", "13,2"}}}),
         "",
         {},
         {"In der Zeile 24h ist ein Wert 0."},
         {}},
        {"D, w(90') 0,0",
         true,
         RegenArtUW,
         uw({{7, {"18,5", "0,0"}}}),
         "",
         {},
         {"In der Zeile 90' ist ein Wert 0."},
         {}},
        {"D, 72h 0 / 0", true, RegenArtUW, uw({{17, {"0", "0"}}}), "", {}, {}, {}},
        // A rain file written elsewhere: u = 0 beside w at a support, in the linear and in the
        // power-law range.
        {"u(45') 0 in der Datei",
         false,
         BlattMulde,
         uw({{5, {"0", "6,3"}}}),
         "",
         {},
         {NichtVerwendbar + "u(D) bei 45' ist nicht größer als 0."},
         {}},
        {"u(3h) 0 in der Datei",
         false,
         BlattRigole,
         uw({{9, {"0", "8,8"}}}),
         "",
         {},
         {NichtVerwendbar + "u(D) bei 3h ist nicht größer als 0."},
         {}},
        {"w(10') 0 in der Datei",
         false,
         BlattBecken,
         uw({{1, {"8,6", "0"}}}),
         "",
         {},
         {NichtVerwendbar + "w(D) bei 10' ist nicht größer als 0."},
         {}},
    };
    laufen(faelle, 100);
}

} // namespace
