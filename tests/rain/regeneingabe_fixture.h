#pragma once

// The program started as the user finds it, with a documents folder of its own, and the way to
// the rain-entry form: the start page's "Regendaten erfassen     " and a kind on the rain menu.
#include "frame/los.h"
#include "frame/programm.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace regeneingabe {

namespace fs = std::filesystem;

class Programmlauf : public testing::Test
{
protected:
    Programmlauf()
    {
        static std::atomic<int> zaehler{0};
        dokumente = fs::path(testing::TempDir()) /
                    ("ruvo-regen-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler));
        fs::create_directories(dokumente);
        ruvo::FormulareAnmelden(p);
        d.services().folders.documents = dokumente.string();
        d.services().folders.commonProgramFiles = (dokumente / "gemeinsam").string();
        ruvo::Main(p);
    }
    ~Programmlauf() override
    {
        std::error_code fehler;
        fs::remove_all(dokumente, fehler);
    }

    void regenmenueOeffnen() { d.menu("Startblatt", "Menue", 2); }

    // Kind 1 to 4 (A to D) on the rain menu, which must be open.
    void art(int art) { d.click(d.control("Regenmenue", "Knopf", art - 1)); }

    // The start page's rain entry and a kind: the rain-entry form in front.
    void eingabeOeffnen(int artNummer)
    {
        regenmenueOeffnen();
        art(artNummer);
    }

    platform::Form &eingabe() { return d.form("NurEins"); }
    platform::Control &fld(int i) { return d.control("NurEins", "Fld", i); }
    platform::Control &links(int zeile) { return d.control("NurEins", "hn0", zeile); }
    platform::Control &rechts(int zeile) { return d.control("NurEins", "rn0", zeile); }
    void menue(const char *name, int index = -1) { d.menu("NurEins", name, index); }
    void speichern() { menue("Tasten", 2); }
    void oeffnen() { menue("Tasten", 1); }

    // Types the values into the rows, left then right; Tab leaves the last cell.
    void zeilen(const std::vector<std::pair<int, std::pair<std::string, std::string>>> &werte)
    {
        for (const auto &[zeile, paar] : werte) {
            d.type(links(zeile), paar.first);
            d.type(rechts(zeile), paar.second);
        }
        d.tab();
    }

    std::string dateiInhalt(const fs::path &pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), {});
    }

    fs::path fixture(const std::string &name) { return fs::path(RUVO_FIXTURES) / "regen" / name; }

    std::string letzteMeldung()
    {
        return d.messages().empty() ? std::string() : d.messages().back().prompt;
    }

    fs::path dokumente;
    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

} // namespace regeneingabe
