/*
 * Checks what a report that stops early leaves behind on the printer, in the default printer
 * setting and in the messages. The failing runs call BemessungDrucken directly, because drucken
 * counts a missing new page as a test failure. Forms lacking a control are registered with
 * anmelden before blatt activates the sheet, so that they take the place of the program's own.
 */
#include "bericht_fixture.h"

#include "common/typen.h"

using namespace berichttest;

namespace {

using BerichtAbbruch = BerichtTest;

TEST_F(BerichtAbbruch, CancelPrintsNothingAndLeavesTheDefaultPrinter)
{
    blatt(ruvo::BlattMulde);
    d.cancelPrinter();
    ruvo::BemessungDrucken(p);

    EXPECT_EQ(druck.dialogsShown, 1);
    EXPECT_TRUE(druck.device("Standarddrucker").pages.empty());
    EXPECT_TRUE(druck.device("Standarddrucker").pending.empty());
    EXPECT_EQ(druck.defaultPrinter, "Standarddrucker");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(d.unhandledErrors.empty());
}

TEST_F(BerichtAbbruch, AMissingSurchargeFactorEndsTheReportBeforeAnythingIsDrawn)
{
    anmelden(Stellvertreter("Mulde", 29, false));
    blatt(ruvo::BlattMulde);
    d.choosePrinter("Büro");
    ruvo::BemessungDrucken(p);

    EXPECT_EQ(druck.dialogsShown, 1);
    EXPECT_TRUE(druck.device("Büro").pending.empty());
    EXPECT_TRUE(druck.device("Büro").pages.empty());
    EXPECT_EQ(druck.defaultPrinter, "Büro");
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(BerichtAbbruch, AFailureMidPageLeavesThePagePendingUntilTheNextPrintout)
{
    // The trench section reads the pipe count from the form itself while it prints.
    anmelden(Stellvertreter("Rigole", 30));
    blatt(ruvo::BlattRigole);
    p.blatt.LetztesFeldDruck = 30;
    d.choosePrinter("Büro");
    ruvo::BemessungDrucken(p);

    const auto &buero = druck.device("Büro");
    EXPECT_TRUE(buero.pages.empty());
    ASSERT_FALSE(buero.pending.empty());
    EXPECT_EQ(buero.pending.back().text, "-");
    EXPECT_EQ(buero.pending.back().y, 3950);
    EXPECT_TRUE(d.messages().empty());
    // The printer chosen in the dialog stays the default.
    EXPECT_EQ(druck.defaultPrinter, "Büro");
    EXPECT_EQ(p.druck.StandardDrucker, "Standarddrucker");

    blatt(ruvo::BlattMulde);
    auto seite = drucken("Büro");

    // The next printout first closes the broken page, which still ends at 3950, and then adds its
    // own.
    ASSERT_EQ(buero.pages.size(), 2u);
    EXPECT_EQ(buero.pages[0].back().y, 3950);
    EXPECT_EQ(seite[2].text, "Muldenversickerung");
    // This printout remembered the printer the failed one left as the default.
    EXPECT_EQ(druck.defaultPrinter, "Büro");
}

TEST_F(BerichtAbbruch, AFieldBeyondTheReportValuesEndsTheReport)
{
    anmelden(Stellvertreter("Mulde", 51));
    blatt(ruvo::BlattMulde);
    p.blatt.LetztesFeldDruck = 51;
    d.choosePrinter("Standarddrucker");
    ruvo::BemessungDrucken(p);
    EXPECT_TRUE(druck.device("Standarddrucker").pending.empty());
    EXPECT_TRUE(druck.device("Standarddrucker").pages.empty());
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
