/*
 * Refuses an incomplete or out-of-range facility sheet before it is computed, stopping at the
 * first problem. `EingabenPruefen` sets `PruefungOk` to 1 and runs one checker, which notes an
 * unusual f_Z, demands and reads the sheet's fields into `w_`, and then tests limits on those
 * numbers. The limits must come last, because a value that was not read is still 0. A refusal
 * shows its box, empties the results, sets `PruefungOk` to 0 and throws `Ablehnung`, which unwinds
 * to `EingabenPruefen`.
 */
#include "design/eingabenpruefung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/warnliste.h"
#include "frame/leeren.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ruvo {

using platform::skipOnError;
using platform::testOrTrue;

namespace {

const std::string Pflichtfelder = "Umrandete Eingabefelder vollständig ausfüllen.";
const std::string TypA = "Schacht Typ A";
const std::string TypB = "Schacht Typ B";
constexpr float HaeufigkeitMin = 0.1f;
// Single like `w_`, so an entered 0,001 compares equal and passes. Against a double 0.001 the
// stored single, about 0.00100000005, would be larger and be refused.
constexpr float KfFilterMax = 0.001f;

// Ends the check at the first refusal.
struct Ablehnung
{
};

// One instance serves one check. A helper that refuses does not return, so the code after it may
// rely on its test having passed.
class Eingabenpruefung
{
public:
    explicit Eingabenpruefung(Programm &p)
        : p_(p)
    {
    }

    void pruefen();

private:
    // Neither reader catches anything: a missing field or combo raises here, so calls belong
    // inside `skipOnError` or `testOrTrue`.
    std::string text(int feld) { return p_.aktuell().Fld(feld).Text(); }
    std::string comboText(const char *name) { return p_.aktuell().combo(name).Text(); }
    // A text that is no number skips the assignment and leaves the 0 in place. "abc" in field 0 is
    // therefore refused later as an area of 0.
    void lesen(int feld)
    {
        skipOnError([&] { w_[feld] = CSng(text(feld)); });
    }

    [[noreturn]] void ablehnen(const std::string &meldung)
    {
        // Only the box is guarded. The throw below has to stay outside such a guard to reach
        // `EingabenPruefen`.
        skipOnError([&] { p_.MsgBox(meldung, p_.vorgaben.StilFehler, p_.vorgaben.TitelFehler); });
        ErgebnisseLeeren(p_);
        p_.bemessung.PruefungOk = 0;
        throw Ablehnung{};
    }
    [[noreturn]] void pflichtAblehnen()
    {
        p_.bemessung.PruefungOk = 0;
        ablehnen(Pflichtfelder);
    }
    // A field that cannot be read counts as empty and is refused too.
    void wennLeer(const std::function<bool()> &leer)
    {
        if (testOrTrue(leer))
            pflichtAblehnen();
    }
    // Tests and reads field by field, so the list order decides which gap is met first, and the
    // fields behind it stay unread.
    void pflicht(std::initializer_list<int> felder)
    {
        for (int feld : felder) {
            wennLeer([&] { return text(feld).empty(); });
            lesen(feld);
        }
    }
    // For inputs that may be missing: an empty field is no refusal here and keeps its 0 in `w_`.
    void wennGefuellt(int feld)
    {
        if (testOrTrue([&] { return !text(feld).empty(); }))
            lesen(feld);
    }
    void pflichtFz()
    {
        wennLeer([&] { return comboText("FaktorFz").empty(); });
    }
    void zuschlagUebernehmen()
    {
        skipOnError([&] { p_.bemessung.ZuschlagFz = CSng(comboText("FaktorFz")); });
    }
    void rohrAnzahl(int16_t &ziel, int feld)
    {
        skipOnError([&] { ziel = CInt(text(feld)); });
    }
    // A test that raises an error refuses with the same message as one that comes out true.
    void pruefe(const std::function<bool()> &test, const std::string &meldung)
    {
        if (testOrTrue(test))
            ablehnen(meldung);
    }
    // Each call has its own guard, so a property that cannot be set does not keep the next one
    // from being set.
    void feldSetzen(int feld, const std::function<void(platform::Control &)> &setzen)
    {
        skipOnError([&] { setzen(p_.aktuell().Fld(feld)); });
    }

    void zuschlagHinweis();
    void pflichtfelder();
    void schachtart();
    void grenzen();

    Programm &p_;
    // A 0 means either a typed 0 or a field that was empty or unreadable; where the difference
    // matters, the text itself has to be asked.
    std::array<float, 51> w_{}; // the values read, at their field's index
};

void Eingabenpruefung::pruefen()
{
    const int16_t blatt = p_.blatt.AktivesBlatt;
    // The surface sheet lies outside this range, and its branch in `pflichtfelder` asks for no
    // f_Z. The range test needs the sheet numbers from swale to basin to stay consecutive.
    if (blatt >= BlattMulde && blatt <= BlattBecken)
        zuschlagHinweis();
    pflichtfelder();
    grenzen();
}

void Eingabenpruefung::zuschlagHinweis()
{
    const std::string hinweis = "Je nach Risikomaß werden gemäß DWA-A 117 Zuschlagsfaktoren "
                                "zwischen 1,1 und 1,20 empfohlen.";
    // An fz that is empty or no number fails the comparison, and a failed test lets the note run.
    if (testOrTrue([&] {
            // Read as double so that the bounds themselves pass: 1,2 as a single would be about
            // 1.20000005, above 1.2, and bring up the note. 1,15 is silent, 1,25 is noted.
            const double fz = CDbl(comboText("FaktorFz"));
            return fz < 1.1 || fz > 1.2;
        }))
        skipOnError([&] { WarnungZeigen(p_, 11, hinweis, p_.vorgaben.TitelWarnung); });
}

void Eingabenpruefung::pflichtfelder()
{
    switch (p_.blatt.AktivesBlatt) {
    case BlattFlaeche:
        pflicht({0, 1, 2, 15, 16});
        // Compared as the text stands: a text that is no number is not below 3.
        pruefe(
            [&] {
                // `IstZahl` keeps `CDbl` from raising, which would count as a duration below 3.
                // "2,5" is refused here; "abc" passes and is caught in `grenzen`, where `w[16]` is
                // still 0.
                const std::string d = text(16);
                return IstZahl(d) && CDbl(d) < 3;
            },
            "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten.");
        break;
    case BlattMulde:
        pflicht({0, 1, 2, 15, 16, 17});
        pflichtFz();
        zuschlagUebernehmen();
        break;
    case BlattRigole:
        pflicht({0, 1, 2, 15, 16, 17, 18, 19, 20});
        pflichtFz();
        pflicht({31});
        zuschlagUebernehmen();
        rohrAnzahl(p_.bemessung.RohrAnzahlRigole, 31);
        break;
    case BlattRigMul:
        pflicht({0, 1, 2, 15, 16});
        // An empty k_f,M becomes 0 instead of a missing-field refusal; the limit k_f,M = 0 in
        // `grenzen` then names it.
        skipOnError([&] {
            const std::string kfM = text(24);
            w_[24] = kfM.empty() ? 0.0f : CSng(kfM);
        });
        pruefe([&] { return w_[24] > 1; }, "Durchlässigkeitsbeiwert der Mulde kf > 1.");
        // Gaps in these fields are not refused yet. An empty field 21, for example, stays 0 and
        // later gets the message about the trench width, which says more than the general one.
        // Fields 25 and 27 are demanded separately below.
        for (int feld : {20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31})
            wennGefuellt(feld);
        pflichtFz();
        zuschlagUebernehmen();
        pflicht({27});
        rohrAnzahl(p_.bemessung.RohrAnzahlMuldenRigole, 27);
        pflicht({25});
        pruefe([&] { return w_[25] == 0; }, "maximale Entleerungszeit der Mulde tE,max = 0.");
        wennGefuellt(30);
        break;
    case BlattSchacht:
        schachtart();
        break;
    case BlattBecken:
        pflicht({0, 1, 2, 15, 16, 17});
        pflichtFz();
        zuschlagUebernehmen();
        pflicht({29, 30});
        wennLeer([&] { return comboText("Beckenart").empty(); });
        break;
    default:
        break;
    }
}

void Eingabenpruefung::schachtart()
{
    auto &projekt = p_.projekt;
    skipOnError([&] { projekt.SchachtartText = comboText("Schachtart"); });
    // The fields are switched to match the type before any is demanded, so type B's fields 32 and
    // 26 can be filled in after a refusal.
    if (projekt.SchachtartText == TypB) {
        for (int feld : {32, 26}) {
            feldSetzen(feld, [](platform::Control &c) { c.setEnabled(true); });
            feldSetzen(feld, [](platform::Control &c) { c.setBorderStyle(1); });
        }
    } else if (projekt.SchachtartText == TypA) {
        // Type A has neither a sand layer nor a chosen filter permeability.
        feldSetzen(32, [](platform::Control &c) { c.setText(""); });
        projekt.SandschichtText.clear();
        feldSetzen(32, [](platform::Control &c) { c.setBorderStyle(0); });
        feldSetzen(32, [](platform::Control &c) { c.setEnabled(false); });
        feldSetzen(26, [](platform::Control &c) { c.setText(""); });
        projekt.KfFilterText.clear();
        feldSetzen(26, [](platform::Control &c) { c.setBorderStyle(0); });
        feldSetzen(26, [](platform::Control &c) { c.setEnabled(false); });
    } else {
        // An empty choice ends here as well, before any other field of the shaft is looked at.
        ablehnen("Ungültiger Schachttyp.");
    }
    pflicht({0, 1, 2, 15, 16, 17});
    if (projekt.SchachtartText != TypA) {
        pflicht({26});
        // 0,002 is refused and exactly 0,001 passes. This does not go through `pruefe` because the
        // field is also emptied and given the focus before the check ends.
        if (testOrTrue([&] { return w_[26] > KfFilterMax; })) {
            skipOnError([&] {
                p_.MsgBox("Durchlässigkeitsbeiwert kf,F der Filterschicht > 0,001. Unzulässig!",
                          p_.vorgaben.StilFehler, p_.vorgaben.TitelFehler);
            });
            feldSetzen(26, [](platform::Control &c) { c.setText(""); });
            feldSetzen(26, [](platform::Control &c) { c.SetFocus(); });
            ErgebnisseLeeren(p_);
            p_.bemessung.PruefungOk = 0;
            throw Ablehnung{};
        }
    }
    pflicht({30, 31});
    // Type A had field 32 emptied above, so demanding it for both types would refuse every type A
    // shaft.
    if (testOrTrue([&] { return comboText("Schachtart") == TypB; }))
        pflicht({32});
    wennLeer([&] { return comboText("Schachtart").empty(); });
    pflichtFz();
    zuschlagUebernehmen();
}

void Eingabenpruefung::grenzen()
{
    const int16_t blatt = p_.blatt.AktivesBlatt;
    const auto &w = w_;
    // Field 16 changes its meaning with the sheet: a second frequency here, elsewhere a duration,
    // an emptying time, a width or a diameter. Only the swale-trench may therefore hold it against
    // the minimum of 0,1.
    if (blatt == BlattRigMul) {
        pruefe([&] { return w[15] < HaeufigkeitMin; },
               "Überschreitungshäufigkeit der Mulde n,M < 0,1 - liegt außerhalb des "
               "Anwendungsbereiches des Bemessungsverfahrens.");
        pruefe([&] { return w[16] < HaeufigkeitMin; },
               "Überschreitungshäufigkeit der Rigole n,R < 0,1 - liegt außerhalb des "
               "Anwendungsbereiches des Bemessungsverfahrens.");
    } else {
        pruefe([&] { return w[15] < HaeufigkeitMin; },
               "Überschreitungshäufigkeit n < 0,1 - liegt außerhalb des Anwendungsbereiches des "
               "Bemessungsverfahrens.");
    }
    // Applies to every sheet, the swale-trench included, where field 2 holds the trench's k_f.
    pruefe([&] { return w[2] > 1; }, "Durchlässigkeitsbeiwert kf > 1.");

    // One limit: the sheets it applies to, the test that is true on a violation, and the refusal
    // text. The tests capture locals by reference, so the rows must not outlive this call.
    struct Grenze
    {
        std::vector<int16_t> blaetter;
        std::function<bool()> test;
        const char *meldung;
    };
    // 4 is the swale-trench, which has its own rows for k_f and frequency because it carries two
    // of each.
    const std::vector<int16_t> alle = {1, 2, 3, 4, 5, 6}, ohneRigMul = {1, 2, 3, 5, 6};
    // Both sides are evaluated, as the old test did, so a field that cannot be read fails it.
    auto beide = [](bool a, bool b) { return a && b; };
    // Asks the text because `w_` shows 0 for an empty field. On the swale-trench an inner diameter
    // of 100 with no outer one would otherwise fail as 100 > 0.
    auto gefuellt = [&](int feld) { return !text(feld).empty(); };
    // Row order decides the message. A shaft diameter of 0 also lies below 1000, but the row for 0
    // stands first and is the one reported.
    const std::vector<Grenze> tabelle = {
        {alle, [&] { return w[0] == 0; }, "Angeschlossene undurchlässige Fläche = 0."},
        {alle, [&] { return w[1] == 0; }, "Grundwasserabstand unter Geländeoberkante = 0."},
        {ohneRigMul, [&] { return w[2] == 0; }, "Durchlässigkeitsbeiwert kf = 0."},
        {ohneRigMul, [&] { return w[15] == 0; }, "Überschreitungshäufigkeit n = 0."},
        {{BlattFlaeche}, [&] { return w[16] == 0; }, "Dauer des Bemessungsregens D = 0."},
        {{BlattMulde},
         [&] { return w[16] == 0; },
         "Maximale zulässige Entleerungszeit tE,max = 0."},
        {{BlattMulde}, [&] { return w[17] == 0; }, "Versickerungsfläche As = 0."},
        {{BlattRigole}, [&] { return w[16] == 0; }, "Breite der Rigole bR = 0."},
        {{BlattRigole}, [&] { return w[17] == 0; }, "Höhe der Rigole h = 0."},
        {{BlattRigole},
         [&] { return w[18] == 0; },
         "Speicherkoeffizient des Füllmaterials sR = 0."},
        {{BlattRigole}, [&] { return w[18] > 1; }, "Speicherkoeffizient des Füllmaterials sR > 1."},
        {{BlattRigole},
         [&] { return beide(w[19] > w[20], gefuellt(20)); },
         "Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser."},
        {{BlattRigMul}, [&] { return w[2] == 0; }, "Durchlässigkeitsbeiwert der Rigole kf,R = 0."},
        {{BlattRigMul}, [&] { return w[24] == 0; }, "Durchlässigkeitsbeiwert der Mulde kf,M = 0."},
        {{BlattRigMul}, [&] { return w[15] == 0; }, "Überschreitungshäufigkeit der Mulde n,M = 0."},
        {{BlattRigMul},
         [&] { return w[16] == 0; },
         "Überschreitungshäufigkeit der Rigole n,R = 0."},
        {{BlattRigMul}, [&] { return w[20] == 0; }, "Versickerungsfläche As = 0."},
        {{BlattRigMul}, [&] { return w[21] == 0; }, "Breite der Rigole bR = 0."},
        {{BlattRigMul}, [&] { return w[22] == 0; }, "Höhe der Rigole h = 0."},
        {{BlattRigMul},
         [&] { return w[23] == 0; },
         "Speicherkoeffizient des Füllmaterials sR = 0."},
        {{BlattRigMul}, [&] { return w[23] > 1; }, "Speicherkoeffizient des Füllmaterials sR > 1."},
        {{BlattRigMul},
         [&] { return w[27] > 0 && w[28] == 0; },
         "Sickerrohrinnendurchmesser di = 0."},
        {{BlattRigMul},
         [&] { return beide(w[28] > w[29], gefuellt(29)); },
         "Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser."},
        {{BlattSchacht}, [&] { return w[16] == 0; }, "Schacht - Innendurchmesser di = 0."},
        {{BlattSchacht},
         [&] { return w[16] < 1000; },
         "Schacht - Innendurchmesser di < 1000 mm. Unzulässig!"},
        {{BlattSchacht},
         [&] { return beide(w[16] > w[17], gefuellt(17)); },
         "Schacht - Innendurchmesser > Schacht - Aussendurchmesser."},
        {{BlattSchacht},
         [&] { return w[17] == 0 && w[16] != 0; },
         "Schacht - Aussendurchmesser da = 0."},
        {{BlattSchacht},
         [&] { return w[31] < 0.5f; },
         "Stärke der Filterschicht < 0,5 m. Unzulässig!"},
        // Last on every kind with the box: the rain's duration is multiplied by f_Z, and a design
        // on a duration of 0 tells nothing.
        {{BlattMulde, BlattRigole, BlattRigMul, BlattSchacht, BlattBecken},
         [&] { return p_.bemessung.ZuschlagFz == 0; },
         "Zuschlagsfaktor fz = 0."},
    };
    // Tests run only for rows of the active sheet, and the first violation leaves the loop by
    // exception.
    for (const Grenze &g : tabelle)
        if (std::find(g.blaetter.begin(), g.blaetter.end(), blatt) != g.blaetter.end())
            pruefe(g.test, g.meldung);
}

} // namespace

void EingabenPruefen(Programm &p)
{
    // Has to be set before the check, which only ever clears it; a run without refusal leaves the
    // 1 standing.
    p.bemessung.PruefungOk = 1;
    try {
        // A fresh checker for each call starts with `w_` at 0, so no number from an earlier sheet
        // can pass for one read now.
        Eingabenpruefung(p).pruefen();
    } catch (const Ablehnung &) {
        // the refusal has been reported
    }
}

} // namespace ruvo
