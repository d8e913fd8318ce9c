/*
 * Carries texts between the forms' controls and `ProjektDaten`, driven by tables that tie each
 * field index or combo box to its datum. The project form maps its fields 0 to 21 straight onto
 * the data; the facility forms share one table of inputs per sheet, used for filling as well as
 * for taking over. `AktivesBlatt` chooses the table row and `aktuell()` the form, so both must
 * name the same sheet before a facility form is filled or read. Facility controls are accessed one
 * by one under `skipOnError`, so that one failure does not stop the rest.
 */
#include "frame/formulardaten.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/ortsfelder.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

namespace {

using platform::skipOnError;
using PD = ProjektDaten;

// The datum that field `feld` (0 to 21) of the project form shows.
std::string &Projektfeld(PD &d, int feld)
{
    // The position in this list is the field index, so an entry put in between would shift all
    // that follow. The facility forms use the same numbers for 4 to 14 and go through this list
    // too. The pointers lead into `d`, which lets callers write through the result; an index
    // outside 0 to 21 throws `std::out_of_range`.
    const std::array<std::string *, 22> felder = {
        &d.Projektname,
        &d.Projektdatum,
        &d.Projektbemerkung,
        &d.DwdStationText,
        &d.GKKoordinatenText[0],
        &d.GKKoordinatenText[1],
        &d.GeoKoordinatenText[0],
        &d.GeoKoordinatenText[1],
        &d.GeoKoordinatenText[2],
        &d.GeoKoordinatenText[3],
        &d.GeoKoordinatenText[4],
        &d.GeoKoordinatenText[5],
        &d.RasterHorizontal,
        &d.RasterVertikal,
        &d.RaeumlichInterpoliert,
        &d.AuText,
        &d.GrundwasserabstandText,
        &d.AuHerkunftText,
        &d.RegenQuelle,
        &d.MittelpunktOstWest,
        &d.MittelpunktNordSued,
        &d.KfText,
    };
    return *felder.at(static_cast<std::size_t>(feld));
}

// One input of a facility form: a field or a combo box, its datum, and what taking the form
// over puts into the datum before the control is read (nullptr: nothing).
struct Eingabe
{
    int feld; // -1: the combo box `combo`
    const char *combo;
    std::string PD::*datum;
    // With nullptr, a control that cannot be read leaves the datum of the previous takeover, not a
    // reset value.
    const char *zuruecksetzen;
    bool ohneFuehrendeLeerzeichen = false; // shown without leading blanks
};

constexpr const char *Null = "0";
// Used by the basin sheet, whose inputs fall back to an empty text instead of "0".
constexpr const char *Leer = "";

Eingabe F(int feld, std::string PD::*datum, const char *zuruecksetzen, bool ohneLeer = false)
{
    return Eingabe{feld, nullptr, datum, zuruecksetzen, ohneLeer};
}
Eingabe K(const char *combo, std::string PD::*datum, const char *zuruecksetzen)
{
    return Eingabe{-1, combo, datum, zuruecksetzen};
}

// The inputs of each facility sheet, in the order they are taken over.
const std::vector<Eingabe> &Eingaben(int16_t blatt)
{
    // Indexed by sheet number without a check, so callers test `IstAnlagenblatt` first; row 0 only
    // keeps the numbering. The order within a row matters: "Schachtart" must come before the
    // fields its reaction empties, and "Beckenart" must stay first because
    // `AnlagenformularFuellen` fetches it with `front()`.
    static const std::vector<Eingabe> tabelle[7] = {
        {},
        {F(15, &PD::HaeufigkeitFlaecheText, Null), F(16, &PD::RegendauerFlaecheText, Null)},
        {F(15, &PD::HaeufigkeitMuldeText, Null), F(16, &PD::EntleerungszeitMaxMuldeText, Null),
         F(17, &PD::SickerflaecheMuldeText, Null), K("FaktorFz", &PD::FzMulde, Null)},
        {F(15, &PD::HaeufigkeitRigoleText, Null), F(16, &PD::BreiteRigoleText, Null),
         F(17, &PD::HoeheRigoleText, Null), F(18, &PD::SpeicherkoeffizientRigoleText, Null),
         F(19, &PD::RohrInnendurchmesserRigoleText, Null),
         F(20, &PD::RohrAussendurchmesserRigoleText, Null), K("FaktorFz", &PD::FzRigole, Null),
         F(31, &PD::RohrAnzahlRigoleText, nullptr),
         F(32, &PD::WasseraustrittErforderlich, nullptr)},
        {F(15, &PD::HaeufigkeitMuldeRigMulText, Null),
         F(16, &PD::HaeufigkeitRigoleRigMulText, Null), F(20, &PD::SickerflaecheRigMulText, Null),
         F(21, &PD::BreiteRigMulText, Null), F(22, &PD::HoeheRigMulText, Null),
         F(23, &PD::SpeicherkoeffizientRigMulText, Null), F(24, &PD::KfMuldeRigMulText, Null),
         F(25, &PD::EntleerungszeitMaxRigMulText, nullptr),
         F(27, &PD::RohrAnzahlRigMulText, nullptr),
         F(28, &PD::RohrInnendurchmesserRigMulText, Null),
         F(29, &PD::RohrAussendurchmesserRigMulText, Null),
         F(30, &PD::DrosselabflussRigMulText, Null), K("FaktorFz", &PD::FzRigMul, Null)},
        {F(15, &PD::HaeufigkeitSchachtText, Null), F(16, &PD::InnendurchmesserSchachtText, Null),
         F(17, &PD::AussendurchmesserSchachtText, Null), K("FaktorFz", &PD::FzSchacht, Null),
         K("Schachtart", &PD::SchachtartText, nullptr), F(26, &PD::KfFilterText, nullptr, true),
         F(30, &PD::ZulaufsohleText, nullptr, true), F(31, &PD::FilterschichtText, nullptr, true),
         F(32, &PD::SandschichtText, nullptr, true)},
        {K("Beckenart", &PD::BeckenartText, nullptr), F(15, &PD::HaeufigkeitBeckenText, Leer),
         F(16, &PD::EntleerungszeitMaxBeckenText, Leer), K("FaktorFz", &PD::FzBecken, Leer),
         F(17, &PD::SohlenlaengeBeckenText, Leer), F(29, &PD::SohlenbreiteBeckenText, Leer),
         F(30, &PD::BoeschungBeckenText, Leer)},
    };
    return tabelle[blatt];
}

// Where each facility form shows the rain source and the two grid-centre texts.
struct Anzeigefelder
{
    int regenQuelle, ostWest, nordSued;
};

// Also indexed by sheet number. Row 0 is a filler: `RegenQuellenfeld` answers for the project form
// itself.
constexpr Anzeigefelder Anzeigen[7] = {
    {0, 0, 0}, {23, 22, 24}, {26, 27, 28}, {28, 29, 30}, {19, 17, 18}, {27, 28, 29}, {26, 27, 28},
};

bool IstAnlagenblatt(int16_t blatt)
{
    // Guards the table lookups, since a number outside 1 to 6 has no inputs and could lie beyond
    // the arrays.
    return blatt >= BlattFlaeche && blatt <= BlattBecken;
}

bool IstFaktor(const Eingabe &e)
{
    // The null test must come first: plain fields have no combo name, and a `string_view` cannot
    // be built from a null pointer.
    return e.combo && std::string_view(e.combo) == "FaktorFz";
}

platform::Control &Steuerelement(Programm &p, const Eingabe &e)
{
    // May raise when the form lacks the control, so callers keep it inside `skipOnError`.
    return e.feld >= 0 ? p.aktuell().Fld(e.feld) : p.aktuell().combo(e.combo);
}

std::string OhneFuehrendeLeerzeichen(const std::string &text)
{
    const std::size_t anfang = text.find_first_not_of(' ');
    // A text of blanks alone becomes empty; "  1 2" becomes "1 2", as inner blanks stay.
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

void schreiben(Programm &p, int feld, const std::string &text)
{
    skipOnError([&] { p.aktuell().Fld(feld).setText(text); });
}

// The box shows the factor to two places where that keeps its value. The design reads the box,
// so a factor typed with more places stays as typed: rounded here, it would change unseen.
std::string FaktorText(const std::string &text)
{
    const std::string zweistellig = Format(std::string_view(text), "0.00");
    // 1.2 becomes 1.20, the same number, and is shown so. 1.157 would become 1.16, another number,
    // so the text stays as it was. A text that is no number is returned before `CDbl` could fail
    // on it.
    if (!IstZahl(text) || CDbl(zweistellig) != CDbl(text))
        return text;
    return zweistellig;
}

void eingabeSchreiben(Programm &p, const Eingabe &e)
{
    skipOnError([&] {
        // Works on a copy: trimming and rounding change what is shown, not the project data, until
        // the form is taken over again.
        std::string text = p.projekt.*e.datum;
        if (e.ohneFuehrendeLeerzeichen)
            text = OhneFuehrendeLeerzeichen(text);
        else if (IstFaktor(e))
            text = FaktorText(text);
        Steuerelement(p, e).setText(text);
    });
}

void lesen(Programm &p, int feld, std::string &datum)
{
    // If reading raises, the assignment never happens and `datum` keeps its value;
    // `EingabenUebernehmen` relies on this for its reset values.
    skipOnError([&] { datum = p.aktuell().Fld(feld).Text(); });
}

// The pipe fields take input only with pipes; a count that is no number counts as pipes.
void RohrfelderFreigeben(Programm &p, std::string &anzahl, std::initializer_list<int> felder)
{
    // `anzahl` refers to the project datum itself, so an empty count is stored as "0" for good.
    if (anzahl.empty())
        anzahl = "0";
    // Only unlocks: with a count of 0 the fields stay as the form has them. A text `CSng` cannot
    // convert raises, which `testOrTrue` turns into true.
    if (platform::testOrTrue([&] { return CSng(anzahl) > 0; }))
        for (int feld : felder) {
            skipOnError([&] { p.aktuell().Fld(feld).setEnabled(true); });
            skipOnError([&] { p.aktuell().Fld(feld).setBorderStyle(1); });
        }
}

} // namespace

int RegenQuellenfeld(int16_t blatt)
{
    if (blatt == BlattProjektformular)
        return 18;
    return IstAnlagenblatt(blatt) ? Anzeigen[blatt].regenQuelle : -1;
}

void ProjektformularFuellen(Programm &p)
{
    // The project's texts are no edits of the user's: none of them may empty another field or
    // change the origin of A_u.
    OhneAktFeld ohne(p.blatt);
    try {
        for (int i = 0; i <= 21; ++i)
            p.aktuell().Fld(i).setText(Projektfeld(p.projekt, i));
        RegenArtErmitteln(p);
        // Any other text, such as the "0" that `EingabenUebernehmen` resets it to, leaves both
        // buttons as they are.
        const std::string &interpoliert = p.projekt.RaeumlichInterpoliert;
        if (interpoliert == "ja") {
            p.aktuell().Knopf(0).setValue(true);
            p.aktuell().Knopf(1).setValue(false);
        } else if (interpoliert == "nein") {
            p.aktuell().Knopf(0).setValue(false);
            p.aktuell().Knopf(1).setValue(true);
        }
    } catch (const platform::RuntimeError &) {
    }
}

void ProjektdatenUebernehmen(Programm &p)
{
    try {
        // Looks the form up without loading it. Going through `aktuell()` could load a fresh form,
        // whose texts would then overwrite the project data.
        platform::Form *projekt = p.desktop.loadedForm("Versickerung");
        if (!projekt)
            return;
        for (int i = 0; i <= 21; ++i)
            if (i != 19 && i != 20)
                Projektfeld(p.projekt, i) = projekt->Fld(i).Text();
    } catch (const platform::RuntimeError &) {
    }
}

void ProjektdatenMerken(Programm &p)
{
    // Unlike `ProjektdatenUebernehmen`, reads whichever form is current, includes 19 and 20, and
    // goes on after a field that fails.
    for (int i = 0; i <= 21; ++i)
        lesen(p, i, Projektfeld(p.projekt, i));
}

void AnlagenformularFuellen(Programm &p)
{
    // Suspends no Change reactions itself: `BlattAktivieren` holds an `OhneAktFeld` around this
    // call, and another caller needs one too if a field may be current.
    const int16_t blatt = p.blatt.AktivesBlatt;
    // Any other sheet's form has other fields at these indexes.
    if (!IstAnlagenblatt(blatt))
        return;
    PD &d = p.projekt;
    const Anzeigefelder &a = Anzeigen[blatt];

    schreiben(p, 0, d.AuText);
    schreiben(p, 1, d.GrundwasserabstandText);
    schreiben(p, 3, d.DwdStationText);
    // Only 4 to 14 carry the same datum on the project and facility forms; 0, 1 and 3 above mean
    // something else there, so they are written by name.
    for (int i = 4; i <= 14; ++i)
        schreiben(p, i, Projektfeld(d, i));
    // The index comes from the sheet state, which has to be set for this sheet before the call, as
    // `AnlagenblattAktivieren` does.
    schreiben(p, p.blatt.AuHerkunftFeld, d.AuHerkunftText);
    schreiben(p, a.regenQuelle, d.RegenQuelle);

    schreiben(p, 2, d.KfText);
    if (blatt == BlattSchacht) {
        // The type goes in before the fields of type B: its reaction empties and locks them.
        for (const Eingabe &e : Eingaben(blatt)) {
            eingabeSchreiben(p, e);
            // Puts the centre texts into 28 and 29, between field 26 and fields 30 to 32.
            if (e.feld == 26) {
                schreiben(p, a.ostWest, d.MittelpunktOstWest);
                schreiben(p, a.nordSued, d.MittelpunktNordSued);
            }
        }
        // The loop has already written the shaft's combo boxes in table order, so the steps below
        // are for the other sheets.
        return;
    }
    // Combo boxes are left out here and follow separately: the factor after the centre texts, the
    // basin type after that.
    for (const Eingabe &e : Eingaben(blatt))
        if (e.feld >= 0)
            eingabeSchreiben(p, e);
    schreiben(p, a.ostWest, d.MittelpunktOstWest);
    schreiben(p, a.nordSued, d.MittelpunktNordSued);
    for (const Eingabe &e : Eingaben(blatt))
        if (IstFaktor(e))
            eingabeSchreiben(p, e);
    if (blatt == BlattBecken)
        eingabeSchreiben(p, Eingaben(blatt).front()); // the basin option, after all its fields
    // The datum decides, not the control, so this works even if writing the count into its field
    // failed.
    if (blatt == BlattRigole)
        RohrfelderFreigeben(p, d.RohrAnzahlRigoleText, {19, 20});
    if (blatt == BlattRigMul)
        RohrfelderFreigeben(p, d.RohrAnzahlRigMulText, {28, 29, 30});
}

void EingabenUebernehmen(Programm &p)
{
    const int16_t blatt = p.blatt.AktivesBlatt;
    if (!IstAnlagenblatt(blatt))
        return;
    PD &d = p.projekt;
    Bemessungswerte &b = p.bemessung;

    // Everything is reset before anything is read, so a failed read leaves a neutral text and not
    // a value from an earlier takeover. `AuHerkunftText` is not reset and then keeps its old text.
    for (auto &text : d.GKKoordinatenText)
        text = "0";
    for (auto &text : d.GeoKoordinatenText)
        text = "0";
    d.RasterHorizontal.clear();
    d.RasterVertikal.clear();
    d.RaeumlichInterpoliert = "0";
    d.AuText = "0";

    for (const Eingabe &e : Eingaben(blatt))
        if (e.zuruecksetzen)
            d.*e.datum = e.zuruecksetzen;
    // Numeric values of the calculation, among them those whose texts have no reset in the table.
    // Nothing below fills them again: this function reads texts only.
    switch (blatt) {
    case BlattRigole:
        b.RohrAnzahlRigole = 0;
        b.WasseraustrittErforderlichWert = 0;
        break;
    case BlattRigMul:
        d.ReserveRigMulText = "0";
        b.EntleerungszeitMaxRigMul = 0;
        b.RohrAnzahlMuldenRigole = 0;
        b.WasseraustrittMuldenRigoleWert = 0;
        break;
    case BlattSchacht:
        b.ZulaufsohleTiefe = 0;
        b.FilterschichtStaerke = 0;
        b.SandschichtStaerke = 0;
        break;
    default:
        break;
    }

    // Stops at 13 because the interpolation text is read through `InterpoliertFeld`, which
    // `BlattAktivieren` sets.
    for (int i = 4; i <= 13; ++i)
        lesen(p, i, Projektfeld(d, i));
    lesen(p, p.blatt.InterpoliertFeld, d.RaeumlichInterpoliert);
    lesen(p, 0, d.AuText);
    lesen(p, p.blatt.AuHerkunftFeld, d.AuHerkunftText);

    // Takes the text as shown, so a factor displayed as 1.20 is stored that way. For a trench
    // width of "2", the datum goes from its old text to "0" above and to "2" here.
    for (const Eingabe &e : Eingaben(blatt))
        skipOnError([&] { d.*e.datum = Steuerelement(p, e).Text(); });
}

} // namespace ruvo
