#pragma once

#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "rain/statistik.h"

#include <memory>
#include <string>

namespace statistiktest {

// A stand-in for the rain-entry form with the controls the statistics window and the printout
// use: fields 0 to 15, the value columns hn0 and rn0 and the printer dialog.
inline void RegeneingabeAnmelden(platform::Desktop &d, bool mitDruckdialog = true)
{
    platform::FormDesign f;
    f.name = "NurEins";
    f.caption = "NurEins";
    f.width = 9000;
    f.height = 7000;
    for (int i = 0; i <= 15; ++i)
        f.controls.push_back(platform::TextBox("Fld", i, 100, 100 + 300 * i, 1000, 285));
    for (int i = 0; i < 18; ++i) {
        f.controls.push_back(platform::TextBox("hn0", i, 2000, 100 + 300 * i, 600, 285));
        f.controls.push_back(platform::TextBox("rn0", i, 2700, 100 + 300 * i, 600, 285));
    }
    if (mitDruckdialog)
        f.controls.push_back(platform::CommonDialog("zusatz1"));
    d.registerForm("NurEins", [f](platform::Desktop &desk) {
        return std::make_unique<platform::Form>(desk, f);
    });
}

// What both openers do once u, w and the rain series are ready.
inline void StatistikOeffnen(ruvo::Programm &p)
{
    p.blatt.LetztesFeldGemerkt = p.blatt.LetztesFeld;
    ruvo::StandardstatistikBerechnen(p);
    ruvo::StandardstatistikAnzeigen(p);
    p.blatt.LetztesFeld = 16;
    p.blatt.AktuellesFormular = "Starkreg";
    p.blatt.Fensterebene = 3;
    ruvo::FormularZeigen(p);
}

} // namespace statistiktest
