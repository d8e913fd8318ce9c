#pragma once

#include "support/driver.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/blattaktivieren.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace anlagenformular {

// The facility forms by sheet: form name, "Rechnen" menu, result fields.
struct Art
{
    int16_t blatt;
    const char *formular;
    const char *rechnen;
    std::vector<int> ergebnisse;
};

inline const std::vector<Art> &Arten()
{
    static const std::vector<Art> arten = {
        {ruvo::BlattFlaeche, "Fläche", "TasteRe", {18, 19, 20, 21}},
        {ruvo::BlattMulde, "Mulde", "TastenRe", {19, 20, 21, 22, 23, 24, 25, 29}},
        {ruvo::BlattRigole, "Rigole", "TastenRe", {22, 23, 24, 25, 26, 27, 32}},
        {ruvo::BlattRigMul, "RigMul", "TastenRe", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}},
        {ruvo::BlattSchacht, "Schacht", "TastenRe", {19, 20, 21, 22, 23, 24, 25, 33}},
        {ruvo::BlattBecken, "Becken", "TasteRe", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42}},
    };
    return arten;
}

inline const Art &ArtVon(int16_t blatt)
{
    return Arten().at(static_cast<std::size_t>(blatt - 1));
}

// A heavy-rain series of a plausible site (u and w in mm of the 18 standard durations).
constexpr std::array<float, 18> RegenU = {5.5f,  8.6f,  10.6f, 12.0f, 13.9f, 15.6f,
                                          16.8f, 18.5f, 19.8f, 21.7f, 23.1f, 25.3f,
                                          27.6f, 29.4f, 32.0f, 34.0f, 40.5f, 44.9f};
constexpr std::array<float, 18> RegenW = {2.0f,  3.1f,  3.9f,  4.5f,  5.4f,  6.3f,
                                          7.0f,  7.6f,  8.1f,  8.8f,  9.4f,  10.2f,
                                          11.0f, 11.6f, 12.5f, 13.2f, 15.2f, 16.5f};

// A rain file of that series, as the rain-entry form saves it and the project then names it: the
// fixtures' rain file with u and w replaced.
inline void RegendateiSchreiben(const std::filesystem::path &ziel)
{
    std::vector<std::string> zeilen =
        ruvo::DateiLesen(std::filesystem::path(RUVO_FIXTURES) / "regen" / "dornalt_b.str");
    const auto spalte = [](float wert, std::size_t breite) {
        std::string t = ruvo::CStr(wert);
        t.resize(breite, ' ');
        return t;
    };
    for (std::size_t k = 0; k < 18; ++k) {
        zeilen[4 + k].replace(17, 5, spalte(RegenU[k], 5));
        zeilen[4 + k].replace(30, 6, spalte(RegenW[k], 6));
    }
    ruvo::DateiSchreiben(ziel, zeilen);
}

// Types over what the control holds, as a user does.
inline void Ueberschreiben(support::Driver &d, platform::Control &c, const std::string &t)
{
    d.selectAll(c);
    if (t.empty())
        d.backspace(c);
    else
        d.type(c, t);
}

// A project of a plausible site with the project form beneath, as its "Versickerungsart"
// leaves things: the facility forms are opened by the sheet activation.
class Formular : public ::testing::Test
{
protected:
    Formular()
        : p(d.desktop())
    {
        // Saving writes the settings file there too.
        dokumente = std::filesystem::path(testing::TempDir()) /
                    (std::string("anlagenformular_") +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dokumente);
        d.services().folders.documents = dokumente.string();
        ruvo::FormulareAnmelden(p);
        auto &pd = p.projekt;
        pd.AuText = "1000";
        pd.GrundwasserabstandText = "3";
        pd.KfText = "1E-5";
        pd.AuHerkunftText = "ohne genaue Flächenermittlung";
        // The project names its rain: the series saved as a rain file.
        regendatei = dokumente / "regen.str";
        RegendateiSchreiben(regendatei);
        pd.RegenQuelle = "aus Datei";
        pd.Regendatei = regendatei.string();
        pd.DwdStationText = "regen.str";
        p.regen.RegenArt = p.regen.RegenArtAktiv = ruvo::RegenArtDatei;
        p.regen.ParameterU = RegenU;
        p.regen.ParameterW = RegenW;
        p.blatt.Fensterebene = 1;
        p.blatt.AktivesBlatt = ruvo::BlattProjektformular;
        p.blatt.AktuellesFormular = "Versickerung";
        p.formular("Versickerung").Show();
        p.vorgaben.FzVorgabe = "1,2";
    }
    ~Formular() override { std::filesystem::remove_all(dokumente); }

    // As the menus do: the open facility form is closed first.
    platform::Form &oeffnen(int16_t blatt)
    {
        for (const Art &art : Arten())
            if (platform::Form *offen = d.desktop().loadedForm(art.formular))
                offen->Unload();
        p.blatt.AktivesBlatt = blatt;
        ruvo::BlattAktivieren(p);
        return f();
    }
    // The swale with the inputs of a design worked out apart from this program.
    platform::Form &mulde()
    {
        auto &pd = p.projekt;
        pd.HaeufigkeitMuldeText = "0,2";
        pd.EntleerungszeitMaxMuldeText = "24";
        pd.SickerflaecheMuldeText = "150";
        return oeffnen(ruvo::BlattMulde);
    }

    platform::Form &f() { return p.aktuell(); }
    platform::Control &feld(int i) { return f().Fld(i); }
    platform::Control &kombi(const char *name) { return f().combo(name); }
    std::string text(int i) { return feld(i).Text(); }
    void eingeben(platform::Control &c, const std::string &t) { Ueberschreiben(d, c, t); }
    void eingeben(int i, const std::string &t) { eingeben(feld(i), t); }
    void menue(const char *name, int index = -1) { d.menu(f().menu(name, index)); }
    void rechnen() { menue(ArtVon(p.blatt.AktivesBlatt).rechnen); }
    bool hatFokus(const platform::Control &c) { return d.desktop().focus() == &c; }

    // The results as the program would write them: no edit of the user's.
    void ergebnisseSetzen(const std::string &t)
    {
        const int16_t aktFeld = p.blatt.AktFeld;
        p.blatt.AktFeld = 1000;
        for (int i : ArtVon(p.blatt.AktivesBlatt).ergebnisse)
            feld(i).setText(t);
        p.blatt.AktFeld = aktFeld;
    }
    std::map<int, std::string> ergebnisse()
    {
        std::map<int, std::string> m;
        for (int i : ArtVon(p.blatt.AktivesBlatt).ergebnisse)
            m[i] = text(i);
        return m;
    }
    std::map<int, std::string> alle(const std::string &t)
    {
        std::map<int, std::string> m;
        for (int i : ArtVon(p.blatt.AktivesBlatt).ergebnisse)
            m[i] = t;
        return m;
    }
    std::vector<std::string> boxen() const
    {
        std::vector<std::string> b;
        for (const auto &m : d.messages())
            b.push_back(m.title + "|" + std::to_string(m.style) + "|" + m.prompt);
        return b;
    }
    static std::string fehler(const std::string &meldung) { return "Fehler|16|" + meldung; }
    // Every printed text of the last page of the printer.
    std::vector<std::string> seite(const std::string &drucker)
    {
        std::vector<std::string> texte;
        if (!d.pages(drucker).empty())
            for (const auto &t : d.pages(drucker).back())
                texte.push_back(t.text);
        return texte;
    }

    std::filesystem::path dokumente, regendatei;
    support::Driver d;
    ruvo::Programm p;
};

} // namespace anlagenformular
