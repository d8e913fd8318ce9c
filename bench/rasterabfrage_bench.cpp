// One lookup of a site's heavy rain in the shipped grid, with spatial interpolation.
#include "support/driver.h"

#include "common/typen.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "rain/regenparameter.h"

#include <benchmark/benchmark.h>

namespace {

void Rasterabfrage(benchmark::State &state)
{
    support::Driver d;
    ruvo::Programm p(d.desktop());
    ruvo::FormulareAnmelden(p);
    d.services().folders.commonProgramFiles = RUVO_DATA;
    ruvo::DatenpfadeSetzen(p);
    p.blatt.AktuellesFormular = "Versickerung";
    // Freiburg: a cell far down the files, so the parameter files are read nearly to the end.
    p.regen.RegenArtAktiv = ruvo::RegenArtGeographisch;
    p.regen.GeoKoordinaten = {7, 51, 10, 47, 59, 44};
    p.regen.RegenInterpolation = 1;
    for (auto _ : state) {
        ruvo::RegenParameterBerechnen(p);
        benchmark::DoNotOptimize(p.regen.ParameterU);
    }
    if (p.bemessung.PruefungOk != 1)
        state.SkipWithError("site not found");
}
BENCHMARK(Rasterabfrage)->Unit(benchmark::kMillisecond);

} // namespace
