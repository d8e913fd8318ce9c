/*
 * Moves the rain series between the entry form and the program's shared state, `p.regen` and
 * `p.projekt`, and prepares the form for the current kind of input. `RegenreiheAnzeigen` writes
 * the stored texts to the form and `RegenreiheEinlesen` reads them back with their numbers; both
 * rely on the same field positions, so a field moved in one has to move in the other. Showing goes
 * by `RegenArt`, reading by `RegenArtAktiv`. Reading works step by step, so that one bad field
 * does not stop the others.
 */
#include "rain/regeneingabe.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <array>

namespace ruvo {

namespace {

using platform::skipOnError;

// The six rows of the KOSTRA support values: 15', 60', 12h, 24h, 48h, 72h.
constexpr std::array<int, 6> Stuetzzeilen = {2, 6, 13, 15, 16, 17};

// The left column holds the values for T1, or u when the kind is u and w; `Rechts` holds those for
// T2, or w.
platform::Control &Links(platform::Form &f, int zeile)
{
    return f.control("hn0", zeile);
}
platform::Control &Rechts(platform::Form &f, int zeile)
{
    return f.control("rn0", zeile);
}

void ZeilenLeeren(platform::Form &f)
{
    for (int k = 0; k < 18; ++k) {
        Links(f, k).setText("");
        Rechts(f, k).setText("");
    }
}

void FelderLeeren(Programm &p, platform::Form &f)
{
    for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
        f.Fld(i).setText("");
}

bool IstStuetzzeile(int zeile)
{
    return std::find(Stuetzzeilen.begin(), Stuetzzeilen.end(), zeile) != Stuetzzeilen.end();
}

// With `nurStuetzzeilen` the other twelve rows are not touched and keep what they show, so old
// texts there have to be emptied beforehand.
void SpaltenZeigen(platform::Form &f, const std::array<std::string, 18> &links,
                   const std::array<std::string, 18> &rechts, bool nurStuetzzeilen)
{
    for (int k = 0; k < 18; ++k) {
        if (nurStuetzzeilen && !IstStuetzzeile(k))
            continue;
        Links(f, k).setText(links[k]);
        Rechts(f, k).setText(rechts[k]);
    }
}

// Values of cells that are empty or no number stay 0; their texts are taken all the same.
void SpaltenLesen(platform::Form &f, std::array<std::string, 18> &linksText,
                  std::array<float, 18> &linksWert, std::array<std::string, 18> &rechtsText,
                  std::array<float, 18> &rechtsWert)
{
    // The numbers stay 0 only because `RegenreiheEinlesen` has filled the arrays with 0 before.
    // Text and number are separate steps, so a failed conversion does not lose the text.
    for (int k = 0; k < 18; ++k) {
        skipOnError([&] { linksText[k] = Links(f, k).Text(); });
        skipOnError([&] { linksWert[k] = CSng(linksText[k]); });
        skipOnError([&] { rechtsText[k] = Rechts(f, k).Text(); });
        skipOnError([&] { rechtsWert[k] = CSng(rechtsText[k]); });
    }
}

} // namespace

// Without `art` the kind's text is won back from the present caption by cutting off what an
// earlier call appended. "Art B    Datei: x.str" gives "Art B", and with an empty `datei` the new
// caption is "Art B ".
void EingabeBeschriftungSetzen(platform::Form &f, const std::string &datei, std::string_view art)
{
    std::string beschriftung(art);
    if (art.empty()) {
        beschriftung = f.Caption();
        // The searched text has to stay the same as the one appended below, or file names would
        // pile up in the caption. The other branch removes the single blank, which would otherwise
        // grow with each call.
        if (const std::size_t name = beschriftung.find("    Datei: "); name != std::string::npos)
            beschriftung.erase(name);
        else if (!beschriftung.empty() && beschriftung.back() == ' ')
            beschriftung.pop_back();
    }
    f.setCaption(datei.empty() ? beschriftung + " " : beschriftung + "    Datei: " + datei);
}

void RegenEingabeNeu(Programm &p)
{
    // 1000 stands for no field: `RegenFeldPruefen` returns at once on it.
    p.blatt.AktFeld = 1000;
    p.vorgaben.DatenGeaendert = 0;
    p.projekt.Regendatei.clear();
    p.vorgaben.DateiName.clear();
    platform::Form &f = p.aktuell();
    // "Speichern" now offers no name, so the caption names no file either.
    EingabeBeschriftungSetzen(f, "");
    FelderLeeren(p, f);
    // Has to follow `FelderLeeren`, which empties these two fields as well; for this kind
    // `RegenFelderFreigeben` locks them, so the user could not type the values again.
    if (p.regen.RegenArt == RegenArtKostra) {
        f.Fld(9).setText("1");
        f.Fld(10).setText("100");
    }
    ZeilenLeeren(f);
}

// Empties fields 9 and 10 for kind A too; `RegenreiheAnzeigen` fills them again from the file's
// return periods.
void RegenEingabeLeeren(Programm &p)
{
    if (p.regen.RegenArtAktiv > 4)
        return;
    platform::Form &f = p.aktuell();
    ZeilenLeeren(f);
    FelderLeeren(p, f);
}

// Works in three steps whose order matters: everything is opened first, which lifts the locks of
// the kind shown before, then the current kind locks its own, and at last what is still open gets
// a frame.
void RegenFelderFreigeben(Programm &p)
{
    platform::Form &f = p.aktuell();
    const int letztes = p.blatt.LetztesFeld;
    // Fields above 12 keep the state they had, and a form with fewer fields is not asked for ones
    // it lacks.
    for (int i = 0; i <= std::min(letztes, 12); ++i)
        f.Fld(i).setEnabled(true);
    for (int k = 0; k < 18; ++k) {
        Links(f, k).setEnabled(true);
        Rechts(f, k).setEnabled(true);
    }

    switch (p.regen.RegenArt) {
    case RegenArtKostra:
        // KOSTRA support values belong to T1 = 1 a and T2 = 100 a and to six durations only.
        f.Fld(9).setText("1");
        f.Fld(10).setText("100");
        f.Fld(9).setEnabled(false);
        f.Fld(10).setEnabled(false);
        for (int k = 0; k < 18; ++k) {
            // Row 6 (60') stays open, for example, while rows 3 to 5 are locked.
            if (IstStuetzzeile(k))
                continue;
            Links(f, k).setEnabled(false);
            Rechts(f, k).setEnabled(false);
        }
        break;
    case RegenArtHoehen:
        for (int i = 1; i <= 8; ++i)
            f.Fld(i).setEnabled(true);
        break;
    case RegenArtSpenden:
    case RegenArtUW:
        for (int i = 1; i <= 8; ++i)
            f.Fld(i).setEnabled(true);
        // Fields 14 and 15 take the grid numbers, which are shown and read for kind A only.
        f.Fld(14).setEnabled(false);
        f.Fld(15).setEnabled(false);
        break;
    default:
        break;
    }

    // Tests the state left by the switch, so it cannot move above it.
    for (int i = 0; i <= letztes; ++i)
        if (f.Fld(i).Enabled())
            f.Fld(i).setBorderStyle(1);
    for (int k = 0; k < 18; ++k) {
        if (Links(f, k).Enabled())
            Links(f, k).setBorderStyle(1);
        if (Rechts(f, k).Enabled())
            Rechts(f, k).setBorderStyle(1);
    }
}

void RegenreiheAnzeigen(Programm &p)
{
    const auto &r = p.regen;
    const auto &d = p.projekt;
    platform::Form &f = p.aktuell();
    // Three fields in a row start here: `RegenKennung`, `RegenBemerkung` and `RegenDatum`. With 11
    // they are fields 11, 12 and 13.
    const int kennung = r.KennungFeld;
    f.Fld(0).setText(r.RegenStationsname);
    f.Fld(kennung + 2).setText(r.RegenDatum);
    f.Fld(kennung).setText(r.RegenKennung);
    f.Fld(1).setText(d.GKKoordinatenText[0]);
    f.Fld(2).setText(d.GKKoordinatenText[1]);
    f.Fld(kennung + 1).setText(r.RegenBemerkung);
    for (int i = 0; i < 6; ++i)
        f.Fld(3 + i).setText(d.GeoKoordinatenText[i]);

    const int16_t art = r.RegenArt;
    // Relies on the kinds A to C having consecutive numbers; u and w have no return periods to
    // show.
    if (art >= RegenArtKostra && art <= RegenArtSpenden) {
        f.Fld(9).setText(r.WiederkehrzeitenDatei[0]);
        f.Fld(10).setText(r.WiederkehrzeitenDatei[1]);
    }
    switch (art) {
    case RegenArtKostra:
        SpaltenZeigen(f, r.RegenhoeheT1Text, r.RegenhoeheT2Text, true);
        f.Fld(14).setText(r.RegenRasterHorizontal);
        f.Fld(15).setText(r.RegenRasterVertikal);
        break;
    case RegenArtHoehen:
        SpaltenZeigen(f, r.RegenhoeheT1Text, r.RegenhoeheT2Text, false);
        break;
    case RegenArtSpenden:
        SpaltenZeigen(f, r.RegenspendeT1Text, r.RegenspendeT2Text, false);
        break;
    case RegenArtUW:
        SpaltenZeigen(f, r.KostraUText, r.KostraWText, false);
        break;
    default:
        break;
    }
}

// The values of all kinds are emptied, but only those of the current kind are read again. After a
// form with depths, for example, the intensities, u and w are 0 until they are derived anew.
void RegenreiheEinlesen(Programm &p)
{
    auto &r = p.regen;
    auto &d = p.projekt;
    // Emptied first, so that a step skipped below leaves an empty text or 0 and not a value of the
    // previous series. Station name, date, `RegenKennung`, remark and grid numbers are not emptied
    // and keep their old text if their step fails.
    d.GKKoordinatenText.fill("");
    r.WiederkehrzeitenText.fill("");
    r.GKKoordinaten.fill(0);
    r.Wiederkehrzeiten.fill(0);
    d.GeoKoordinatenText.fill("");
    r.GeoKoordinaten.fill(0);
    for (auto *texte : {&r.RegenhoeheT1Text, &r.RegenhoeheT2Text, &r.RegenspendeT1Text,
                        &r.RegenspendeT2Text, &r.KostraUText, &r.KostraWText})
        texte->fill("");
    for (auto *werte : {&r.RegenhoeheT1, &r.RegenhoeheT2, &r.RegenspendeT1, &r.RegenspendeT2,
                        &r.ParameterU, &r.ParameterW})
        werte->fill(0);

    platform::Form *formular = nullptr;
    // Without a current form the function ends here, with the series already emptied.
    if (!skipOnError([&] { formular = &p.aktuell(); }))
        return;
    platform::Form &f = *formular;
    const int kennung = r.KennungFeld;
    skipOnError([&] { r.RegenStationsname = f.Fld(0).Text(); });
    skipOnError([&] { r.RegenDatum = f.Fld(kennung + 2).Text(); });
    skipOnError([&] { r.RegenKennung = f.Fld(kennung).Text(); });
    for (int i = 0; i < 2; ++i) {
        skipOnError([&] { d.GKKoordinatenText[i] = f.Fld(1 + i).Text(); });
        // Converts the text just stored; if that fails, the text is kept and the number stays 0.
        skipOnError([&] { r.GKKoordinaten[i] = CLng(d.GKKoordinatenText[i]); });
    }
    skipOnError([&] { r.RegenBemerkung = f.Fld(kennung + 1).Text(); });
    for (int i = 0; i < 6; ++i) {
        skipOnError([&] { d.GeoKoordinatenText[i] = f.Fld(3 + i).Text(); });
        skipOnError([&] { r.GeoKoordinaten[i] = CInt(d.GeoKoordinatenText[i]); });
    }

    const int16_t art = r.RegenArtAktiv;
    // For u and w the return periods stay empty and 0 from above.
    if (art < RegenArtUW) {
        for (int i = 0; i < 2; ++i) {
            skipOnError([&] { r.WiederkehrzeitenText[i] = f.Fld(9 + i).Text(); });
            skipOnError([&] { r.Wiederkehrzeiten[i] = CSng(r.WiederkehrzeitenText[i]); });
        }
    }
    switch (art) {
    case RegenArtKostra:
        // Read for kind A only; the other kinds leave the grid numbers in memory as they are.
        skipOnError([&] { r.RegenRasterHorizontal = f.Fld(14).Text(); });
        skipOnError([&] { r.RegenRasterVertikal = f.Fld(15).Text(); });
        SpaltenLesen(f, r.RegenhoeheT1Text, r.RegenhoeheT1, r.RegenhoeheT2Text, r.RegenhoeheT2);
        break;
    case RegenArtHoehen:
        SpaltenLesen(f, r.RegenhoeheT1Text, r.RegenhoeheT1, r.RegenhoeheT2Text, r.RegenhoeheT2);
        break;
    case RegenArtSpenden:
        SpaltenLesen(f, r.RegenspendeT1Text, r.RegenspendeT1, r.RegenspendeT2Text, r.RegenspendeT2);
        break;
    case RegenArtUW:
        SpaltenLesen(f, r.KostraUText, r.ParameterU, r.KostraWText, r.ParameterW);
        break;
    default:
        break;
    }
}

} // namespace ruvo
