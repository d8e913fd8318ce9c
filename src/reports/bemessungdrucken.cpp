/*
 * Draws the design report in one pass: the field texts of the open form are copied into the report
 * state, then the header, the facility section chosen by sheet number and the warnings are
 * printed. Margin and font size have to be set before the header, because each Berichtsseite takes
 * over the margin when it is constructed and measures widths in the printer's current font.
 * Vertical position passes from the section to the warnings through DruckZeileY.
 */
#include "reports/bemessungdrucken.h"

#include "common/typen.h"
#include "frame/druckrahmen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "reports/anlagenabschnitte.h"
#include "reports/berichtsseite.h"
#include "reports/warnungendrucken.h"

namespace ruvo {

namespace {

struct Berichtsart
{
    const char *ueberschrift;
    void (*abschnitt)(Programm &);
};

// A sheet number outside the six kinds yields an empty heading and a null section, so the pointer
// has to be tested before the call.
Berichtsart berichtsart(int16_t blatt)
{
    switch (blatt) {
    case BlattFlaeche:
        return {"Flächenversickerung", FlaecheDrucken};
    case BlattMulde:
        return {"Muldenversickerung", MuldeDrucken};
    case BlattRigole:
        return {"Rigolen- und Rohr-Rigolenversickerung", RigoleDrucken};
    case BlattRigMul:
        return {"Mulden-Rigolen Versickerung", RigMulDrucken};
    case BlattSchacht:
        return {"Schachtversickerung", SchachtDrucken};
    case BlattBecken:
        return {"Beckenversickerung", BeckenDrucken};
    default:
        return {"", nullptr};
    }
}

void feldtextKopieren(Programm &p, int feld)
{
    // The index is checked before the form is asked for the field. DruckWerte has 51 elements, so
    // 50 passes and 51 raises, which ends the report in the catch of BemessungDrucken.
    if (feld < 0 || feld >= static_cast<int>(p.bericht.DruckWerte.size()))
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange);
    p.bericht.DruckWerte[static_cast<std::size_t>(feld)] = p.aktuell().Fld(feld).Text();
}

void feldtexteKopieren(Programm &p)
{
    // The last index is copied too: with 30, the basin takes 0 to 18 and 26 to 30, the other
    // sheets 0 to 30.
    const int16_t letztes = p.blatt.LetztesFeldDruck;
    if (p.blatt.AktivesBlatt == BlattBecken) {
        // The basin form has no fields 19 to 25.
        for (int i = 0; i <= 18; ++i)
            feldtextKopieren(p, i);
        for (int i = 26; i <= letztes; ++i)
            feldtextKopieren(p, i);
    } else {
        for (int i = 0; i <= letztes; ++i)
            feldtextKopieren(p, i);
    }
}

void kopfDrucken(Programm &p, const char *ueberschrift)
{
    Berichtsseite s(p);
    // With the margin of 1150 set by the caller, column 1 lies at 1150 twips and column 7.5 at
    // 8625.
    const double u = s.spalte(1);
    const ProjektDaten &d = p.projekt;
    platform::PrinterDevice &drucker = p.desktop.services().printing.printer();

    drucker.setFontBold(true);
    s.text(700, u, "Ruvo - Programm des Morvat");
    s.text(700, s.spalte(7.5), p.vorgaben.VersionText);
    s.text(1450, u, ueberschrift);
    drucker.setFontBold(false);
    if (p.blatt.AktivesBlatt == BlattSchacht)
        s.text(1450, s.spalte(3), d.SchachtartText);
    // The name ends a blank's width before the date, as the station ends before its neighbour.
    const double datum = s.spalte(7.5);
    s.textImRaum(1750, u, "Projekt :" + d.Projektname, datum - s.breite(" "));
    s.text(1750, datum, "Datum : ");
    s.text(1750, s.spalte(8.2), d.Projektdatum);
    s.text(2000, u, "Bemerkung :" + d.Projektbemerkung);
    s.fett(2650, u, "Bemessungsgrundlagen");
}

} // namespace

void BemessungDrucken(Programm &p)
{
    try {
        platform::PrinterDevice &drucker = DruckBeginnen(p, p.aktuell());
        feldtexteKopieren(p);
        if (p.blatt.AktivesBlatt != BlattFlaeche)
            p.bericht.DruckFaktorFz = p.aktuell().combo("FaktorFz").Text();
        p.bericht.LinkerRand = 1150;
        // The only font setting of the report: the printer's face stays, bold is switched later.
        drucker.setFontSize(10);

        const Berichtsart art = berichtsart(p.blatt.AktivesBlatt);
        kopfDrucken(p, art.ueberschrift);
        if (art.abschnitt)
            art.abschnitt(p);

        // Leaves 650 twips after the section's last line: a section ending at 6200 puts the
        // warnings at 6850. The sum has to stay within 32767 to fit the 16-bit field.
        p.bericht.DruckZeileY = static_cast<int16_t>(p.bericht.DruckZeileY + 650);
        WarnungenDrucken(p);
        DruckBeenden(p);
        StandarddruckerSetzen(p);
    } catch (const platform::RuntimeError &) {
        // Ends quietly: the page stays pending and the dialog's printer stays the default.
    }
}

} // namespace ruvo
