/*
 * Shows the project form and opens the area sheet over it with given rows, so that tests start
 * from a known state. oeffnen() needs its order: rows into the project data, from there into the
 * fields, then the sums, then the form is shown. The ten rows lie in columns of ten fields: names
 * from 3, kinds from 13, A_E from 23, Psi from 33 and A_u from 43, with the sums in 53 and 54.
 */
#pragma once

#include "support/driver.h"

#include "frame/programm.h"
#include "frame/schirm.h"
#include "screens/flaechenblattsummen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flaechenblatt {

struct Zeile
{
    std::string name, befestigung, ae, psi;
};

// The area sheet opened over the project form, as the project form's "Flächenermittlung" does.
class Blatt : public ::testing::Test
{
protected:
    Blatt()
        : p(d.desktop())
    {
        ruvo::FormulareAnmelden(p);
        p.blatt.AktivesBlatt = 0;
        p.blatt.Fensterebene = 1;
        p.blatt.AktuellesFormular = "Versickerung";
        p.formular("Versickerung").Show();
    }

    void oeffnen(const std::vector<Zeile> &zeilen = {})
    {
        // Overwrites only the rows given. The others keep what the project data hold, so a call
        // without rows opens the sheet again as it was left.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            p.projekt.FlaechenName[i] = zeilen[i].name;
            p.projekt.FlaechenBefestigung[i] = zeilen[i].befestigung;
            p.projekt.FlaechenAE[i] = zeilen[i].ae;
            p.projekt.FlaechenPsi[i] = zeilen[i].psi;
        }
        p.blatt.AktivesBlatt = 10;
        p.blatt.LetztesFeld = 54;
        p.blatt.AuHerkunftFeld = 17;
        platform::Form &projekt = p.formular("Versickerung");
        for (int i = 0; i < 3; ++i)
            f().Fld(i).setText(projekt.Fld(i).Text());
        // Has to be read before AktuellesFormular is set to the sheet's own name below.
        p.blatt.RueckkehrFormular = p.blatt.AktuellesFormular;
        for (int i = 0; i < 10; ++i) {
            f().Fld(3 + i).setText(p.projekt.FlaechenName[i]);
            f().Fld(13 + i).setText(p.projekt.FlaechenBefestigung[i]);
            f().Fld(23 + i).setText(p.projekt.FlaechenAE[i]);
            f().Fld(33 + i).setText(p.projekt.FlaechenPsi[i]);
        }
        ruvo::SummeAEAnzeigen(p);
        ruvo::FlaechenblattSummieren(p);
        // Taken after the summing, so that it belongs to the rows just filled in.
        p.flaechenblatt.SummeAuBeimOeffnen = p.projekt.SummeAu;
        p.blatt.AktuellesFormular = "Flächenblatt";
        p.blatt.Fensterebene = 2;
        ruvo::FormularZeigen(p);
    }

    platform::Form &f() { return p.formular("Flächenblatt"); }
    platform::Form &projekt() { return p.formular("Versickerung"); }
    platform::Control &feld(int i) { return f().Fld(i); }
    std::string text(int i) { return f().Fld(i).Text(); }
    void tippen(int i, const std::string &t) { d.type(feld(i), t); }
    void menue(int befehl) { d.menu("Flächenblatt", "Tasten", befehl); }

    // The five texts of a row: name, kind, A_E, Psi, A_u.
    std::vector<std::string> zeile(int i)
    {
        return {text(3 + i), text(13 + i), text(23 + i), text(33 + i), text(43 + i)};
    }

    support::Driver d;
    ruvo::Programm p;
};

} // namespace flaechenblatt
