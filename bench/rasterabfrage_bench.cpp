// One lookup of a site's heavy rain in the shipped grid, with spatial interpolation, beside its
// floor: one plain read of the six grid files into buffers that are kept.
#include "support/driver.h"

#include "common/typen.h"
#include "frame/los.h"
#include "frame/programm.h"
#include "rain/regenparameter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class Abfrage
{
public:
    Abfrage()
        : p_(d_.desktop())
    {
        ruvo::FormulareAnmelden(p_);
        d_.services().folders.commonProgramFiles = RUVO_DATA;
        ruvo::DatenpfadeSetzen(p_);
        p_.blatt.AktuellesFormular = "Versickerung";
        // Freiburg: a cell far down the files.
        p_.regen.RegenArtAktiv = ruvo::RegenArtGeographisch;
        p_.regen.GeoKoordinaten = {7, 51, 10, 47, 59, 44};
        p_.regen.RegenInterpolation = 1;
    }
    void nachschlagen()
    {
        ruvo::RegenParameterBerechnen(p_);
        benchmark::DoNotOptimize(p_.regen.ParameterU);
    }
    bool gefunden() const { return p_.bemessung.PruefungOk == 1 && d_.messages().empty(); }

    // The floor: each of the six files read whole, nothing else.
    void lesen()
    {
        const auto &v = p_.vorgaben;
        const std::array<const std::string *, 6> pfade = {&v.RasterRegionalMt, &v.RasterRegionalGt,
                                                          &v.RasterBundMt,     &v.RasterBundGt,
                                                          &v.ParameterDateiU,  &v.ParameterDateiW};
        for (std::size_t i = 0; i < pfade.size(); ++i) {
            std::FILE *f = std::fopen(pfade[i]->c_str(), "rb");
            if (!f)
                continue;
            std::setvbuf(f, nullptr, _IONBF, 0);
            puffer_[i].resize(std::filesystem::file_size(*pfade[i]));
            const std::size_t n = std::fread(puffer_[i].data(), 1, puffer_[i].size(), f);
            std::fclose(f);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(puffer_[i].data());
        }
    }

private:
    support::Driver d_;
    ruvo::Programm p_;
    std::array<std::string, 6> puffer_;
};

void SechsRasterdateienLesen(benchmark::State &state)
{
    Abfrage a;
    for (auto _ : state)
        a.lesen();
}
BENCHMARK(SechsRasterdateienLesen)->Unit(benchmark::kMillisecond);

void Rasterabfrage(benchmark::State &state)
{
    Abfrage a;
    for (auto _ : state)
        a.nachschlagen();
    if (!a.gefunden())
        state.SkipWithError("site not found");
}
BENCHMARK(Rasterabfrage)->Unit(benchmark::kMillisecond);

// Both in turn, so that a busy machine slows both alike: the counters give each one's mean time
// and the lookup's multiple of the floor.
void RasterabfrageZumLesen(benchmark::State &state)
{
    using Uhr = std::chrono::steady_clock;
    Abfrage a;
    Uhr::duration lesen{}, abfrage{};
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        a.lesen();
        const auto t1 = Uhr::now();
        a.nachschlagen();
        const auto t2 = Uhr::now();
        lesen += t1 - t0;
        abfrage += t2 - t1;
    }
    if (!a.gefunden())
        state.SkipWithError("site not found");
    const double n = static_cast<double>(state.iterations());
    const double lesenMs = std::chrono::duration<double, std::milli>(lesen).count() / n;
    const double abfrageMs = std::chrono::duration<double, std::milli>(abfrage).count() / n;
    state.counters["Lesen_ms"] = lesenMs;
    state.counters["Abfrage_ms"] = abfrageMs;
    state.counters["Verhaeltnis"] = abfrageMs / lesenMs;
}
BENCHMARK(RasterabfrageZumLesen)->Unit(benchmark::kMillisecond);

} // namespace
