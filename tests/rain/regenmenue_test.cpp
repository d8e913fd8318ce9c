/*
 * Walks between the start sheet, the rain menu "Regenmenue" and the entry form "NurEins", and
 * checks what survives each step. Going back from the entry form unloads it, but its texts are
 * kept in the program state and shown again when the same kind is chosen. Choosing another kind or
 * closing the menu drops them, after a question if DatenGeaendert is set. Answering No leads back
 * into the entry form with the old texts. Window level, active kind and front window are checked
 * along the way, since they have to change together.
 */
#include "regeneingabe_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Regenmenue : public regeneingabe::Programmlauf
{
protected:
    // The first child in z-order is the window in front.
    std::string vorn() { return d.desktop().childrenInZOrder().front()->name(); }
    // The kinds count from 1 and the control array from 0, so kind 3 is button 2.
    platform::Control &knopf(int art) { return d.control("Regenmenue", "Knopf", art - 1); }
    void eingabeZurueck() { menue("Tasten3"); }
    void menueZurueck() { d.click(d.control("Regenmenue", "Steuer", 0)); }

    // A kind B series typed and not saved.
    void ortsreiheGetippt()
    {
        eingabeOeffnen(2);
        d.type(fld(0), "Dornalt");
        d.type(fld(9), "2");
        d.type(links(0), "10,5");
        d.type(rechts(0), "21");
        // Leaves the last cell, so that its text counts as entered before a test goes on.
        d.tab();
    }
    // Checks the form and the active kind together, because a restored text under the wrong kind
    // would be read as something else.
    void erwarteOrtsreihe()
    {
        EXPECT_EQ(vorn(), "NurEins");
        EXPECT_EQ(fld(0).Text(), "Dornalt");
        EXPECT_EQ(fld(9).Text(), "2");
        EXPECT_EQ(links(0).Text(), "10,5");
        EXPECT_EQ(rechts(0).Text(), "21");
        EXPECT_EQ(p.regen.RegenArtAktiv, 2);
    }
};

TEST_F(Regenmenue, FirstKindOpensAnEmptyEntryFormWithoutAQuestion)
{
    regenmenueOeffnen();
    EXPECT_EQ(vorn(), "Regenmenue");
    EXPECT_EQ(d.form("Regenmenue").Caption(), "Regendaten erfassen");
    // Set before the entry form opens, so that the end of the test can show that this name does
    // not reach the save dialog.
    p.vorgaben.DateiName = "projekt"; // left by a project file
    art(1);

    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(vorn(), "NurEins");
    EXPECT_EQ(eingabe().Left(), 0);
    EXPECT_EQ(eingabe().Caption(), "Erfassen und Ändern von Regendaten / KOSTRA Stützwerte - A - ");
    EXPECT_EQ(p.blatt.AktuellesFormular, "NurEins");
    EXPECT_EQ(p.blatt.Fensterebene, 2);
    EXPECT_EQ(p.blatt.LetztesFeld, 15);
    EXPECT_EQ(p.regen.KennungFeld, 11);
    EXPECT_EQ(p.regen.RegenArtBuchstabe, "A");
    EXPECT_EQ(p.blatt.AusProjekt, 0);
    EXPECT_EQ(fld(13).Text(), "21.12.2026");
    EXPECT_EQ(fld(0).Text(), "");
    EXPECT_EQ(fld(0).BorderStyle(), 1);
    EXPECT_EQ(fld(14).BorderStyle(), 1);
    EXPECT_FALSE(fld(10).Enabled());
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);

    // The save dialog offers no file name of the project's.
    for (int k : {2, 6, 13, 15, 16, 17}) {
        d.type(links(k), "10");
        d.type(rechts(k), "30");
    }
    d.tab();
    d.chooseFile((dokumente / "a.str").string());
    speichern();
    ASSERT_EQ(d.services().files.calls.size(), 1u);
    EXPECT_EQ(d.services().files.calls[0].request.fileName, "");
}

struct Artansicht
{
    int art;
    const char *beschriftung;
    const char *kopfLinks, *kopfRechts;
    // The first flag is the visibility of Frame1, the second that of labels 15 to 19 and fields 9
    // and 10.
    bool rasterfeld, wiederkehrzeiten;
};

class Ansicht : public Regenmenue, public testing::WithParamInterface<Artansicht>
{
};

TEST_P(Ansicht, ShowsTheControlsOfTheKind)
{
    const Artansicht a = GetParam();
    eingabeOeffnen(a.art);
    EXPECT_EQ(eingabe().Caption(), a.beschriftung);
    EXPECT_EQ(d.control("NurEins", "Txt", 21).Caption(), a.kopfLinks);
    EXPECT_EQ(d.control("NurEins", "Txt", 22).Caption(), a.kopfRechts);
    EXPECT_EQ(d.control("NurEins", "Frame1", 0).Visible(), a.rasterfeld);
    for (int i = 15; i <= 19; ++i)
        EXPECT_EQ(d.control("NurEins", "Txt", i).Visible(), a.wiederkehrzeiten) << i;
    EXPECT_EQ(fld(9).Visible(), a.wiederkehrzeiten);
    EXPECT_EQ(fld(10).Visible(), a.wiederkehrzeiten);
    // Local series and u and w take all 18 rows, the grid numbers only with support values.
    EXPECT_EQ(links(0).Enabled(), a.art != 1);
    // Field 14 is expected to be enabled for kinds 1 and 2, although kind 2 hides Frame1, and
    // disabled for 3 and 4.
    EXPECT_EQ(fld(14).Enabled(), a.art <= 2);
}

INSTANTIATE_TEST_SUITE_P(
    Regenmenue, Ansicht,
    testing::Values(
        Artansicht{1, "Erfassen und Ändern von Regendaten / KOSTRA Stützwerte - A - ", "hN(T1)",
                   "hN(T2)", true, true},
        Artansicht{2, "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B - ", "hN(T1)",
                   "hN(T2)", false, true},
        Artansicht{3, "Erfassen und Ändern von Regendaten / örtliche Regenspenden  - C - ", "r(T1)",
                   "r(T2)", false, true},
        Artansicht{4, "Erfassen und Ändern von Regendaten / u-und w-Werte (z.B. des DWD) - D - ",
                   "u(D)", "w(D)", false, false}));

TEST_F(Regenmenue, TheSameKindAgainShowsTheKeptTextsWithoutAQuestion)
{
    ortsreiheGetippt();
    eingabeZurueck();
    EXPECT_TRUE(d.messages().empty());
    // With the form unloaded, the texts seen after art(2) can only come from the kept state.
    EXPECT_FALSE(d.desktop().isLoaded("NurEins"));
    EXPECT_EQ(vorn(), "Regenmenue");
    EXPECT_FALSE(knopf(2).Value());
    EXPECT_EQ(p.blatt.Fensterebene, 1);
    // The series still counts as unsaved; no question follows because the same kind is chosen
    // again.
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 1);

    art(2);
    EXPECT_TRUE(d.messages().empty());
    erwarteOrtsreihe();
    EXPECT_EQ(eingabe().Caption(),
              "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B - ");
}

TEST_F(Regenmenue, AfterSavingTheKeptFormNamesItsFile)
{
    eingabeOeffnen(4);
    // Rows 0 to 6 are enough for a series of kind 4 to be saved.
    for (int k = 0; k <= 6; ++k) {
        d.type(links(k), "10");
        d.type(rechts(k), "3");
    }
    d.tab();
    const std::string datei = (dokumente / "uw.str").string();
    d.chooseFile(datei);
    speichern();
    eingabeZurueck();
    art(4);
    // The kept state includes the path, which follows the caption of the kind.
    EXPECT_EQ(eingabe().Caption(),
              "Erfassen und Ändern von Regendaten / u-und w-Werte (z.B. des DWD) - D -    Datei: " +
                  datei);
    EXPECT_EQ(links(6).Text(), "10");
}

TEST_F(Regenmenue, AnotherKindAsksBeforeUnsavedTextsAreLost)
{
    ortsreiheGetippt();
    eingabeZurueck();

    // The question appears inside art(3), so its answer has to be waiting by then.
    d.answerNo();
    art(3);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].prompt, "Erfasste Daten gehen verloren. Weitermachen ?");
    EXPECT_EQ(d.messages()[0].title, "Frage");
    EXPECT_EQ(d.messages()[0].style, 36 + 256); // "Nein" is the default
    // No does not stay in the menu: it reopens the old series and sets the button and RegenArt
    // back from 3 to 2.
    erwarteOrtsreihe();
    EXPECT_TRUE(knopf(2).Value());
    EXPECT_FALSE(knopf(3).Value());
    EXPECT_EQ(p.regen.RegenArt, 2);
    EXPECT_EQ(p.blatt.FrageAntwort, 7);

    // The refusal has put the entry form in front again, so the menu must be reached anew before
    // the second attempt.
    eingabeZurueck();
    d.answerYes();
    art(3);
    EXPECT_EQ(vorn(), "NurEins");
    EXPECT_EQ(p.regen.RegenArtAktiv, 3);
    EXPECT_EQ(fld(0).Text(), "");
    EXPECT_EQ(links(0).Text(), "");
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);
    EXPECT_EQ(d.control("NurEins", "Txt", 21).Caption(), "r(T1)");
}

TEST_F(Regenmenue, LeavingTheMenuAsksBeforeUnsavedTextsAreLost)
{
    eingabeOeffnen(4);
    d.type(links(0), "10");
    d.tab();
    eingabeZurueck();

    d.answerNo();
    menueZurueck();
    ASSERT_EQ(d.messages().size(), 1u);
    // Here a line break parts the two sentences; the question on changing the kind has a blank
    // there.
    EXPECT_EQ(d.messages()[0].prompt, "Erfasste Daten gehen verloren.\r\nWeitermachen ?");
    EXPECT_EQ(vorn(), "NurEins");
    EXPECT_EQ(links(0).Text(), "10");
    EXPECT_TRUE(d.desktop().isLoaded("Regenmenue"));

    eingabeZurueck();
    // Set by hand to show that leaving the menu clears the project name as well.
    p.projekt.Projektname = "vom Projekt";
    d.answerYes();
    menueZurueck();
    EXPECT_FALSE(d.desktop().isLoaded("Regenmenue"));
    EXPECT_EQ(vorn(), "Startblatt");
    EXPECT_EQ(p.blatt.Fensterebene, 0);
    EXPECT_EQ(p.projekt.Projektname, "");
    EXPECT_EQ(p.regen.RegenArtAktiv, 0);
    EXPECT_EQ(p.vorgaben.DatenGeaendert, 0);

    // Nothing unsaved: the menu closes without a question and keeps nothing.
    d.clearMessages();
    eingabeOeffnen(4);
    d.type(links(0), "10");
    d.tab();
    eingabeZurueck();
    // Resetting the flag alone makes the series count as saved, although its text is still kept.
    // So it is the flag that decides about the question, not the presence of texts.
    p.vorgaben.DatenGeaendert = 0;
    menueZurueck();
    EXPECT_TRUE(d.messages().empty());
    EXPECT_FALSE(d.desktop().isLoaded("Regenmenue"));
    // The kept column goes with the menu, even when nothing was asked.
    EXPECT_EQ(p.regen.GemerkteSpalteH[0], "");
}

TEST_F(Regenmenue, TheWindowInChargeComesBackToTheFront)
{
    regenmenueOeffnen();
    d.activate("Startblatt");
    EXPECT_EQ(vorn(), "Regenmenue");
    // The entry form now lies above the menu, so activating the menu has to bring the form forward
    // instead.
    art(2);
    d.activate("Regenmenue");
    EXPECT_EQ(vorn(), "NurEins");
}

} // namespace
