#pragma once

#include "design/bemessungswerte.h"
#include "frame/blattzustand.h"
#include "frame/druckzustand.h"
#include "frame/projektdaten.h"
#include "frame/vorgaben.h"
#include "help/hilfewerte.h"
#include "platform/desktop.h"
#include "rain/rasterdatei.h"
#include "rain/regenwerte.h"
#include "reports/berichtswerte.h"
#include "screens/flaechenblattwerte.h"

#include <string>

namespace ruvo {

// All shared values of the running program, grouped by the subsystem that owns them. Start-up
// and every test make a fresh one, so no state outlives a run.
struct Programm
{
    explicit Programm(platform::Desktop &desktop)
        : desktop(desktop)
    {}
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    platform::Desktop &desktop;
    Vorgaben vorgaben;
    Blattzustand blatt;
    ProjektDaten projekt;
    Regenwerte regen;
    Bemessungswerte bemessung;
    Druckzustand druck;
    Berichtswerte bericht;
    Hilfewerte hilfe;
    Flaechenblattwerte flaechenblatt;
    // The buffers the grid lookup reads its files into, kept so that a lookup does not start
    // from fresh memory. No rain values: a copy of the rain values taken while a rain file is
    // read must not copy the grid files with them.
    Rasterpuffer rasterdateien;

    // The form the shared procedures read and fill; loaded afresh when it was unloaded.
    platform::Form &aktuell() { return desktop.form(blatt.AktuellesFormular); }
    platform::Form &formular(const std::string &name) { return desktop.form(name); }
    int MsgBox(const std::string &prompt, int style, const std::string &title)
    {
        return desktop.msgBox(prompt, style, title);
    }
};

// Makes every form of the program known to the window system.
void FormulareAnmelden(Programm &p);

} // namespace ruvo
