#pragma once

#include "frame/programm.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <string>

namespace support {

// What the activation of a facility sheet leaves for the design calculation: the active sheet,
// the current form with its field ranges, the form loaded, emptied and shown. The rest of the
// activation (location fields, filling from the project data) is not done here. The field that
// got the focus on showing is no longer current, as while "Rechnen" runs: texts written into the
// form afterwards are not the user's edits and empty no results.
inline platform::Form &activateFacilitySheet(ruvo::Programm &p, int16_t sheet)
{
    struct Sheet
    {
        const char *form;
        int16_t lastField, firstResult, lastResult, auOriginField;
    };
    static const std::array<Sheet, 7> sheets = {{
        {"", 0, 0, 0, 0},
        {"Fläche", 24, 18, 21, 17},
        {"Mulde", 29, 19, 25, 18},
        {"Rigole", 32, 22, 27, 21},
        {"RigMul", 42, 32, 42, 26},
        {"Schacht", 33, 19, 25, 18},
        {"Becken", 42, 31, 42, 18},
    }};
    const Sheet &s = sheets.at(static_cast<std::size_t>(sheet));
    auto &b = p.blatt;
    b.AktivesBlatt = sheet;
    b.AktuellesFormular = s.form;
    b.RueckkehrFormular = s.form;
    b.LetztesFeld = b.LetztesFeldGemerkt = b.LetztesFeldDruck = s.lastField;
    b.ErgebnisFelder = {s.firstResult, s.lastResult};
    b.AuHerkunftFeld = s.auOriginField;
    b.InterpoliertFeld = 14;
    platform::Form &form = p.aktuell();
    for (int i = 0; i <= s.lastField; ++i)
        if (platform::Control *c = form.findControl("Fld", i))
            c->setText("");
    form.Show();
    b.AktFeld = 1000;
    return form;
}

} // namespace support
