#pragma once

#include "support/driver.h"
#include "support/facility_sheet.h"

#include "frame/programm.h"
#include "platform/design.h"
#include "platform/runtime_error.h"
#include "reports/bemessungdrucken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace berichttest {

// One printed text as the page shows it.
struct Zeile
{
    float y = 0;
    float x = 0;
    bool fett = false;
    std::string text;

    bool operator==(const Zeile &o) const
    {
        return std::fabs(y - o.y) < 0.01f && std::fabs(x - o.x) < 0.01f && fett == o.fett &&
               text == o.text;
    }
};

inline std::ostream &operator<<(std::ostream &os, const Zeile &z)
{
    return os << "{" << z.y << ", " << z.x << ", " << (z.fett ? "fett" : "normal") << ", \""
              << z.text << "\"}";
}

// A facility form with the fields, surcharge factor and dialogs the report reads, to stand in
// for the program's own when a test needs one that lacks something.
inline platform::FormDesign Stellvertreter(const std::string &name, int letztesFeld,
                                           bool mitFaktor = true)
{
    platform::FormDesign f;
    f.name = name;
    f.caption = name;
    f.width = 10995;
    f.height = 7380;
    f.mdiChild = true;
    for (int i = 0; i <= letztesFeld; ++i) {
        // The basin form has no fields 19 to 25.
        if (name == "Becken" && i >= 19 && i <= 25)
            continue;
        f.controls.push_back(platform::TextBox("Fld", i, 100, 100 + 260 * i, 800, 255));
    }
    if (mitFaktor)
        f.controls.push_back(platform::ComboBox("FaktorFz", 2000, 100, 875, 315).caption("1,20"));
    f.controls.push_back(platform::CommonDialog("Zusatz"));
    f.controls.push_back(platform::CommonDialog("zusatz1"));
    return f;
}

class BerichtTest : public ::testing::Test
{
protected:
    support::Driver d;
    ruvo::Programm p{d.desktop()};
    support::RecordingPrintService &druck = d.services().printing;

    void SetUp() override
    {
        ruvo::FormulareAnmelden(p);
        p.projekt.Projektname = "Neubau Lindenweg";
        p.projekt.Projektdatum = "21.12.2026";
        p.projekt.Projektbemerkung = "Variante 1";
        p.projekt.RegenQuelle = "Gauß-Krüger Koord.";
        p.projekt.RaeumlichInterpoliert = "ja";
        p.projekt.RasterHorizontal = "59";
        p.projekt.RasterVertikal = "73";
        p.projekt.MittelpunktOstWest = "1,25 km östlich";
        p.projekt.MittelpunktNordSued = "0,5 km südlich";
    }

    void anmelden(platform::FormDesign design)
    {
        std::string name = design.name;
        d.desktop().registerForm(name, [design](platform::Desktop &desk) {
            return std::make_unique<platform::Form>(desk, design);
        });
    }

    platform::Form &blatt(int16_t nummer) { return support::activateFacilitySheet(p, nummer); }

    // Inputs before results, as a form's input change empties its results.
    void fuellen(const std::map<int, std::string> &felder)
    {
        p.blatt.AktFeld = 1000;
        for (const auto &[index, text] : felder)
            p.aktuell().Fld(index).setText(text);
    }

    // The site values that every form shows in the same fields.
    void ortFuellen()
    {
        fuellen({{0, "1200"},
                 {1, "3,5"},
                 {2, "1E-05"},
                 {3, "KOSTRA-DWD-2010R"},
                 {4, "3512345"},
                 {5, "5612345"},
                 {6, "9"},
                 {7, "27"},
                 {8, "5"},
                 {9, "51"},
                 {10, "18"},
                 {11, "36"},
                 {15, "0,2"}});
    }

    void warnen(int platz, const std::string &text, int16_t flagge = 1)
    {
        p.bemessung.Warntexte[static_cast<std::size_t>(platz)] = text;
        p.bemessung.WarnungAktiv[static_cast<std::size_t>(platz)] = flagge;
    }

    // The report, printed on the printer chosen in the dialog; returns what the page shows.
    std::vector<Zeile> drucken(const std::string &drucker = "Standarddrucker")
    {
        d.choosePrinter(drucker);
        std::size_t vorher = druck.device(drucker).pages.size();
        ruvo::BemessungDrucken(p);
        const auto &seiten = druck.device(drucker).pages;
        if (seiten.size() <= vorher) {
            ADD_FAILURE() << "keine neue Seite auf " << drucker;
            return {};
        }
        return sichtbar(seiten.back());
    }

    // The texts that show: every one in the report's size, in the printer's own face.
    static std::vector<Zeile> sichtbar(const std::vector<support::PrintedText> &seite)
    {
        std::vector<Zeile> z;
        for (const auto &t : seite) {
            EXPECT_EQ(t.fontName, "Arial") << t.text;
            EXPECT_EQ(t.fontSize, 10.0f) << t.text;
            if (!t.text.empty())
                z.push_back({t.y, t.x, t.bold, t.text});
        }
        return z;
    }

    // The texts of the line at y, its subscripts 70 twips lower included, in the order printed.
    static std::vector<Zeile> bei(const std::vector<Zeile> &seite, float y)
    {
        std::vector<Zeile> z;
        for (const auto &t : seite)
            if (std::fabs(t.y - y) < 0.01f || std::fabs(t.y - (y + 70)) < 0.01f)
                z.push_back(t);
        return z;
    }

    static const Zeile *finde(const std::vector<Zeile> &seite, const std::string &text)
    {
        for (const auto &t : seite)
            if (t.text == text)
                return &t;
        return nullptr;
    }
};

} // namespace berichttest
