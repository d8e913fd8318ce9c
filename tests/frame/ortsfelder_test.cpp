/*
 * Checks how the rain source text becomes a rain kind and which location fields that kind enables,
 * once on the project form and once on a facility form. Each test walks a table of cases on one
 * form that lives through all of them, so every pass first sets again what the earlier pass may
 * have changed. The fields are reached through p.aktuell(), so a test names the current form
 * before it touches one.
 */
#include "stellvertreter.h"

#include "common/typen.h"
#include "frame/ortsfelder.h"
#include "frame/programm.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Ortsfelder : public testing::Test
{
protected:
    Ortsfelder() { ruvo::FormulareAnmelden(p); }

    platform::Control &feld(int i) { return p.aktuell().Fld(i); }
    // The fields of `von` to `bis` that are enabled, and whether each is framed exactly then.
    std::vector<int> freigegeben(int von, int bis)
    {
        // Besides returning the list, a call reports a failure for each field whose border is not
        // 1 when enabled and 0 when disabled.
        std::vector<int> frei;
        for (int i = von; i <= bis; ++i) {
            if (feld(i).Enabled())
                frei.push_back(i);
            EXPECT_EQ(feld(i).BorderStyle(), feld(i).Enabled() ? 1 : 0) << i;
        }
        return frei;
    }

    support::Driver d;
    ruvo::Programm p{d.desktop()};
};

// Both ends are included: Bereich(6, 11) gives the six numbers 6 to 11.
std::vector<int> Bereich(int von, int bis)
{
    std::vector<int> b;
    for (int i = von; i <= bis; ++i)
        b.push_back(i);
    return b;
}

TEST_F(Ortsfelder, RainSourceOfTheProjectFormSetsTheKindAndItsLocationFields)
{
    // A recognised source sets both kinds: "Geograf. Koord." gives 7 and 7 and frees fields 6 to
    // 11. An unknown one sets RegenArt to 0 but keeps RegenArtAktiv. The comparison heeds case, so
    // the last row counts as unknown and stays at 3.
    struct
    {
        const char *quelle;
        int16_t aktivVorher;
        int16_t art, aktiv;
        bool geleert;
        std::vector<int> frei; // of fields 4 to 11
        bool knoepfe;
    } const faelle[] = {
        {"aus Datei", -1, 5, 5, true, {}, false},
        {"Gauß-Krüger Koord.", 5, 6, 6, false, {4, 5}, true},
        {"Geograf. Koord.", 6, 7, 7, false, Bereich(6, 11), true},
        // A text that names no source keeps the kind in effect, whose fields come back.
        {"", 7, 0, 7, true, Bereich(6, 11), true},
        {"gauß-krüger koord.", 3, 0, 3, true, {}, false},
    };
    // The form's own reactions to the texts and buttons set here are not this procedure's.
    stellvertreter::ProjektformularAnmelden(d.desktop());
    p.blatt.AktuellesFormular = "Versickerung";
    p.blatt.RegenQuelleFeld = 18;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.quelle);
        // Starting filled, enabled and framed makes emptying and disabling visible. The loop also
        // writes to field 18, so the source text has to follow it.
        for (int i = 3; i <= 21; ++i) {
            feld(i).setText("x");
            feld(i).setEnabled(true);
            feld(i).setBorderStyle(1);
        }
        feld(18).setText(f.quelle);
        p.aktuell().Knopf(1).setValue(true);
        p.aktuell().Knopf(0).setEnabled(true);
        p.aktuell().Knopf(1).setEnabled(true);
        p.regen.RegenArtAktiv = f.aktivVorher;
        p.bemessung.PruefungOk = 0;

        ruvo::RegenArtErmitteln(p);

        EXPECT_EQ(p.regen.RegenArt, f.art);
        EXPECT_EQ(p.regen.RegenArtAktiv, f.aktiv);
        EXPECT_EQ(p.bemessung.PruefungOk, 1);
        EXPECT_EQ(freigegeben(4, 11), f.frei);
        // Fields 4 to 14 and 19 to 20 are sampled with their ends; 3, 15 and 21 lie just outside
        // and keep their text.
        for (int i : {4, 5, 6, 11, 12, 13, 14, 19, 20})
            EXPECT_EQ(feld(i).Text(), f.geleert ? "" : "x") << i;
        EXPECT_EQ(feld(3).Text() + feld(15).Text() + feld(21).Text(), "xxx"); // never touched
        platform::Control &ja = p.aktuell().Knopf(0);
        platform::Control &nein = p.aktuell().Knopf(1);
        EXPECT_EQ(ja.Enabled() && nein.Enabled(), f.knoepfe);
        EXPECT_FALSE(ja.Value());
        // The second button was set before the call, so it stays set only where the texts are kept
        // too.
        EXPECT_EQ(nein.Value(), !f.geleert);
    }
}

TEST_F(Ortsfelder, FacilityFormShowsTheLocationFieldsOfItsKindFramedOnlyWhenEnabled)
{
    struct
    {
        const char *grundwasser; // field 1
        int16_t art;
        std::vector<int> frei; // of fields 3 to 11
    } const faelle[] = {
        {"", 6, {}}, // as on activation: field 1 is still empty
        {"", 5, {}}, {"3", 6, {4, 5}}, {"3", 7, Bereich(6, 11)}, {"3", 5, {3}}, {"3", 0, {}},
    };
    // The kind alone frees nothing: with 6 and an empty field 1 the list is empty, with "3" it is
    // 4 and 5.
    p.blatt.AktuellesFormular = "Mulde";
    p.blatt.LetztesFeld = 29;
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.grundwasser) + " " + std::to_string(f.art));
        feld(1).setText(f.grundwasser);
        feld(3).setEnabled(true); // only ever disabled here
        p.regen.RegenArt = f.art;

        ruvo::OrtsfelderFreigeben(p);

        EXPECT_EQ(freigegeben(3, 11), f.frei);
        EXPECT_EQ(freigegeben(15, 17), Bereich(15, 17));    // inputs
        EXPECT_EQ(freigegeben(19, 25), std::vector<int>{}); // results
    }
}

} // namespace
