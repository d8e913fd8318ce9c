/*
 * Runs the print frame against a recording print service and checks which pages go out, on which
 * printer, and which default printer is left afterwards. The fixture's helper calls DruckBeginnen,
 * draws one line, then calls DruckBeenden and StandarddruckerSetzen in that order; a simulated
 * fault skips the last two. The program and the print service live for a whole test, so a page or
 * a default printer left over by one printout is met by the next.
 */
#include "stellvertreter.h"

#include "support/driver.h"

#include "frame/druckrahmen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-line printout in the frame, on a window that has its print dialog.
class Druckrahmen : public ::testing::Test
{
protected:
    support::Driver d;
    ruvo::Programm p{d.desktop()};
    support::RecordingPrintService &druck = d.services().printing;

    void SetUp() override
    {
        // The two windows differ in one control: Druckfenster gets a CommonDialog named zusatz1,
        // OhneDialog gets none, and DruckBeginnen must fail on the latter.
        stellvertreter::Anmelden(d.desktop(), "Druckfenster", true,
                                 {platform::CommonDialog("zusatz1")});
        stellvertreter::Anmelden(d.desktop(), "OhneDialog", true);
    }

    // Draws `text`; with `scheitern` the printout fails right after drawing, as a printout that
    // ends quietly at its first fault does.
    void drucken(const std::string &text, bool scheitern = false)
    {
        // Runtime errors end here, so a test goes on after a failed printout and judges it by the
        // pages and the default printer alone.
        try {
            platform::PrinterDevice &drucker = ruvo::DruckBeginnen(p, p.formular("Druckfenster"));
            drucker.setCurrentY(700);
            drucker.setCurrentX(1150);
            drucker.print(text);
            // Thrown before DruckBeenden, so the page stays pending and the default printer is not
            // set back.
            if (scheitern)
                throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange);
            ruvo::DruckBeenden(p);
            ruvo::StandarddruckerSetzen(p);
        } catch (const platform::RuntimeError &) {
        }
    }

    std::vector<std::vector<std::string>> seiten(const std::string &geraet)
    {
        // Gathers the texts of sent pages, one inner list per page; a pending page does not
        // appear. Two one-line printouts give {{"halb"}, {"ganz"}}.
        std::vector<std::vector<std::string>> s;
        for (const auto &seite : druck.device(geraet).pages) {
            s.emplace_back();
            for (const auto &t : seite)
                s.back().push_back(t.text);
        }
        return s;
    }
};

struct Druckfall
{
    const char *name;
    std::string gewaehlt;
    bool skriptobjekt;
    // The old default if the scripting object can set it back, otherwise the printer chosen in the
    // dialog.
    std::string standardDanach;
};

class DruckrahmenFall : public Druckrahmen, public ::testing::WithParamInterface<Druckfall>
{
};

TEST_P(DruckrahmenFall, PrintsOnTheChosenPrinterAndRestoresTheDefaultWhenItCan)
{
    const Druckfall &f = GetParam();
    druck.scriptingAvailable = f.skriptobjekt;
    d.choosePrinter(f.gewaehlt);

    drucken("Seite");

    // What is remembered is the default from before the dialog: with Büro chosen, this is still
    // Standarddrucker, and StandarddruckerSetzen goes back to it.
    EXPECT_EQ(p.druck.StandardDrucker, "Standarddrucker");
    EXPECT_EQ(seiten(f.gewaehlt), (std::vector<std::vector<std::string>>{{"Seite"}}));
    EXPECT_TRUE(druck.device(f.gewaehlt).pending.empty());
    EXPECT_EQ(druck.defaultPrinter, f.standardDanach);
    EXPECT_TRUE(d.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, DruckrahmenFall,
                         ::testing::Values(Druckfall{"Standard", "Standarddrucker", true,
                                                     "Standarddrucker"},
                                           Druckfall{"Anderer", "Büro", true, "Standarddrucker"},
                                           // Without the scripting object the page still prints;
                                           // only the default stays as the dialog set it.
                                           Druckfall{"OhneSkriptobjekt", "Büro", false, "Büro"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Druckrahmen, CancelInTheDialogRaisesBeforeAnythingIsSent)
{
    d.choosePrinter("Standarddrucker");
    drucken("halb", true);
    d.cancelPrinter();

    try {
        // Called directly, since drucken would swallow the error whose number is checked here.
        ruvo::DruckBeginnen(p, p.formular("Druckfenster"));
        FAIL() << "Abbrechen ohne Fehler";
    } catch (const platform::RuntimeError &e) {
        EXPECT_EQ(e.number(), platform::RuntimeError::DialogCancelled);
    }
    // The pending page of the failed printout is not sent by a cancelled one.
    EXPECT_TRUE(seiten("Standarddrucker").empty());
    EXPECT_EQ(druck.device("Standarddrucker").pending.size(), 1u);
    EXPECT_EQ(druck.defaultPrinter, "Standarddrucker");
    EXPECT_EQ(p.druck.StandardDrucker, "Standarddrucker");
}

TEST_F(Druckrahmen, APageLeftPendingGoesOutOnItsOwnBeforeTheNextPrintout)
{
    d.choosePrinter("Büro");
    drucken("halb", true);
    EXPECT_TRUE(seiten("Büro").empty());
    // The failed printout did not set the default back.
    EXPECT_EQ(druck.defaultPrinter, "Büro");

    d.choosePrinter("Büro");
    drucken("ganz");

    EXPECT_EQ(seiten("Büro"), (std::vector<std::vector<std::string>>{{"halb"}, {"ganz"}}));
}

TEST_F(Druckrahmen, AWindowWithoutPrintDialogFailsBeforeTheDialog)
{
    // A recognisable old value that must survive: the failure has to come before the current
    // default is noted.
    p.druck.StandardDrucker = "vorher";
    EXPECT_THROW(ruvo::DruckBeginnen(p, p.formular("OhneDialog")), platform::RuntimeError);
    EXPECT_EQ(druck.dialogsShown, 0);
    EXPECT_EQ(p.druck.StandardDrucker, "vorher");
}

TEST_F(Druckrahmen, SettingTheDefaultPrinterFailsQuietly)
{
    druck.scriptingAvailable = false;
    // The remembered and the current default differ, so a switch would show; without scripting,
    // Büro has to stay.
    p.druck.StandardDrucker = "Standarddrucker";
    druck.defaultPrinter = "Büro";
    EXPECT_NO_THROW(ruvo::StandarddruckerSetzen(p));
    EXPECT_EQ(druck.defaultPrinter, "Büro");
}

} // namespace
