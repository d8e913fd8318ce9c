// One design of a swale on its form: two builds of the design-rain table, the volume series,
// the emptying time and the result fields.
#include "support/driver.h"
#include "support/facility_sheet.h"

#include "common/typen.h"
#include "design/anlagebemessen.h"
#include "frame/programm.h"

#include <benchmark/benchmark.h>

namespace {

// Setup stays outside the timed loop; the passes then repeat the same design on an unchanged form.
void MuldeBemessen(benchmark::State &state)
{
    support::Driver d;
    ruvo::Programm p(d.desktop());
    ruvo::FormulareAnmelden(p);
    p.regen.ParameterU = {5.5f,  8.6f,  10.6f, 12.0f, 13.9f, 15.6f, 16.8f, 18.5f, 19.8f,
                          21.7f, 23.1f, 25.3f, 27.6f, 29.4f, 32.0f, 34.0f, 40.5f, 44.9f};
    p.regen.ParameterW = {2.0f, 3.1f, 3.9f,  4.5f,  5.4f,  6.3f,  7.0f,  7.6f,  8.1f,
                          8.8f, 9.4f, 10.2f, 11.0f, 11.6f, 12.5f, 13.2f, 15.2f, 16.5f};
    platform::Form &f = support::activateFacilitySheet(p, ruvo::BlattMulde);
    // Field index and typed text. Rain series and inputs equal those of the "Mulde" row in the
    // benchmark of all kinds, so both expect "39,9".
    const std::pair<int, const char *> eingaben[] = {{0, "1000"}, {1, "3"},   {2, "1E-5"},
                                                     {15, "0,2"}, {16, "24"}, {17, "150"}};
    for (const auto &[i, text] : eingaben)
        f.Fld(i).setText(text);
    p.blatt.AktFeld = 1000;
    for (auto _ : state) {
        ruvo::AnlageBemessen(p);
        // Keeps the emptying time an observed result, so that the optimiser cannot drop the work
        // behind it.
        benchmark::DoNotOptimize(p.bemessung.Entleerungszeit);
    }
    // Read once after the loop, so the check adds nothing to the measured time.
    if (f.Fld(19).Text() != "39,9")
        state.SkipWithError("unexpected swale volume");
}
BENCHMARK(MuldeBemessen)->Unit(benchmark::kMicrosecond);

} // namespace
