#pragma once

#include "support/driver.h"

#include "common/textdatei.h"
#include "frame/los.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace rastertest {

// The small hand-made grid of tests/fixtures/qen-raster (see its README): cell (h, v) of the
// regular part has its centre at these grid coordinates.
constexpr int32_t Ostwert(int h)
{
    return 3951550 + (h - 10) * 8450;
}
constexpr int32_t Nordwert(int v)
{
    return 5335000 - (v - 20) * 8450;
}
constexpr int32_t NordwertLetzte = 5326520; // (12, 21), the taller cell on the last line

// Gauss-Krüger of a site in the national cell (13, 22), more than 10 000 m from every regional
// centre.
constexpr int32_t NurBundRechtswert = 4494394, NurBundHochwert = 5316209;

// u(k) and w(k) of the c-th regional cell (1 to 6, in file order).
inline float U(int c, int k)
{
    return static_cast<float>(10.0 * c + k + 0.3);
}
inline float W(int c, int k)
{
    return static_cast<float>(c + k / 10.0 + 0.012);
}

// The bilinear mix computed from the weights of the four centres: the own cell (s - ax)(s - ay),
// the east or west neighbour (s - ay)·ax, the north or south one (s - ax)·ay and the diagonal
// one ax·ay, each over s²; a neighbour missing from the files (0) drops out of the sum.
struct Mischung
{
    int eigene;
    float dx, dy;
    int ostWest, nordSued, diagonal; // regional cells 1 to 6, 0: none
};

inline double gemischt(const Mischung &m, int k, float (*wert)(int, int))
{
    const double s = 8450, ax = std::fabs(m.dx), ay = std::fabs(m.dy);
    const double gewicht[4] = {(s - ax) * (s - ay), (s - ay) * ax, (s - ax) * ay, ax * ay};
    const int zellen[4] = {m.eigene, m.ostWest, m.nordSued, m.diagonal};
    double summe = 0, gewichte = 0;
    for (int i = 0; i < 4; ++i)
        if (zellen[i] != 0) {
            summe += wert(zellen[i], k) * gewicht[i];
            gewichte += gewicht[i];
        }
    return summe / gewichte;
}

// A program on the headless desktop whose data folder is the fixture grid, or a copy of it
// without some of its files; the project form is the current form.
class Raster : public ::testing::Test
{
protected:
    Raster()
        : p(d.desktop())
    {
        ruvo::FormulareAnmelden(p);
        d.services().folders.commonProgramFiles = RUVO_FIXTURES "/qen-raster";
        DatenpfadeSetzen(p);
        p.blatt.AktuellesFormular = "Versickerung";
    }
    ~Raster() override
    {
        if (!kopie_.empty())
            std::filesystem::remove_all(kopie_);
    }

    void ohne(std::initializer_list<std::string> dateien)
    {
        namespace fs = std::filesystem;
        kopie_ =
            fs::path(::testing::TempDir()) /
            ("qen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(kopie_);
        fs::create_directories(kopie_ / "Qen");
        for (const auto &e : fs::directory_iterator(RUVO_FIXTURES "/qen-raster/Qen"))
            fs::copy_file(e.path(), kopie_ / "Qen" / e.path().filename());
        for (const auto &datei : dateien)
            fs::remove(kopie_ / "Qen" / datei);
        d.services().folders.commonProgramFiles = kopie_.string();
        DatenpfadeSetzen(p);
    }
    std::filesystem::path datei(const std::string &name) const { return kopie_ / "Qen" / name; }
    // Damages the copy: the lines of a file changed by `aendern`.
    template <class Aendern> void aendern(const std::string &name, Aendern aendern)
    {
        auto zeilen = ruvo::DateiLesen(datei(name));
        aendern(zeilen);
        ruvo::DateiSchreiben(datei(name), zeilen);
    }

    void punkt(int32_t ostwert, int32_t nordwert)
    {
        p.regen.PunktRechtswert = ostwert;
        p.regen.PunktHochwert = nordwert;
    }
    platform::Form &formular() { return p.formular("Versickerung"); }

    support::Driver d;
    ruvo::Programm p;

private:
    std::filesystem::path kopie_;
};

} // namespace rastertest
