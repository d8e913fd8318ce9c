#include "rain/regeneingabepruefung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <array>
#include <string>

namespace ruvo {

namespace {

using platform::RuntimeError;

bool NurBlanks(const std::string &text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Whole number of 0 or more; a lone comma is refused before the empty test.
bool GanzeZahlOk(const std::string &text)
{
    if (text == ",")
        return false;
    if (NurBlanks(text))
        return true;
    try {
        const float wert = CSng(text);
        return wert == static_cast<float>(CInt(text)) && wert >= 0;
    } catch (const RuntimeError &) {
        return false;
    }
}

bool ZahlOk(const std::string &text)
{
    if (NurBlanks(text))
        return true;
    try {
        return CSng(text) >= 0;
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace

void RegenFeldPruefen(Programm &p)
{
    const int16_t index = p.blatt.AktFeld;
    if (index == 1000)
        return;
    try {
        platform::Form &f = p.formular("NurEins");
        platform::Control *wert = nullptr;
        bool ganz = false;
        switch (p.regen.PruefFeldArt) {
        case 1:
            if (index == 14 || index == 15)
                ganz = true;
            else if (index != 9 && index != 10)
                return; // free text
            wert = &f.Fld(index);
            break;
        case 2:
            wert = &f.control("hn0", index);
            break;
        case 3:
            wert = &f.control("rn0", index);
            break;
        default:
            return;
        }
        if (ganz ? GanzeZahlOk(wert->Text()) : ZahlOk(wert->Text()))
            return;
        p.MsgBox(ganz ? "Eingabe nur ganze positive Zahlen." : "Eingabe nur positive Zahlen.",
                 p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        wert->setText("");
        wert->SetFocus();
    } catch (const RuntimeError &) {
        // No value of that name on the form: there is nothing to test.
    }
}

void WiederkehrzeitPruefen(Programm &p)
{
    const auto &r = p.regen;
    const auto &v = p.vorgaben;
    if (r.RegenArtAktiv >= RegenArtUW)
        return;
    if (r.Wiederkehrzeiten[0] < v.WiederkehrzeitMin)
        p.MsgBox("Wiederkehrzeit T1 entspricht nicht der DWD Auswertung, sie ist < " +
                     CStr(v.WiederkehrzeitMin),
                 v.StilWarnung, v.TitelWarnung);
    if (r.Wiederkehrzeiten[1] > v.WiederkehrzeitMax)
        p.MsgBox("Wiederkehrzeit T2 entspricht nicht der DWD Auswertung, sie ist > " +
                     CStr(v.WiederkehrzeitMax),
                 v.StilWarnung, v.TitelWarnung);
    if (r.Wiederkehrzeiten[0] > r.Wiederkehrzeiten[1])
        p.MsgBox("Wiederkehrzeit T1 > Wiederkehrzeit T2.", v.StilWarnung, v.TitelWarnung);
}

void RegeneingabePruefen(Programm &p)
{
    auto &r = p.regen;
    auto &ok = p.bemessung.PruefungOk;
    ok = 1;
    auto melden = [&p, &ok](const std::string &text) {
        p.MsgBox(text, p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        ok = 0;
    };
    try {
        if (r.RegenArtAktiv < RegenArtUW && r.Wiederkehrzeiten[0] == r.Wiederkehrzeiten[1]) {
            melden("Zwei unterschiedliche Wiederkehrzeiten eingeben.");
            return;
        }
        platform::Form &f = p.aktuell();
        for (int k = 0; k < 18; ++k) {
            for (const char *spalte : {"hn0", "rn0"}) {
                // A text that is no number raises the error that ends the check.
                const std::string &text = f.control(spalte, k).Text();
                if (!text.empty())
                    static_cast<void>(CSng(text));
            }
        }
        // Local depths, intensities or u and w: a row holds both values or none, and a series
        // that stops does not go on, or the missing value would be read as 0.
        if (r.RegenArtAktiv >= RegenArtHoehen && r.RegenArtAktiv <= RegenArtUW) {
            int ersteLeere = -1;
            for (int k = 0; k < 18; ++k) {
                const bool links = !f.control("hn0", k).Text().empty();
                const bool rechts = !f.control("rn0", k).Text().empty();
                int fehlt = -1;
                if (links != rechts)
                    fehlt = k;
                else if (links && ersteLeere >= 0)
                    fehlt = ersteLeere;
                else if (!links && ersteLeere < 0)
                    ersteLeere = k;
                if (fehlt >= 0) {
                    melden("In der Zeile " + p.vorgaben.Dauer(static_cast<std::size_t>(fehlt)) +
                           " fehlt ein Wert.");
                    return;
                }
            }
        }
        if (r.RegenArtAktiv == RegenArtKostra) {
            for (int k : {2, 6, 13, 15, 16, 17}) {
                if (r.RegenhoeheT1Text[k].empty() || r.RegenhoeheT2Text[k].empty()) {
                    melden("unvollständige Eingaben.");
                    return;
                }
            }
        }
    } catch (const RuntimeError &) {
        melden("falsche Eingaben.");
    }
}

} // namespace ruvo
