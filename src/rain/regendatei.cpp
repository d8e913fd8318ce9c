#include "rain/regendatei.h"

#include "common/textdatei.h"
#include "common/typen.h"
#include "common/zahlen.h"
#include "design/checked_math.h"
#include "frame/pfadermitteln.h"
#include "frame/programm.h"
#include "frame/projektdatei.h"
#include "frame/projektdaten.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"
#include "rain/regeneingabe.h"
#include "rain/regenwerte.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

namespace {

using platform::RuntimeError;

constexpr int ZeilenAnzahl = 22;
constexpr int ErsteWertzeile = 5; // lines 5 to 22: one standard duration each

constexpr std::array<const char *, 18> Dauerbeschriftung = {
    "  5 Min.", " 10 Min.", " 15 Min.", " 20 Min.", " 30 Min.", " 45 Min.",
    " 60 Min.", " 90 Min.", "  2 Std.", "  3 Std.", "  4 Std.", "  6 Std.",
    "  9 Std.", " 12 Std.", " 18 Std.", " 24 Std.", " 48 Std.", " 72 Std."};

// Columns of the coordinate parts on line 3: longitude degrees, minutes, seconds, then latitude.
constexpr std::array<int, 6> GeoSpalten = {46, 52, 58, 64, 70, 76};

// The characters from a 1-based column; a line that ends earlier gives what is there.
std::string Spalten(std::string_view zeile, int spalte, int laenge)
{
    return platform::utf8::substr(zeile, static_cast<std::size_t>(spalte - 1),
                                  static_cast<std::size_t>(laenge));
}

std::string OhneFuehrendeBlanks(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A value written into its field replaces the template from its column on: at most the field's
// length and never past the end of the line.
void Eintragen(std::string &zeile, int spalte, int laenge, std::string_view wert)
{
    namespace utf8 = platform::utf8;
    const std::size_t start = static_cast<std::size_t>(spalte - 1);
    const std::size_t zeilenlaenge = utf8::length(zeile);
    if (start >= zeilenlaenge)
        return;
    const std::size_t anzahl =
        std::min({static_cast<std::size_t>(laenge), utf8::length(wert), zeilenlaenge - start});
    zeile = utf8::substr(zeile, 0, start) + utf8::substr(wert, 0, anzahl) +
            utf8::substr(zeile, start + anzahl);
}

std::string Vorlage(int laenge)
{
    return std::string(static_cast<std::size_t>(laenge), ' ');
}

// The 22 lines as the templates give them, before any value is put in.
std::vector<std::string> Vorlagen()
{
    std::vector<std::string> z;
    for (int nr = 1; nr <= ZeilenAnzahl; ++nr)
        z.push_back(Vorlage(nr <= 10 ? 78 : 77));
    auto fest = [&z](int nr, int spalte, std::string_view text) {
        Eintragen(z[nr - 1], spalte, static_cast<int>(text.size()), text);
    };
    fest(1, 2, "Station");
    fest(1, 20, ":");
    fest(1, 49, "Ausgabedatum");
    fest(1, 62, ":");
    fest(2, 2, "Kennung");
    fest(2, 20, ":");
    fest(2, 34, "Rechtswert");
    fest(2, 45, ":");
    fest(2, 55, "Hochwert");
    fest(2, 64, ":");
    fest(3, 2, "Bemerkung");
    fest(3, 20, ":");
    fest(3, 43, "NG:");
    fest(3, 49, "NM:");
    fest(3, 55, "NS:");
    fest(3, 61, "OG:");
    fest(3, 67, "OM:");
    fest(3, 73, "OS:");
    fest(4, 6, "D");
    fest(4, 18, "u(D)");
    fest(4, 32, "w(D)");
    for (int k = 0; k < 18; ++k)
        fest(ErsteWertzeile + k, 1, Dauerbeschriftung[k]);
    return z;
}

// The lines of a rain file one after the other, each also kept as it stood in the file.
class Zeilenleser
{
public:
    explicit Zeilenleser(const std::string &pfad)
        : datei_(pfad)
    {
    }
    std::string ZeileLesen()
    {
        roh_.push_back(datei_.ZeileLesen());
        return roh_.back();
    }
    const std::vector<std::string> &Roh() const { return roh_; }

private:
    TextLeser datei_;
    std::vector<std::string> roh_;
};

// Where a value stands: written from `spalte` with at most `laenge` characters, taken by the
// readers from `lesespalte` with `leselaenge` (0: the value is always written as it is).
struct Wertfeld
{
    int zeile, spalte, laenge, lesespalte, leselaenge;
    std::string text;
};

// Every value "Speichern" writes, from the series and the current form.
std::vector<Wertfeld> Wertfelder(Programm &p, platform::Form &f)
{
    const auto &r = p.regen;
    const auto &d = p.projekt;
    std::vector<Wertfeld> w = {
        {1, 22, 20, 22, 20, r.RegenStationsname},  {1, 65, 15, 65, 14, r.RegenDatum},
        {2, 22, 20, 22, 12, r.RegenKennung},       {2, 47, 7, 47, 7, d.GKKoordinatenText[0]},
        {2, 66, 7, 66, 7, d.GKKoordinatenText[1]}, {3, 22, 20, 22, 20, r.RegenBemerkung},
    };
    for (std::size_t i = 0; i < GeoSpalten.size(); ++i)
        w.push_back({3, GeoSpalten[i], 2, GeoSpalten[i], 2, d.GeoKoordinatenText[i]});
    w.push_back({4, 46, 3, 46, 3, r.RegenRasterHorizontal});
    w.push_back({4, 52, 3, 52, 3, r.RegenRasterVertikal});
    // The kind is the one being entered, whatever letter the file had.
    w.push_back({4, 75, 1, 0, 0, r.RegenArtBuchstabe});
    w.push_back({5, 45, 30, 40, 35, d.MittelpunktOstWest});
    w.push_back({5, 75, 4, 75, 4, d.RaeumlichInterpoliert});
    w.push_back({6, 45, 30, 40, 35, d.MittelpunktNordSued});
    w.push_back({10, 75, 3, 75, 3, f.Fld(9).Text()});
    if (r.RegenArt < RegenArtUW)
        w.push_back({11, 75, 3, 75, 3, f.Fld(10).Text()});
    for (int k = 0; k < 18; ++k) {
        w.push_back({ErsteWertzeile + k, 18, 5, 18, 5, r.KostraUText[k]});
        w.push_back({ErsteWertzeile + k, 31, 6, 31, 6, r.KostraWText[k]});
    }
    return w;
}

// The rain file opened on the rain-entry form, while the form still works on it in its kind.
const Regenwerte::Dateistand *OffeneDatei(const Programm &p)
{
    const auto &g = p.regen.Gelesen;
    if (g.Datei.empty() || g.Datei != p.projekt.Regendatei || g.Art != p.regen.RegenArtAktiv)
        return nullptr;
    return &g;
}

// The 22 lines of the series. A value that would stand in its columns as it stood after the
// file named by `gelesen` was opened is written as the file had it: its blanks and the text that
// the readers take as empty stay where they were.
std::vector<std::string> Zeilenbauen(Programm &p, platform::Form &f,
                                     const Regenwerte::Dateistand *gelesen = nullptr)
{
    std::vector<std::string> z = Vorlagen();
    const std::vector<Wertfeld> werte = Wertfelder(p, f);
    for (const Wertfeld &w : werte)
        Eintragen(z[w.zeile - 1], w.spalte, w.laenge, w.text);
    if (gelesen == nullptr)
        return z;
    for (const Wertfeld &w : werte) {
        const std::size_t i = static_cast<std::size_t>(w.zeile - 1);
        if (w.leselaenge == 0 || i >= gelesen->Zeilen.size())
            continue;
        if (Spalten(z[i], w.lesespalte, w.leselaenge) ==
            Spalten(gelesen->Geschrieben[i], w.lesespalte, w.leselaenge))
            Eintragen(z[i], w.lesespalte, w.leselaenge,
                      Spalten(gelesen->Zeilen[i], w.lesespalte, w.leselaenge));
    }
    return z;
}

// Station and date are taken unless they read as a number of 0 or less (an empty field of an
// old file holds a 0).
bool AlsTextNehmen(const std::string &text)
{
    return !(IstZahl(text) && CDbl(text) <= 0);
}

std::string OhneBlanksAmEnde(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What stands in the columns, without the blanks in front of it and after it.
std::string SpaltenOhneBlanks(std::string_view zeile, int spalte, int laenge)
{
    return OhneBlanksAmEnde(OhneFuehrendeBlanks(Spalten(zeile, spalte, laenge)));
}

// A centre text is written from column 45 up to the interpolation flag; older files and earlier
// readings may have moved it, so whatever stands in columns 40 to 74 is taken without its blanks.
std::string MittelpunktText(std::string_view zeile)
{
    return SpaltenOhneBlanks(zeile, 40, 35);
}

// Lines 1 to 3: station, date, identifier, coordinates, remark. Lines the file lacks raise the
// run-time error.
void KopfLesen(Regenwerte &r, ProjektDaten &d, Zeilenleser &datei)
{
    // Station, date and remark come without the blanks that fill their columns: their fields
    // take no more characters than the columns hold, so with the blanks they would take no key.
    const std::string zeile1 = datei.ZeileLesen();
    if (std::string station = OhneBlanksAmEnde(Spalten(zeile1, 22, 20)); AlsTextNehmen(station))
        r.RegenStationsname = station;
    if (std::string datum = OhneBlanksAmEnde(Spalten(zeile1, 65, 14)); AlsTextNehmen(datum))
        r.RegenDatum = datum;

    const std::string zeile2 = datei.ZeileLesen();
    // The identifier (at most 10 characters typed) stands from column 22 up to the label
    // "Rechtswert"; the blanks after it would not fit its field.
    r.RegenKennung = OhneBlanksAmEnde(Spalten(zeile2, 22, 12));
    d.GKKoordinatenText[0] = OhneFuehrendeBlanks(Spalten(zeile2, 47, 7));
    d.GKKoordinatenText[1] = OhneFuehrendeBlanks(Spalten(zeile2, 66, 7));

    const std::string zeile3 = datei.ZeileLesen();
    r.RegenBemerkung = OhneBlanksAmEnde(Spalten(zeile3, 22, 20));
    for (std::size_t i = 0; i < GeoSpalten.size(); ++i)
        d.GeoKoordinatenText[i] = OhneFuehrendeBlanks(Spalten(zeile3, GeoSpalten[i], 2));
}

// Lines 5 to 22: u and w of each duration, and the texts at the lines' ends. A line the file
// lacks, or a u or w that is no number, raises the run-time error.
void WertzeilenLesen(Regenwerte &r, ProjektDaten &d, Zeilenleser &datei, bool mitWiederkehrzeiten)
{
    for (int k = 0; k < 18; ++k) {
        std::string zeile = datei.ZeileLesen();
        std::replace(zeile.begin(), zeile.end(), '.', ',');
        // The values without the blanks of their columns, as if typed: a cell shows them so
        // and can be extended up to its length.
        r.KostraUText[k] = SpaltenOhneBlanks(zeile, 18, 5);
        r.ParameterU[k] = CSng(r.KostraUText[k]);
        r.KostraWText[k] = SpaltenOhneBlanks(zeile, 31, 6);
        r.ParameterW[k] = CSng(r.KostraWText[k]);
        if (k == 0) {
            d.MittelpunktOstWest = MittelpunktText(zeile);
            // "ja" as the lookup writes it: the report aligns it by its length.
            d.RaeumlichInterpoliert = SpaltenOhneBlanks(zeile, 75, 4);
        } else if (k == 1) {
            d.MittelpunktNordSued = MittelpunktText(zeile);
        } else if (mitWiederkehrzeiten && k == 5) {
            // Without the blanks of the columns, as the values: the fields of T1 and T2 are
            // no longer than the columns.
            r.WiederkehrzeitenDatei[0] = OhneBlanksAmEnde(Spalten(zeile, 75, 3));
        } else if (mitWiederkehrzeiten && k == 6) {
            r.WiederkehrzeitenDatei[1] = OhneBlanksAmEnde(Spalten(zeile, 75, 3));
        }
    }
}

// Every reader ends here when the file cannot be opened, ends early or holds a value that allows
// no rain series: nothing of it is taken over.
void NichtVerwendbar(Programm &p)
{
    p.bemessung.PruefungOk = 0;
    p.MsgBox("Die Regendaten der Datei " + p.projekt.Regendatei + " können nicht verwendet werden.",
             p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
}

// Depth text of a derived value: rounded half to even to one decimal, no leading zero below 1.
std::string Text1(float wert)
{
    return Format(Round(wert, 1), "###.0");
}

// The depths (kinds A and B) or intensities (kind C) the rain-entry form shows, from u and w.
void ReiheAusUW(Regenwerte &r)
{
    const int16_t art = r.RegenArt;
    if (art != RegenArtKostra && art != RegenArtHoehen && art != RegenArtSpenden)
        return;
    const double lnT1 = checkedLog(r.Wiederkehrzeiten[0]);
    const double lnT2 = checkedLog(r.Wiederkehrzeiten[1]);
    for (int k = 0; k < 18; ++k) {
        const double u = r.ParameterU[k];
        const double w = r.ParameterW[k];
        r.RegenhoeheT1[k] = CSng(u + w * lnT1);
        r.RegenhoeheT2[k] = CSng(u + w * lnT2);
        if (art == RegenArtSpenden) {
            const double dauer = DauerMinuten[k] * 0.006;
            r.RegenspendeT1[k] = CSng(r.RegenhoeheT1[k] / dauer);
            r.RegenspendeT2[k] = CSng(r.RegenhoeheT2[k] / dauer);
            r.RegenspendeT1Text[k] = Text1(r.RegenspendeT1[k]);
            r.RegenspendeT2Text[k] = Text1(r.RegenspendeT2[k]);
        } else {
            r.RegenhoeheT1Text[k] = Text1(r.RegenhoeheT1[k]);
            r.RegenhoeheT2Text[k] = Text1(r.RegenhoeheT2[k]);
        }
    }
}

std::string Dateiteil(const std::string &pfad)
{
    const std::size_t trenner = pfad.find_last_of('/');
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

// Start folder of both rain-file dialogs.
std::string StartOrdner(Programm &p)
{
    if (!p.vorgaben.LetzterRegenpfad.empty())
        return p.vorgaben.LetzterRegenpfad;
    return OrdnerPfad(p, platform::SpecialFolder::Documents);
}

} // namespace

void RegendateiOeffnen(Programm &p)
{
    auto &r = p.regen;
    // A file refused or a dialog cancelled on the project form leaves the rain source chosen
    // before it; a failed "Öffnen" on the rain-entry form leaves the form and the name its caption
    // and "Speichern" offer as they were.
    const std::string vorherDatei = p.projekt.Regendatei, vorherName = p.vorgaben.DateiName;
    const std::string vorherStation = r.RegenStationsname, vorherKennung = r.RegenKennung,
                      vorherBemerkung = r.RegenBemerkung;
    const int16_t vorherArt = r.RegenArt, vorherArtAktiv = r.RegenArtAktiv;
    const int16_t vorherGeaendert = p.vorgaben.DatenGeaendert;
    const bool eingabe = p.blatt.RegenKontext == 1;
    const auto dateinameZurueck = [&] {
        p.projekt.Regendatei = vorherDatei;
        p.vorgaben.DateiName = vorherName;
    };
    const auto zurueck = [&] {
        // What was typed and not saved is still on the form.
        p.vorgaben.DatenGeaendert = vorherGeaendert;
        dateinameZurueck();
        r.RegenStationsname = vorherStation;
        r.RegenKennung = vorherKennung;
        r.RegenBemerkung = vorherBemerkung;
        r.RegenArt = vorherArt;
        r.RegenArtAktiv = vorherArtAktiv;
    };
    p.bemessung.PruefungOk = 1;
    r.RegenStationsname.clear();
    r.RegenKennung.clear();
    r.RegenBemerkung.clear();
    p.projekt.Regendatei.clear();
    p.vorgaben.DateiName.clear();
    try {
        platform::Control &dialog = p.aktuell().control("Zusatz");
        dialog.InitDir = StartOrdner(p);
        dialog.FileName = "*.str";
        dialog.Filter = "Regendateien|*.str";
        dialog.DialogTitle = "Gespeicherte Regendateien";
        dialog.ShowOpen();
        p.vorgaben.LetzterRegenpfad = dialog.FileName;
        // Nothing chosen: the source stays what the forms still show, on either form.
        if (dialog.FileName == "*.str") {
            p.bemessung.PruefungOk = 0;
            zurueck();
            return;
        }
        // The rain-entry form reads only rain files: another file would replace the form for
        // nothing.
        if (eingabe && !IstRegendateiName(dialog.FileName)) {
            zurueck();
            p.bemessung.PruefungOk = 0;
            p.MsgBox("Das ist keine Regendatei.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
            return;
        }
        p.projekt.Regendatei = dialog.FileName;
        p.vorgaben.DateiName = Dateiteil(dialog.FileName);
        // Filling the form from the file is no typing: nothing is checked or marked as changed.
        p.blatt.AktFeld = 1000;
        p.vorgaben.DatenGeaendert = 0;
        if (!eingabe) {
            r.RegenArt = RegenArtDatei;
            r.RegenArtAktiv = RegenArtDatei;
        }
        const bool gelesen = r.RegenArtAktiv > 4 ? ProjektRegendateiLesen(p) : RegendateiLesen(p);
        if (gelesen && p.bemessung.PruefungOk == 1)
            return;
        if (gelesen) {
            // A file of another kind emptied the form; the caption still names the file before it.
            dateinameZurueck();
            return;
        }
        zurueck();
    } catch (const RuntimeError &) {
        // A cancelled dialog: the project keeps the rain file its form still names, and a save
        // would otherwise lose it.
        p.bemessung.PruefungOk = 0;
        zurueck();
    }
}

bool IstRegendateiName(const std::string &pfad)
{
    const std::size_t punkt = pfad.rfind('.');
    if (punkt == std::string::npos)
        return false;
    const std::string endung = pfad.substr(punkt, 4);
    return endung == ".str" || endung == ".STR";
}

bool RegendateiLesen(Programm &p)
{
    p.bemessung.PruefungOk = 1;
    // Read into copies, so that a file that fails leaves the series and the form as they were.
    Regenwerte r = p.regen;
    ProjektDaten d = p.projekt;
    d.GKKoordinatenText.fill("");
    r.WiederkehrzeitenText.fill("");
    r.WiederkehrzeitenDatei.fill("");
    r.RegenStationsname.clear();
    r.RegenDatum.clear();
    r.RegenKennung.clear();
    r.RegenBemerkung.clear();
    r.RegenArtDatei.clear();
    d.GeoKoordinatenText.fill("");

    std::optional<Zeilenleser> datei;
    try {
        datei.emplace(p.projekt.Regendatei);
        KopfLesen(r, d, *datei);
        const std::string zeile4 = datei->ZeileLesen();
        r.RegenRasterHorizontal = OhneFuehrendeBlanks(Spalten(zeile4, 46, 3));
        r.RegenRasterVertikal = OhneFuehrendeBlanks(Spalten(zeile4, 52, 3));
        r.RegenArtDatei = Spalten(zeile4, 75, 1);
    } catch (const RuntimeError &) {
        NichtVerwendbar(p);
        return false;
    }

    // A file whose values do not read is no rain file, whatever its letter says: it gets the one
    // message of such files, not the advice to open it as another kind.
    Regenwerte kopf = r;
    ProjektDaten kopfProjekt = d;
    try {
        WertzeilenLesen(r, d, *datei, true);
    } catch (const RuntimeError &) {
        NichtVerwendbar(p);
        return false;
    }

    // Local depths and local intensities open each other's files; a file without a letter holds
    // u and w, also where its line runs on with a blank in the letter's column.
    const std::string inDerDatei = OhneFuehrendeBlanks(r.RegenArtDatei);
    const std::string buchstabe = inDerDatei.empty() ? "D" : inDerDatei;
    const bool passt = buchstabe == r.RegenArtBuchstabe ||
                       (buchstabe == "B" && r.RegenArtBuchstabe == "C") ||
                       (buchstabe == "C" && r.RegenArtBuchstabe == "B");
    if (!passt) {
        // The header is kept; the values are not taken, and the form shows no file. The form is
        // emptied as by "Neu": what it does not show stays of neither file.
        DateikopfLeeren(kopf, kopfProjekt);
        p.regen = std::move(kopf);
        p.projekt = std::move(kopfProjekt);
        p.MsgBox("Diese Station kann mit " + buchstabe + " geöffnet werden.", p.vorgaben.StilFehler,
                 p.vorgaben.TitelFehler);
        p.bemessung.PruefungOk = 0;
        platform::Form &f = p.aktuell();
        for (int i = 0; i <= p.blatt.LetztesFeld; ++i)
            f.Fld(i).setText("");
        for (int k = 0; k < 18; ++k) {
            f.control("hn0", k).setText("");
            f.control("rn0", k).setText("");
        }
        return true;
    }

    try {
        if (r.RegenArt < RegenArtUW) {
            r.Wiederkehrzeiten[0] = CSng(r.WiederkehrzeitenDatei[0]);
            r.Wiederkehrzeiten[1] = CSng(r.WiederkehrzeitenDatei[1]);
        }
        ReiheAusUW(r);
    } catch (const RuntimeError &) {
        NichtVerwendbar(p);
        return false;
    }

    p.regen = std::move(r);
    p.projekt = std::move(d);
    RegenEingabeLeeren(p);
    // Not quite the rain menu's texts: two blanks before "- A -", no source named for D.
    static const std::array<const char *, 4> Beschriftungen = {
        "Erfassen und Ändern von Regendaten / KOSTRA Stützwerte  - A -",
        "Erfassen und Ändern von Regendaten / örtliche Regenhöhen  - B -",
        "Erfassen und Ändern von Regendaten / örtliche Regenspenden  - C -",
        "Erfassen und Ändern von Regendaten / u-und w-Werte  - D -"};
    const int16_t art = p.regen.RegenArt;
    if (art >= RegenArtKostra && art <= RegenArtUW)
        EingabeBeschriftungSetzen(p.aktuell(), p.vorgaben.DateiName, Beschriftungen[art - 1]);
    RegenreiheAnzeigen(p);

    // What the form shows now is the file: kept to tell later what the user changed.
    auto &g = p.regen.Gelesen;
    platform::Form &f = p.aktuell();
    g.Datei = p.projekt.Regendatei;
    g.Art = p.regen.RegenArtAktiv;
    g.Zeilen = datei->Roh();
    g.Geschrieben = Zeilenbauen(p, f);
    g.Wiederkehrzeiten = {f.Fld(9).Text(), f.Fld(10).Text()};
    for (int k = 0; k < 18; ++k) {
        g.Links[k] = f.control("hn0", k).Text();
        g.Rechts[k] = f.control("rn0", k).Text();
    }
    g.U = p.regen.ParameterU;
    g.W = p.regen.ParameterW;
    g.UText = p.regen.KostraUText;
    g.WText = p.regen.KostraWText;
    return true;
}

void UWWieGelesen(Programm &p)
{
    auto &r = p.regen;
    const Regenwerte::Dateistand *datei = OffeneDatei(p);
    if (datei == nullptr)
        return;
    const auto &g = *datei;
    platform::Form &f = p.aktuell();
    // Depths and intensities are derived with the return periods of the series.
    if (r.RegenArtAktiv != RegenArtUW &&
        (f.Fld(9).Text() != g.Wiederkehrzeiten[0] || f.Fld(10).Text() != g.Wiederkehrzeiten[1]))
        return;
    std::array<bool, 18> wieGelesen{};
    for (int k = 0; k < 18; ++k)
        wieGelesen[k] =
            f.control("hn0", k).Text() == g.Links[k] && f.control("rn0", k).Text() == g.Rechts[k];
    if (r.RegenArtAktiv == RegenArtKostra) {
        // Every duration rests on all six support rows.
        if (std::find(wieGelesen.begin(), wieGelesen.end(), false) != wieGelesen.end())
            return;
        r.AbleitungAbbruchZeile = 0;
    }
    for (int k = 0; k < 18; ++k) {
        if (!wieGelesen[k])
            continue;
        r.ParameterU[k] = g.U[k];
        r.ParameterW[k] = g.W[k];
        r.KostraUText[k] = g.UText[k];
        r.KostraWText[k] = g.WText[k];
    }
}

void DateikopfLeeren(Regenwerte &r, ProjektDaten &d)
{
    r.Gelesen = {};
    r.RegenRasterHorizontal.clear();
    r.RegenRasterVertikal.clear();
    d.MittelpunktOstWest.clear();
    d.MittelpunktNordSued.clear();
    d.RaeumlichInterpoliert.clear();
}

bool ProjektRegendateiLesen(Programm &p)
{
    // Read into copies: only a file read whole replaces the rain in memory.
    Regenwerte r = p.regen;
    ProjektDaten d = p.projekt;
    d.GKKoordinatenText.fill("");
    r.RegenStationsname.clear();
    r.RegenDatum.clear();
    r.RegenKennung.clear();
    r.RegenBemerkung.clear();
    d.GeoKoordinatenText.fill("");
    try {
        Zeilenleser datei(p.projekt.Regendatei);
        KopfLesen(r, d, datei);
        const std::string zeile4 = datei.ZeileLesen();
        r.RegenRasterHorizontal = Spalten(zeile4, 46, 3);
        r.RegenRasterVertikal = Spalten(zeile4, 52, 3);
        WertzeilenLesen(r, d, datei, false);
    } catch (const RuntimeError &) {
        NichtVerwendbar(p);
        return false;
    }
    p.regen = std::move(r);
    p.projekt = std::move(d);
    p.bemessung.PruefungOk = 1;
    return true;
}

void RegendateiSpeichern(Programm &p)
{
    std::string ziel;
    try {
        platform::Control &dialog = p.aktuell().control("Zusatz");
        dialog.InitDir = StartOrdner(p);
        dialog.FileName = p.vorgaben.DateiName;
        dialog.Filter = "Regendaten|*.str";
        dialog.DialogTitle = " Regendatei speichern";
        dialog.ShowSave();
        ziel = dialog.FileName;
    } catch (const RuntimeError &) {
        return; // cancelled: nothing is written
    }
    // The project form takes only files of this ending: a name typed without it gets it.
    const auto endetAuf = [&ziel](std::string_view endung) {
        return ziel.size() >= endung.size() &&
               ziel.compare(ziel.size() - endung.size(), endung.size(), endung) == 0;
    };
    if (!endetAuf(".str") && !endetAuf(".STR"))
        ziel += ".str";
    try {
        if (!ErsetzenErlaubt(p, ziel))
            return;
        platform::Form &f = p.aktuell();
        const std::vector<std::string> z = Zeilenbauen(p, f, OffeneDatei(p));
        // Beside the old file first: a write that fails leaves it whole.
        DateiSchreiben(ziel, z);
    } catch (const RuntimeError &) {
        // Nothing names the unwritten file, and the series stays unsaved.
        p.MsgBox("Die Regendatei konnte nicht gespeichert werden.", p.vorgaben.StilFehler,
                 p.vorgaben.TitelFehler);
        return;
    }
    p.vorgaben.DateiName = ziel;
    p.vorgaben.LetzterRegenpfad = ziel;
    // The caption names the file that "Speichern" offers next, as after opening.
    platform::skipOnError([&] { EingabeBeschriftungSetzen(p.aktuell(), Dateiteil(ziel)); });
    p.blatt.AktFeld = 1000;
    p.vorgaben.DatenGeaendert = 0;
    PfadeNichtGespeichertMelden(p, EinstellungsdateiSchreiben(p));
}

} // namespace ruvo
