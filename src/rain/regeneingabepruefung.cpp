#include "rain/regeneingabepruefung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <array>
#include <string>
#include <vector>

namespace ruvo {

namespace {

using platform::RuntimeError;

bool NurBlanks(const std::string &text)
{
    // True for an empty text, too; a tab is not a blank here.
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
        // A value of 2.5 is refused because no whole number equals it; an error in either
        // conversion refuses the text as well.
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

// The six rows of the KOSTRA support values: 15', 60', 12h, 24h, 48h, 72h.
constexpr std::array<int, 6> KostraZeilen = {2, 6, 13, 15, 16, 17};

// A 0 is no rain: within the series it is missing as an empty cell is. The cells have been read
// as numbers before.
bool HatWert(const std::string &text)
{
    return !text.empty() && CSng(text) != 0;
}
bool IstNull(const std::string &text)
{
    return !text.empty() && CSng(text) == 0;
}

// The rows of a series hold both values or none, and a series that stops does not go on, or the
// missing value would be read as 0; a row whose value for the longer return period lies below
// the one for the shorter would give a negative w, whichever of T1 and T2 is the longer. Kind A is
// judged on its six rows, and misses there are told as incomplete. The message of the first fault,
// "" for none.
std::string Reihenfehler(const Programm &p, platform::Form &f)
{
    const auto &r = p.regen;
    const int16_t art = r.RegenArtAktiv;
    if (art < RegenArtKostra || art > RegenArtUW)
        return "";
    std::vector<int> zeilen;
    if (art == RegenArtKostra)
        zeilen.assign(KostraZeilen.begin(), KostraZeilen.end());
    else
        for (int k = 0; k < 18; ++k)
            zeilen.push_back(k);
    // Return periods typed the other way round have the longer one as T1.
    const bool steigend = art < RegenArtUW && r.Wiederkehrzeiten[1] > r.Wiederkehrzeiten[0];
    const bool fallend = art < RegenArtUW && r.Wiederkehrzeiten[0] > r.Wiederkehrzeiten[1];
    const auto zeile = [&p](int k, const char *fehler) {
        return "In der Zeile " + p.vorgaben.Dauer(static_cast<std::size_t>(k)) + fehler;
    };

    int ersteLeere = -1;
    for (int k : zeilen) {
        const std::string &textLinks = f.control("hn0", k).Text();
        const std::string &textRechts = f.control("rn0", k).Text();
        const bool links = HatWert(textLinks), rechts = HatWert(textRechts);
        int fehlt = -1;
        if (links != rechts)
            fehlt = k;
        else if (links && ersteLeere >= 0)
            fehlt = ersteLeere;
        if (fehlt >= 0) {
            const bool null =
                IstNull(f.control("hn0", fehlt).Text()) || IstNull(f.control("rn0", fehlt).Text());
            if (null)
                return zeile(fehlt, " ist ein Wert 0.");
            if (art == RegenArtKostra)
                return "unvollständige Eingaben.";
            return zeile(fehlt, " fehlt ein Wert.");
        }
        if (links && steigend && CSng(textRechts) < CSng(textLinks))
            return zeile(k, " ist der Wert für T2 kleiner als für T1.");
        if (links && fallend && CSng(textLinks) < CSng(textRechts))
            return zeile(k, " ist der Wert für T1 kleiner als für T2.");
        if (!links && ersteLeere < 0)
            ersteLeere = k;
    }
    return "";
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
            // In the columns `AktFeld` is the row, 0 to 17, not a field number.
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
        // Both tests accept an empty text, so the emptied value is not refused again.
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
    // The three tests are independent, so several messages can follow one another. If none
    // appears, both values lie within the range: T1 is not below the minimum, T2 not above the
    // maximum and T1 not above T2. T1 = 1 with an empty T2, held as 0, brings the last message.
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
        if (const std::string fehler = Reihenfehler(p, f); !fehler.empty()) {
            melden(fehler);
            return;
        }
        if (r.RegenArtAktiv == RegenArtKostra) {
            for (int k : KostraZeilen) {
                if (!HatWert(f.control("hn0", k).Text()) || !HatWert(f.control("rn0", k).Text())) {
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
