#pragma once

#include "support/driver.h"

#include "frame/los.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace versickerung {

// The program started with the shipped grid data and the project form opened from the start
// page, as the user does it. Each test has a documents folder of its own.
class Projekt : public ::testing::Test
{
protected:
    Projekt()
        : p(d.desktop())
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("ruvo_vform_") + info->name() + "_" + std::to_string(getpid());
        for (char &c : name)
            if (c == '/')
                c = '_';
        ordner = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(ordner);
        d.services().folders.documents = ordner.string();
        d.services().folders.commonProgramFiles = RUVO_DATA;
        ruvo::FormulareAnmelden(p);
        // The start-up builds the grid-file paths from this folder.
        ruvo::Main(p);
        d.menu("Startblatt", "Menue", 1);
    }
    ~Projekt() override
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }

    platform::Form &f() { return p.formular("Versickerung"); }
    platform::Control &feld(int i) { return f().Fld(i); }
    std::string text(int i) { return f().Fld(i).Text(); }
    void tippen(int i, std::string_view t) { d.type(feld(i), t); }
    void menue(std::string_view name, int index = -1) { d.menu("Versickerung", name, index); }
    bool offen(std::string_view form) { return p.desktop.isLoaded(form); }
    platform::Control *fokus() { return d.desktop().focus(); }

    // "Regen nach Gauß-Krüger Koordinaten" (6) or "Regen nach geografischen Koordinaten" (7).
    void quelle(int art) { menue("TastenR1", art == 6 ? 2 : 3); }

    // The user types each text into its field and goes on with Tab.
    void eingeben(int erstesFeld, const std::vector<std::string> &texte)
    {
        for (std::size_t k = 0; k < texte.size(); ++k) {
            tippen(erstesFeld + static_cast<int>(k), texte[k]);
            d.tab();
        }
    }

    // A site in Hamburg, in the regional grid of the shipped data.
    void hamburg()
    {
        quelle(7);
        eingeben(6, {"9", "59", "32", "53", "33", "01"});
    }

    std::vector<std::string> meldungen() const { return d.messageTexts(); }

    support::Driver d;
    ruvo::Programm p;
    std::filesystem::path ordner;
};

} // namespace versickerung
