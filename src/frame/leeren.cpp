/*
 * Resets what the user sees and the data behind it, in pieces that callers can combine. Screen
 * fields are reached by number through the current form, so `AktuellesFormular`, `LetztesFeld`,
 * `ErgebnisFelder` and `AktivesBlatt` must already describe the same form. Project and calculation
 * values are cleared directly.
 */
#include "frame/leeren.h"

#include "common/typen.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

using platform::skipOnError;

namespace {

// Each field gets its own error guard, so a number the form lacks costs only that field and the
// calling loop goes on.
void feldLeeren(Programm &p, int feld)
{
    skipOnError([&] { p.aktuell().Fld(feld).setText(""); });
}

} // namespace

void WarnungenLeeren(Programm &p)
{
    p.projekt.WasseraustrittErforderlich.clear();
    p.projekt.WasseraustrittMuldenRigole.clear();
    p.bemessung.WasseraustrittMuldenRigoleRund.clear();
    WarnlisteLeeren(p.bemessung);
}

void FelderLeeren(Programm &p)
{
    for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
        feldLeeren(p, i);
}

void ErgebnisseLeeren(Programm &p)
{
    // Both ends of the range are included.
    for (int i = p.blatt.ErgebnisFelder[0]; i <= p.blatt.ErgebnisFelder[1]; ++i)
        feldLeeren(p, i);
    // Field numbers mean different things on different sheets, so the additional field is chosen
    // by sheet.
    switch (p.blatt.AktivesBlatt) {
    case BlattMulde:
        feldLeeren(p, 29);
        break;
    // The outlet area that the report prints goes with the results it was computed with.
    case BlattRigole:
        feldLeeren(p, 32);
        p.projekt.WasseraustrittErforderlich.clear();
        p.bemessung.WasseraustrittErforderlichWert = 0;
        break;
    case BlattRigMul:
        feldLeeren(p, 31);
        p.projekt.WasseraustrittMuldenRigole.clear();
        p.bemessung.WasseraustrittMuldenRigoleRund.clear();
        p.bemessung.WasseraustrittMuldenRigoleWert = 0;
        break;
    case BlattSchacht:
        feldLeeren(p, 33);
        break;
    default:
        break;
    }
}

void MarkierungAufheben(Programm &p)
{
    // Three separate guards: a control that refuses one property still receives the others.
    for (int i = 0; i <= p.blatt.LetztesFeld; ++i) {
        skipOnError([&] { p.aktuell().Fld(i).setEnabled(true); });
        skipOnError([&] { p.aktuell().Fld(i).setBackColor(FarbeWeiss); });
        skipOnError([&] { p.aktuell().Fld(i).setForeColor(FarbeSchwarz); });
    }
}

void BlattLeeren(Programm &p)
{
    FelderLeeren(p);
    for (int i = 0; i <= 1; ++i) {
        skipOnError([&] { p.aktuell().Knopf(i).setValue(false); });
        skipOnError([&] { p.aktuell().Knopf(i).setEnabled(false); });
    }
    // The rows live in the project data, not in fields of this form, so `FelderLeeren` does not
    // reach them.
    FlaechenzeilenLeeren(p);
}

void FlaechenzeilenLeeren(Programm &p)
{
    for (int r = 0; r <= 9; ++r) {
        p.projekt.FlaechenName[r].clear();
        p.projekt.FlaechenBefestigung[r].clear();
        p.projekt.FlaechenAE[r].clear();
        p.projekt.FlaechenPsi[r].clear();
    }
}

} // namespace ruvo
