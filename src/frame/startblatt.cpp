#include "frame/startblatt.h"

#include "common/zahlen.h"
#include "frame/formulardaten.h"
#include "frame/programm.h"
#include "frame/schirm.h"
#include "help/hilfezeigen.h"
#include "platform/runtime_error.h"

#include <array>

namespace ruvo {

namespace {

using platform::skipOnError;

// The windows "Programmende" closes, in this order; the basin form is not among them.
constexpr std::array<const char *, 15> ZuSchliessen = {
    "Fläche",  "Mulde", "Rigole", "RigMul", "Schacht", "Versickerung", "Regenmenue", "Flächenblatt",
    "NurEins", "SOSF1", "SOSH1",  "Hilfe1", "Hilfe3",  "Velmarkreg",   "Starkreg"};

// The entries of the help menu and the help window each one shows.
struct Hilfeeintrag
{
    const char *eintrag;
    void (*zeigen)(Programm &);
};

constexpr std::array<Hilfeeintrag, 12> Hilfeeintraege = {{
    {"Help_Anw_Bereich", HilfeAnwendungZeigen},
    {"Help_Abf_Flaeche", HilfeAbflusswirksamZeigen},
    {"Help_Durchlaessig", HilfeDurchlaessigZeigen},
    {"Help_Zuschlag", HilfeZuschlagZeigen},
    {"Help_Ueberschreitung", HilfeUeberschreitungZeigen},
    {"Help_Starkregen_1", HilfeStarkregenZeigen},
    {"Help_Merkblatt", HilfeMerkblattZeigen},
    {"Help_Starkregen", HilfeRegenKoordinatenZeigen},
    {"Help_Programmbeschreibung", HilfeProgrammbeschreibungZeigen},
    {"Help_Doppelklick", HilfeDoppelklickZeigen},
    {"Help_Abkürzungen", HilfeAbkuerzungenZeigen},
    {"Help_Ansprechpartner", HilfeAnsprechZeigen},
}};

} // namespace

StartblattForm::StartblattForm(platform::Desktop &desktop, Programm &p)
    : platform::Form(desktop, StartblattDesign())
    , p_(p)
{
}

void StartblattForm::onMenu(platform::MenuItem &item)
{
    if (item.name() != "Menue") {
        for (const Hilfeeintrag &h : Hilfeeintraege)
            if (item.name() == h.eintrag)
                h.zeigen(p_);
        return;
    }
    // Help windows open relative to where the main window stood at the last click on this menu bar.
    skipOnError([&] {
        p_.blatt.HauptfensterPos[0] = CInt(static_cast<double>(p_.formular("MDIForm1").Top()));
    });
    skipOnError([&] {
        p_.blatt.HauptfensterPos[1] = CInt(static_cast<double>(p_.formular("MDIForm1").Left()));
    });
    switch (item.index()) {
    case 2:
        regendatenErfassen();
        break;
    case 1:
        projektBearbeiten();
        break;
    case 3:
        programmende();
        break;
    default:
        break;
    }
}

void StartblattForm::regendatenErfassen()
{
    Programm &p = p_;
    // After project work the rain entry would throw the entered project away.
    if (p.blatt.RegenKontext == 2) {
        int antwort =
            p.MsgBox("Erfasste Daten gehen verloren.\r\nWeitermachen ?",
                     p.vorgaben.StilFrage + ZweiteSchaltflaecheVorgabe, p.vorgaben.TitelFrage);
        p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
        if (antwort == AntwortNein)
            return;
    }
    skipOnError([&] { ProjektdatenLeeren(p); });
    p.blatt.RegenKontext = 1;
    p.blatt.AusProjekt = 0;
    p.blatt.LetztesFeld = -1;
    p.blatt.InterpoliertFeld = 21;
    p.blatt.AktuellesFormular = "Regenmenue";
    skipOnError([&] { p.aktuell(); });
    p.blatt.Fensterebene = 1;
    FormularZeigen(p);
}

void StartblattForm::projektBearbeiten()
{
    Programm &p = p_;
    p.blatt.RegenKontext = 2;
    p.blatt.AktivesBlatt = BlattProjektformular;
    p.blatt.AusProjekt = 1;
    p.blatt.InterpoliertFeld = 14;
    p.blatt.LetztesFeld = 21;

    p.vorgaben.OeffnenTitel = "Gespeicherte Ruvo - Dateien";
    p.vorgaben.SpeichernTitel = "Ruvo - Datei speichern";
    p.vorgaben.DateiMuster = "*.vrs";
    p.vorgaben.DateiFilter = "Ruvo - Dateien|*.vrs";
    p.vorgaben.ProjektEndung = ".vrs";

    p.blatt.AktuellesFormular = "Versickerung";
    {
        // The field the user clicked last is not current on the form being filled: filled into
        // field 15, A_u would count as typed and lose its origin from the area sheet.
        OhneAktFeld ohne(p.blatt);
        skipOnError([&] { p.aktuell(); });
        ProjektformularFuellen(p);
        skipOnError([&] {
            platform::Control &datum = p.formular("Versickerung").Fld(1);
            if (datum.Text().empty()) {
                platform::Date heute = p.desktop.services().clock.today();
                datum.setText(KurzesDatum(heute.year, heute.month, heute.day));
            }
        });
    }
    p.blatt.Fensterebene = 1;
    FormularZeigen(p);
}

void StartblattForm::programmende()
{
    Programm &p = p_;
    if (p.blatt.RegenKontext == 2) {
        int antwort = p.MsgBox("Nicht gespeicherte Daten gehen verloren. Ruvo wirklich schließen?",
                               StilFrage + ZweiteSchaltflaecheVorgabe, "Hinweis:");
        p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
        if (antwort == AntwortNein)
            return;
    }
    skipOnError([&] { ProjektdatenLeeren(p); });
    // Closing a window that is not open does nothing: it is not loaded only to be closed.
    for (const char *name : ZuSchliessen)
        skipOnError([&] {
            if (platform::Form *f = p.desktop.loadedForm(name))
                f->Unload();
        });
    // Everything still open goes with the program, without the main window's question.
    p.desktop.end();
}

} // namespace ruvo
