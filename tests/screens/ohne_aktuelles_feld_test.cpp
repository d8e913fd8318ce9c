#include "anlagenformular_fixture.h"

#include "common/typen.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace anlagenformular;

class OhneAktuellesFeld : public Formular
{
};

// While no field is current (a command fills the form), a key reaches a number field as into
// free text on the project form and on a facility form alike: it passes as typed, and a key
// beyond the field's length is cut quietly; nothing is told.
TEST_F(OhneAktuellesFeld, AKeyPassesAsIntoFreeTextOnEveryForm)
{
    struct Fall
    {
        int16_t blatt;
        int feld; // a decimal field that takes five characters
    } const faelle[] = {{ruvo::BlattProjektformular, 16}, {ruvo::BlattMulde, 17}};
    for (const Fall &fall : faelle) {
        platform::Form &form = fall.blatt == ruvo::BlattProjektformular ? f() : oeffnen(fall.blatt);
        SCOPED_TRACE(form.name());
        platform::Control &c = form.Fld(fall.feld);
        eingeben(c, "1,5");
        d.clearMessages();
        p.blatt.AktFeld = 1000;
        d.type(c, "xyz");
        EXPECT_EQ(c.Text(), "1,5xy");
        EXPECT_TRUE(d.messages().empty());
        EXPECT_TRUE(d.unhandledErrors.empty());
        EXPECT_TRUE(hatFokus(c));
    }
}

} // namespace
