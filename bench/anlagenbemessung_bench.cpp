// One design of each facility kind on its form, as "Rechnen" runs it after its checks: the
// design-rain tables, the kind's series or search, the emptying time and the result fields.
#include "support/driver.h"
#include "support/facility_sheet.h"

#include "common/typen.h"
#include "design/anlagebemessen.h"
#include "frame/programm.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One benchmark case: what goes into a form before the design and the text that must stand in one
// of its fields afterwards. Numbers are kept as text with a decimal comma, because they are set
// into the fields the way a user would type them.
struct Anlage
{
    const char *name;
    int16_t blatt;
    // Each pair is the index handed to `Fld` and the text set there.
    std::vector<std::pair<int, const char *>> eingaben;
    std::vector<std::pair<const char *, const char *>> auswahl; // combo boxes
    // Copied into both pipe counts before each design, whatever the kind; 0 in the rows for kinds
    // without pipes.
    int16_t rohre;
    int ergebnisfeld;
    const char
        *ergebnis; // the result the inputs give, so that a benchmark of a failed design shows
};

const char *const Fz = "1,20";

// Must stay above `angemeldet`: objects with dynamic initialisation in one source file are built
// from top to bottom, and the registration below walks this vector while the program is still
// starting.
const std::vector<Anlage> Anlagen = {
    {"Flaeche",
     ruvo::BlattFlaeche,
     {{0, "1000"}, {1, "2"}, {2, "5E-4"}, {15, "0,2"}, {16, "10"}},
     {},
     0,
     19,
     "24,9"},
    {"Mulde",
     ruvo::BlattMulde,
     {{0, "1000"}, {1, "3"}, {2, "1E-5"}, {15, "0,2"}, {16, "24"}, {17, "150"}},
     {},
     0,
     19,
     "39,9"},
    {"Rigole",
     ruvo::BlattRigole,
     {{0, "1000"},
      {1, "3"},
      {2, "1E-5"},
      {15, "0,2"},
      {16, "1"},
      {17, "1"},
      {18, "0,35"},
      {19, "100"},
      {20, "110"}},
     {{"FaktorFz", Fz}},
     1,
     22,
     "95,28"},
    {"MuldenRigole",
     ruvo::BlattRigMul,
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
     {{"FaktorFz", Fz}},
     1,
     34,
     "73,03"},
    {"Schacht",
     ruvo::BlattSchacht,
     {{0, "150"},
      {1, "8"},
      {2, "1E-4"},
      {15, "0,2"},
      {16, "1000"},
      {17, "1200"},
      {30, "1"},
      {31, "0,5"}},
     {{"Schachtart", "Schacht Typ A"}, {"FaktorFz", Fz}},
     0,
     19,
     "3,20"},
    {"Becken",
     ruvo::BlattBecken,
     {{0, "5000"},
      {1, "4"},
      {2, "2E-5"},
      {15, "0,2"},
      {16, "24"},
      {17, "20"},
      {29, "10"},
      {30, "2"}},
     {{"Beckenart", "Ja, Beckensohle ist 100 % durchlässig"}, {"FaktorFz", Fz}},
     0,
     31,
     "198"},
};

// Fills the form once, outside the timed loop, so that only the design and the small resets beside
// it are measured.
void Bemessen(benchmark::State &state, const Anlage &a)
{
    support::Driver d;
    ruvo::Programm p(d.desktop());
    ruvo::FormulareAnmelden(p);
    // Both series hold 18 values, as many as there are durations in `DauerMinuten`.
    p.regen.ParameterU = {5.5f,  8.6f,  10.6f, 12.0f, 13.9f, 15.6f, 16.8f, 18.5f, 19.8f,
                          21.7f, 23.1f, 25.3f, 27.6f, 29.4f, 32.0f, 34.0f, 40.5f, 44.9f};
    p.regen.ParameterW = {2.0f, 3.1f, 3.9f,  4.5f,  5.4f,  6.3f,  7.0f,  7.6f,  8.1f,
                          8.8f, 9.4f, 10.2f, 11.0f, 11.6f, 12.5f, 13.2f, 15.2f, 16.5f};
    platform::Form &f = support::activateFacilitySheet(p, a.blatt);
    // The shaft and basin kinds are also written to the project, so that the project's text and
    // the combo box agree.
    for (const auto &[name, text] : a.auswahl) {
        if (std::string(name) == "Schachtart")
            p.projekt.SchachtartText = text;
        if (std::string(name) == "Beckenart")
            p.projekt.BeckenartText = text;
        f.combo(name).setText(text);
    }
    for (const auto &[i, text] : a.eingaben)
        f.Fld(i).setText(text);
    p.blatt.AktFeld = 1000;
    for (auto _ : state) {
        // Set anew in each pass, so that every design starts from the same counts even if the one
        // before changed them.
        p.bemessung.RohrAnzahlRigole = a.rohre;
        p.bemessung.RohrAnzahlMuldenRigole = a.rohre;
        ruvo::AnlageBemessen(p);
        d.clearMessages(); // a warning box per design would pile up
        benchmark::DoNotOptimize(p.bemessung.Entleerungszeit);
    }
    // Compares the displayed text, so rounding and the comma count too. It looks once, after the
    // loop, at what the last design left; a mismatch marks the run as an error instead of letting
    // its time pass for a valid one.
    if (f.Fld(a.ergebnisfeld).Text() != a.ergebnis)
        state.SkipWithError(("unexpected result " + f.Fld(a.ergebnisfeld).Text()).c_str());
}

// The variable exists for its initialiser, which registers one benchmark per row before `main`
// runs, under names such as "Bemessen/Mulde".
const bool angemeldet = [] {
    for (const Anlage &a : Anlagen)
        benchmark::RegisterBenchmark((std::string("Bemessen/") + a.name).c_str(), Bemessen, a)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
