#include "frame/blattaktivieren.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/formulardaten.h"
#include "frame/leeren.h"
#include "frame/ortsfelder.h"
#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/runtime_error.h"

#include <array>
#include <string>

namespace ruvo {

namespace {

using platform::skipOnError;

struct Blatt
{
    const char *formular;
    int16_t letztesFeld;
    int16_t ersterErgebnis, letzterErgebnis;
    int16_t auHerkunftFeld;
    bool leeren; // the shaft form keeps what its Load put in
    const char *oeffnenTitel, *speichernTitel, *dateiFilter;
};

// Every open title has two blanks after "gespeicherter".
constexpr std::array<Blatt, 7> Blaetter = {{
    {"Versickerung", 21, 0, 0, 0, false, "Übersicht gespeicherter  Versickerungen",
     "Speichern der Versickerungen", "Versickerungen|*.vrs"},
    {"Fläche", 24, 18, 21, 17, true, "Übersicht gespeicherter  Flächenversickerungen",
     "Speichern der Flächenversickerung", "Ruvo|*.vrs"},
    {"Mulde", 29, 19, 25, 18, true, "Übersicht gespeicherter  Muldenversickerungen",
     "Speichern der Muldenversickerung", "Ruvo|*.vrs"},
    {"Rigole", 32, 22, 27, 21, true, "Übersicht gespeicherter  Rigolenversickerungen",
     "Speichern der Rigolenversickerung", "Ruvo|*.vrs"},
    {"RigMul", 42, 32, 42, 26, true, "Übersicht gespeicherter  Rigolen-Muldenversickerungen",
     "Speichern der Rigolen-Muldenversickerung", "Ruvo|*.vrs"},
    {"Schacht", 33, 19, 25, 18, false, "Übersicht gespeicherter  Schachtversickerungen",
     "Speichern der Schachtversickerung", "Ruvo|*.vrs"},
    {"Becken", 42, 31, 42, 18, true, "Übersicht gespeicherter  Beckenversickerungen",
     "Speichern der Beckenversickerung", "Ruvo|*.vrs"},
}};

void DialogtexteSetzen(Programm &p, const Blatt &b)
{
    Vorgaben &v = p.vorgaben;
    v.OeffnenTitel = b.oeffnenTitel;
    v.SpeichernTitel = b.speichernTitel;
    v.DateiMuster = "*.vrs";
    v.DateiFilter = b.dateiFilter;
    v.ProjektEndung = ".vrs";
}

void ProjektblattAktivieren(Programm &p)
{
    const Blatt &b = Blaetter[BlattProjektformular];
    DialogtexteSetzen(p, b);
    p.blatt.InterpoliertFeld = 14;
    p.blatt.LetztesFeld = b.letztesFeld;
    p.blatt.LetztesFeldGemerkt = b.letztesFeld;
    // The project form stays open beneath the facility forms: it is neither emptied, refilled
    // nor shown again.
    p.blatt.AktuellesFormular = b.formular;
    skipOnError([&] { p.aktuell().ZOrder(); });
    OhneAktFeld ohne(p.blatt);
    skipOnError([&] {
        platform::Control &datum = p.aktuell().Fld(1);
        if (datum.Text().empty()) {
            const platform::Date heute = p.desktop.services().clock.today();
            datum.setText(KurzesDatum(heute.year, heute.month, heute.day));
        }
    });
}

void AnlagenblattAktivieren(Programm &p, const Blatt &b)
{
    Blattzustand &z = p.blatt;
    z.LetztesFeld = z.LetztesFeldGemerkt = z.LetztesFeldDruck = b.letztesFeld;
    z.ErgebnisFelder = {b.ersterErgebnis, b.letzterErgebnis};
    z.AuHerkunftFeld = b.auHerkunftFeld;
    z.InterpoliertFeld = 14;
    DialogtexteSetzen(p, b);
    z.RueckkehrFormular = b.formular;
    z.AktuellesFormular = b.formular;
    {
        // The field current on the form left behind is none of this one's: the fill must not
        // run the reactions to the user's edits of a field with its number.
        OhneAktFeld ohne(z);
        // The caller has closed the previous instance, so this makes the form afresh.
        skipOnError([&] { p.aktuell(); });
        if (b.leeren)
            FelderLeeren(p);
        OrtsfelderFreigeben(p);
        AnlagenformularFuellen(p);
    }
    FormularZeigen(p);
}

} // namespace

void BlattAktivieren(Programm &p)
{
    ProjektDaten &d = p.projekt;
    for (std::string *fz : {&d.FzMulde, &d.FzRigole, &d.FzRigMul, &d.FzSchacht, &d.FzBecken})
        if (fz->empty())
            *fz = p.vorgaben.FzVorgabe;
    WarnungenLeeren(p);

    const int16_t blatt = p.blatt.AktivesBlatt;
    if (blatt == BlattProjektformular)
        ProjektblattAktivieren(p);
    else if (blatt >= BlattFlaeche && blatt <= BlattBecken)
        AnlagenblattAktivieren(p, Blaetter[static_cast<std::size_t>(blatt)]);
}

} // namespace ruvo
