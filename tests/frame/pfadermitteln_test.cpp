/*
 * Checks that the settings file path is the documents folder plus a fixed name, and stays empty
 * when no folder is known.
 */
#include "support/driver.h"

#include "frame/pfadermitteln.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

namespace {

TEST(Einstellungsdatei, LiesInTheDocumentsFolderAndNowhereWithoutOne)
{
    support::Driver d;
    ruvo::Programm p(d.desktop());
    d.services().folders.documents = "/home/nutzer/Dokumente";
    EXPECT_EQ(ruvo::EinstellungsdateiPfad(p), "/home/nutzer/Dokumente/ProjektPfad_Ruvo.ini");
    d.services().folders.documents = "";
    EXPECT_EQ(ruvo::EinstellungsdateiPfad(p), "");
}

} // namespace
