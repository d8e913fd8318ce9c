#pragma once

#include "support/driver.h"
#include "support/facility_sheet.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "platform/design.h"
#include "platform/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pruefungtest {

using Felder = std::map<int, std::string>;
using Auswahl = std::map<std::string, std::string>; // combo box name -> text

// A facility form made for the checks: the text boxes 0 to `letztesFeld`, all framed and
// enabled, and the sheet's combo boxes.
inline platform::FormDesign Pruefformular(const std::string &name, int letztesFeld,
                                          const std::vector<std::string> &combos,
                                          const std::set<int> &ohne = {})
{
    platform::FormDesign f;
    f.name = name;
    f.caption = name;
    f.width = 9000;
    f.height = 7000;
    for (int i = 0; i <= letztesFeld; ++i)
        if (!ohne.count(i))
            f.controls.push_back(
                platform::TextBox("Fld", i, 100 + 1000 * (i % 8), 100 + 300 * (i / 8), 900, 255)
                    .border(1));
    int y = 4000;
    for (const std::string &combo : combos) {
        f.controls.push_back(platform::ComboBox(combo, 100, y, 2000, 315));
        y += 400;
    }
    return f;
}

inline void PruefformularAnmelden(platform::Desktop &d, platform::FormDesign design)
{
    const std::string name = design.name;
    d.registerForm(name, [design](platform::Desktop &desk) {
        return std::make_unique<platform::Form>(desk, design);
    });
}

// Inputs of each sheet that pass every check, fields and combo boxes.
inline const Felder &GueltigeFelder(int16_t blatt)
{
    static const std::map<int16_t, Felder> felder = {
        {ruvo::BlattProjektformular, {{15, "1000"}, {16, "3"}, {21, "1E-5"}}},
        {ruvo::BlattFlaeche, {{0, "1000"}, {1, "3"}, {2, "1E-5"}, {15, "0,2"}, {16, "10"}}},
        {ruvo::BlattMulde,
         {{0, "1000"}, {1, "3"}, {2, "1E-5"}, {15, "0,2"}, {16, "24"}, {17, "150"}}},
        {ruvo::BlattRigole,
         {{0, "1000"},
          {1, "3"},
          {2, "1E-5"},
          {15, "0,2"},
          {16, "1"},
          {17, "1"},
          {18, "0,35"},
          {19, "100"},
          {20, "110"},
          {31, "1"}}},
        {ruvo::BlattRigMul,
         {{0, "1000"},
          {1, "3"},
          {2, "1E-5"},
          {15, "0,2"},
          {16, "0,2"},
          {20, "100"},
          {21, "1"},
          {22, "1"},
          {23, "0,35"},
          {24, "1E-5"},
          {25, "24"},
          {27, "1"},
          {28, "100"},
          {29, "110"},
          {30, "2"}}},
        {ruvo::BlattSchacht,
         {{0, "1000"},
          {1, "5"},
          {2, "1E-5"},
          {15, "0,2"},
          {16, "1000"},
          {17, "1200"},
          {26, "1E-4"},
          {30, "1"},
          {31, "0,5"},
          {32, "0,5"}}},
        {ruvo::BlattBecken,
         {{0, "1000"},
          {1, "3"},
          {2, "1E-5"},
          {15, "0,2"},
          {16, "24"},
          {17, "10"},
          {29, "5"},
          {30, "2"}}},
    };
    return felder.at(blatt);
}

inline Auswahl GueltigeAuswahl(int16_t blatt)
{
    Auswahl a;
    if (blatt >= ruvo::BlattMulde && blatt <= ruvo::BlattBecken)
        a["FaktorFz"] = "1,20";
    if (blatt == ruvo::BlattSchacht)
        a["Schachtart"] = "Schacht Typ B";
    if (blatt == ruvo::BlattBecken)
        a["Beckenart"] = "Ja, Beckensohle ist 100 % durchlässig";
    return a;
}

// A fresh program with one sheet active and shown, on the sheet's own form, or on one made here
// without the controls named.
class Pruefstand
{
public:
    support::Driver d;
    ruvo::Programm p{d.desktop()};

    explicit Pruefstand(int16_t blatt, const std::set<int> &ohneFelder = {},
                        const std::vector<std::string> &ohneCombos = {})
    {
        ruvo::FormulareAnmelden(p);
        using namespace ruvo;
        // A form that lacks controls is made here in place of the sheet's own.
        if (!ohneFelder.empty() || !ohneCombos.empty()) {
            std::vector<std::string> combos = {"FaktorFz"};
            if (blatt == BlattSchacht)
                combos.push_back("Schachtart");
            if (blatt == BlattBecken)
                combos.push_back("Beckenart");
            std::erase_if(combos, [&](const std::string &c) {
                return std::find(ohneCombos.begin(), ohneCombos.end(), c) != ohneCombos.end();
            });
            const std::map<int16_t, std::pair<std::string, int>> formulare = {
                {BlattRigole, {"Rigole", 32}},
                {BlattRigMul, {"RigMul", 42}},
                {BlattSchacht, {"Schacht", 33}},
                {BlattBecken, {"Becken", 42}}};
            const auto &[name, letztes] = formulare.at(blatt);
            PruefformularAnmelden(d.desktop(), Pruefformular(name, letztes, combos, ohneFelder));
        }
        if (blatt == BlattProjektformular) {
            p.blatt.AktivesBlatt = BlattProjektformular;
            p.blatt.AktuellesFormular = "Versickerung";
            p.blatt.LetztesFeld = 21;
            p.aktuell().Show();
        } else {
            support::activateFacilitySheet(p, blatt);
            // The fields that the form enables for pipes and for a type-B shaft.
            const std::map<int16_t, std::vector<int>> bedingt = {
                {BlattRigole, {19, 20}}, {BlattRigMul, {28, 29, 30}}, {BlattSchacht, {26, 32}}};
            if (bedingt.count(blatt))
                for (int i : bedingt.at(blatt))
                    if (platform::Control *c = form().findControl("Fld", i)) {
                        c->setEnabled(true);
                        c->setBorderStyle(1);
                    }
        }
    }

    platform::Form &form() { return p.aktuell(); }
    std::string feld(int index) { return form().Fld(index).Text(); }

    // The sheet's valid inputs with the case's changes on top. The combo boxes come first and
    // show their stored texts, as when the form is opened: the shaft type then sets up its
    // fields before they are written.
    void fuellen(int16_t blatt, const Felder &aenderungen, const Auswahl &auswahl = {})
    {
        Auswahl a = GueltigeAuswahl(blatt);
        for (const auto &[name, t] : auswahl)
            a[name] = t;
        for (const auto &[name, t] : a) {
            if (name == "Schachtart")
                p.projekt.SchachtartText = t;
            else if (name == "Beckenart")
                p.projekt.BeckenartText = t;
            if (platform::Control *c = form().findControl(name))
                c->setText(t);
        }
        Felder felder = GueltigeFelder(blatt);
        for (const auto &[i, t] : aenderungen)
            felder[i] = t;
        for (auto it = felder.begin(); it != felder.end();) {
            if (platform::Control *c = form().findControl("Fld", it->first)) {
                c->setText(it->second);
                ++it;
            } else {
                it = felder.erase(it); // a field the form is made without
            }
        }
        eingaben_ = felder;
    }
    const Felder &eingaben() const { return eingaben_; }

    // The index of the focused field of the current form, -1 for any other control or none.
    int fokusFeld()
    {
        platform::Control *c = d.desktop().focus();
        if (!c || &c->form() != &form() || c->name() != "Fld")
            return -1;
        return c->index();
    }

private:
    Felder eingaben_;
};

// Each box as "title|style|prompt".
inline std::vector<std::string> Boxen(const support::Driver &d)
{
    std::vector<std::string> boxen;
    for (const auto &m : d.messages())
        boxen.push_back(m.title + "|" + std::to_string(m.style) + "|" + m.prompt);
    return boxen;
}

inline std::string Fehler(const std::string &prompt)
{
    return "Fehler|16|" + prompt;
}

} // namespace pruefungtest
