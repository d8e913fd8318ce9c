#include "rain/nureins.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/feldpruefung.h"
#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/runtime_error.h"
#include "rain/regendatei.h"
#include "rain/regendruck.h"
#include "rain/regeneingabe.h"
#include "rain/regeneingabepruefung.h"
#include "rain/regenparameter.h"
#include "rain/statistik.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace ruvo {

namespace {

using platform::RuntimeError;

bool IstFeld(const platform::Control &c)
{
    return platform::sameName(c.name(), "Fld");
}
bool IstLinks(const platform::Control &c)
{
    return platform::sameName(c.name(), "hn0");
}
bool IstRechts(const platform::Control &c)
{
    return platform::sameName(c.name(), "rn0");
}

bool NurBlanks(const std::string &text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// The type of a value as the rain check tests it: the return periods and every cell decimal
// numbers, the grid numbers whole numbers; station, remark, identifier, date and the coordinates
// free text.
int16_t WertTyp(const platform::Control &c)
{
    const int i = c.index();
    if (IstLinks(c) || IstRechts(c) || (IstFeld(c) && (i == 9 || i == 10)))
        return 2;
    if (IstFeld(c) && (i == 14 || i == 15))
        return 1;
    return 0;
}

// Support values that stop the derivation leave rows with old values; such a series is neither
// saved nor turned into statistics, and the typed values stay for correcting.
bool AbleitungVollstaendig(Programm &p)
{
    // RegenParameterBerechnen must have run just before: 0 stands for a derivation that went
    // through, any other value is the row named in the message.
    const int16_t zeile = p.regen.AbleitungAbbruchZeile;
    if (zeile == 0)
        return true;
    p.MsgBox("Aus den Stützwerten in Zeile " + CStr(int32_t{zeile}) +
                 " lassen sich u und w nicht ableiten.",
             p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    p.bemessung.PruefungOk = 0;
    return false;
}

// No u above 0. Where local depths or intensities were typed, that is no missing input: their
// return periods give no usable u from them (two close periods above 1 a, or one not above 0).
void KeinPositivesU(Programm &p)
{
    const auto &r = p.regen;
    const auto positiv = [](const std::array<float, 18> &werte) {
        return std::any_of(werte.begin(), werte.end(), [](float x) { return x > 0; });
    };
    bool getippt = false;
    if (r.RegenArtAktiv == RegenArtHoehen)
        getippt = positiv(r.RegenhoeheT1) || positiv(r.RegenhoeheT2);
    else if (r.RegenArtAktiv == RegenArtSpenden)
        getippt = positiv(r.RegenspendeT1) || positiv(r.RegenspendeT2);
    if (getippt) {
        p.MsgBox("Aus den Wiederkehrzeiten lassen sich u und w nicht ableiten.",
                 p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        p.bemessung.PruefungOk = 0;
        return;
    }
    p.MsgBox("Keine Eingabe vorhanden.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    p.bemessung.PruefungOk = 1;
}

} // namespace

NurEinsForm::NurEinsForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, NurEinsDesign())
    , p_(p)
{
}

void NurEinsForm::heutigesDatum(platform::Control &feld)
{
    const platform::Date heute = p_.desktop.services().clock.today();
    feld.setText(KurzesDatum(heute.year, heute.month, heute.day));
}

void NurEinsForm::onClick(platform::Control &c)
{
    // RegenFeldPruefen is handed only p_ and no control, so the kind (1, 2 or 3) and the index are
    // recorded there.
    if (IstFeld(c)) {
        p_.regen.PruefFeldArt = 1;
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
    } else if (IstLinks(c) || IstRechts(c)) {
        p_.regen.PruefFeldArt = IstLinks(c) ? 2 : 3;
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
    }
}

void NurEinsForm::onGotFocus(platform::Control &c)
{
    if (IstLinks(c) || IstRechts(c)) {
        p_.regen.PruefFeldArt = IstLinks(c) ? 2 : 3;
        p_.blatt.AktFeld = static_cast<int16_t>(c.index());
    }
}

void NurEinsForm::onDblClick(platform::Control &c)
{
    if (IstFeld(c) && p_.blatt.AktFeld == 13)
        heutigesDatum(c);
}

void NurEinsForm::onKeyPress(platform::Control &c, int &key)
{
    const bool feld = IstFeld(c);
    if (!feld && !IstLinks(c) && !IstRechts(c))
        return;
    const int i = c.index();
    if (feld) {
        p_.blatt.AktFeld = static_cast<int16_t>(i);
        if (key == '.' && (i == 9 || i == 10 || i == 14 || i == 15))
            key = ',';
        if (i == 13 && c.Text().empty())
            heutigesDatum(c);
    } else {
        // A key typed into a cell is the user's change, also while nothing was current after
        // "Speichern" or "Öffnen".
        p_.blatt.AktFeld = static_cast<int16_t>(i);
        if (key == '.')
            key = ',';
    }
    if (key == 13) {
        key = 0;
        desktop().sendTab();
    }
    // A key the value cannot hold is dropped and told here; let through, the check would empty
    // the whole value at the next change or when the caret leaves.
    key = TasteFiltern(p_, WertTyp(c), c, key);
    p_.regen.PruefFeldArt = feld ? 1 : (IstLinks(c) ? 2 : 3);
}

bool NurEinsForm::onTooLong(platform::Control &c)
{
    // The numbers the rain check tests are told; free texts are cut as typed.
    return LaengeMelden(p_, WertTyp(c), c);
}

void NurEinsForm::onChange(platform::Control &c)
{
    if (IstFeld(c)) {
        // Fields are tested at every keystroke.
        RegenFeldPruefen(p_);
        // With AktFeld at 1000 no control is current, so a change is not counted as the user's and
        // gives weitermachen no reason to ask.
        if (p_.blatt.AktFeld != 1000)
            p_.vorgaben.DatenGeaendert = 1;
    } else if (IstLinks(c) || IstRechts(c)) {
        if (p_.blatt.AktFeld != 1000)
            p_.vorgaben.DatenGeaendert = 1;
        if (IstLinks(c))
            p_.regen.PruefFeldArt = 2;
    }
}

void NurEinsForm::onLostFocus(platform::Control &c)
{
    // Cells are tested when the caret leaves them.
    if (IstLinks(c) || IstRechts(c))
        RegenFeldPruefen(p_);
}

void NurEinsForm::onDeactivate()
{
    // Level 2 keeps this form in front. The methods that leave it or open the next form set level
    // 1 or 3 first, or this line would raise it again.
    if (p_.blatt.Fensterebene == 2)
        ZOrder();
}

void NurEinsForm::onMenu(platform::MenuItem &item)
{
    if (platform::sameName(item.name(), "Tasten")) {
        // A run-time failure in a file or print command ends it without a message.
        try {
            switch (item.index()) {
            case 0:
                neu();
                break;
            case 1:
                oeffnen();
                break;
            case 2:
                speichern();
                break;
            case 3:
                drucken();
                break;
            default:
                break;
            }
        } catch (const RuntimeError &) {
        }
    } else if (platform::sameName(item.name(), "Tasten2")) {
        standardstatistik();
    } else if (platform::sameName(item.name(), "Tasten3")) {
        zurueck();
    }
}

bool NurEinsForm::weitermachen()
{
    Programm &p = p_;
    if (p.vorgaben.DatenGeaendert != 1)
        return true;
    const int antwort =
        p.MsgBox("Erfasste Daten gehen verloren.\r\nWeitermachen ?",
                 p.vorgaben.StilFrage + ZweiteSchaltflaecheVorgabe, p.vorgaben.TitelFrage);
    p.blatt.FrageAntwort = static_cast<int16_t>(antwort);
    return antwort != AntwortNein;
}

void NurEinsForm::neu()
{
    if (!weitermachen())
        return;
    DateikopfLeeren(p_.regen, p_.projekt);
    RegenEingabeNeu(p_);
}

void NurEinsForm::oeffnen()
{
    Programm &p = p_;
    if (!weitermachen())
        return;
    // The grid numbers are not emptied first: a file read brings its own (none when its kind
    // does not fit), and an "Öffnen" that reads none leaves the series on the form as it was.
    RegendateiOeffnen(p);
    if (IstRegendateiName(p.projekt.Regendatei))
        RegenFelderFreigeben(p);
}

void NurEinsForm::speichern()
{
    Programm &p = p_;
    auto &r = p.regen;
    // Local rain data must reach 60', and once they go beyond 60' they must reach 12h.
    if (r.RegenArt >= RegenArtHoehen && r.RegenArt <= RegenArtUW) {
        auto fehlt = [this](int zeile) {
            return Val(control("hn0", zeile).Text()) == 0 || Val(control("rn0", zeile).Text()) == 0;
        };
        for (int k = 0; k <= 6; ++k) {
            if (fehlt(k)) {
                p.MsgBox("Bitte Daten bis mindestens 60' eingeben !!", 0, "");
                return;
            }
        }
        if (Val(control("hn0", 7).Text()) != 0 || Val(control("rn0", 7).Text()) != 0) {
            for (int k = 8; k <= 13; ++k) {
                if (fehlt(k)) {
                    p.MsgBox("Bitte Daten bis mindestens 12h eingeben, oder nur bis 60' !!", 0, "");
                    return;
                }
            }
        }
    }

    bool leer = true;
    for (int i = 0; i <= p.blatt.LetztesFeld && leer; ++i)
        leer = NurBlanks(Fld(i).Text());
    for (int k = 0; k < 18 && leer; ++k)
        leer = NurBlanks(control("hn0", k).Text()) && NurBlanks(control("rn0", k).Text());
    if (leer) {
        p.MsgBox("Keine Eingabe vorhanden.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        return;
    }

    RegenreiheEinlesen(p);
    RegeneingabePruefen(p);
    if (p.bemessung.PruefungOk != 1)
        return;
    RegenParameterBerechnen(p);
    UWWieGelesen(p);
    if (!AbleitungVollstaendig(p))
        return;
    if (std::none_of(r.ParameterU.begin(), r.ParameterU.end(), [](float u) { return u > 0; })) {
        KeinPositivesU(p);
        return;
    }
    RegendateiSpeichern(p);
}

void NurEinsForm::drucken()
{
    RegenreiheEinlesen(p_);
    RegendatenDrucken(p_);
}

void NurEinsForm::standardstatistik()
{
    Programm &p = p_;
    auto &r = p.regen;
    r.RegenArtAktiv = r.RegenArt;
    r.RegenArt = RegenArtStatistik;
    try {
        RegenreiheEinlesen(p);
        RegeneingabePruefen(p);
        if (p.bemessung.PruefungOk == 1) {
            RegenParameterBerechnen(p);
            UWWieGelesen(p);
            const bool vollstaendig = AbleitungVollstaendig(p);
            if (vollstaendig && std::any_of(r.ParameterU.begin(), r.ParameterU.end(),
                                            [](float u) { return u > 0; })) {
                p.blatt.LetztesFeldGemerkt = p.blatt.LetztesFeld;
                StandardstatistikBerechnen(p);
                StandardstatistikAnzeigen(p);
                p.blatt.LetztesFeld = 16;
                p.blatt.AktuellesFormular = "Starkreg";
                p.blatt.Fensterebene = 3;
                FormularZeigen(p);
            } else if (vollstaendig) {
                KeinPositivesU(p);
            }
        }
    } catch (const RuntimeError &) {
        // The kind being worked on is restored below whatever failed.
    }
    r.RegenArt = r.RegenArtAktiv;
}

void NurEinsForm::zurueck()
{
    Programm &p = p_;
    auto &r = p.regen;
    for (int i = 0; i <= std::min<int>(p.blatt.LetztesFeld, 50); ++i)
        r.GemerkteFelder[i] = Fld(i).Text();
    for (int k = 0; k < 18; ++k) {
        r.GemerkteSpalteH[k] = control("hn0", k).Text();
        r.GemerkteSpalteR[k] = control("rn0", k).Text();
    }
    r.GemerktesRasterHorizontal = r.RegenRasterHorizontal;
    r.GemerktesRasterVertikal = r.RegenRasterVertikal;
    r.GemerktesInterpoliert = p.projekt.RaeumlichInterpoliert;
    p.blatt.Fensterebene = 1;
    Unload();
    // A click on the committed kind reopens this form with the texts just kept.
    platform::skipOnError([&] {
        platform::Form &menue = p.formular("Regenmenue");
        menue.ZOrder();
        menue.Knopf(r.RegenArtAktiv - 1).setValue(false);
    });
}

} // namespace ruvo
