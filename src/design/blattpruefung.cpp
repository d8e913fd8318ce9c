/*
 * Tests the entries of one input sheet on the current form and reports what breaks a rule in
 * message boxes. BlattPruefen sets BlattOk to 1 and runs one Blattpruefung, whose pruefen picks
 * the tests by PruefBlatt: the f_Z text first, then the frequency, then the sheet's own method. A
 * broken rule goes through melden, which lowers BlattOk, and testing continues, so one pass can
 * show several boxes. A text that cannot be converted raises through all of these and ends in the
 * catch of BlattPruefen.
 */
#include "design/blattpruefung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace ruvo {

namespace {

// One call of the check. Every field is fetched afresh: a box or an emptied field may run
// handlers of the form.
class Blattpruefung
{
public:
    explicit Blattpruefung(Programm &p)
        : p_(p)
    {
    }

    void pruefen();

private:
    std::string text(int feld) { return p_.aktuell().Fld(feld).Text(); }
    bool gefuellt(int feld) { return !text(feld).empty(); }
    // Raises for a text that is no number: that ends the whole check.
    float zahl(int feld) { return CSng(text(feld)); }

    // Nothing here stops the check. BlattOk drops to 0 and no later test that passes raises it
    // again.
    void melden(const std::string &meldung)
    {
        p_.MsgBox(meldung, p_.vorgaben.StilFehler, p_.vorgaben.TitelFehler);
        p_.bemessung.BlattOk = 0;
    }
    void leerenUndFokus(int feld)
    {
        p_.aktuell().Fld(feld).setText("");
        p_.aktuell().Fld(feld).SetFocus();
    }

    // A text that is no number, or none, is not negative.
    void vorzeichen(std::initializer_list<int> felder)
    {
        // IstZahl comes first because CDbl would raise on other texts and end the check before the
        // later fields are looked at. Zero passes, and a negative field keeps its text.
        for (int feld : felder) {
            const std::string t = text(feld);
            if (IstZahl(t) && CDbl(t) < 0)
                melden("Nur positive Werte sind zulässig.");
        }
    }
    void vorzeichenBereich(int erstes, int letztes)
    {
        for (int feld = erstes; feld <= letztes; ++feld)
            vorzeichen({feld});
    }
    void zahlen(std::initializer_list<int> felder)
    {
        // The converted value is dropped: the call is there for the error raised by a text that is
        // no number. Empty fields pass.
        for (int feld : felder)
            if (gefuellt(feld))
                zahl(feld);
    }
    // A limit test on a filled field; the field is emptied and focused after the box when asked.
    void grenze(int feld, const std::function<bool(float)> &verletzt, const std::string &meldung,
                bool leeren)
    {
        // The field is read anew on each call, so two limits on one field do not both report once
        // the first has emptied it: k_f = 2 fails the test for above 1 and is cleared, and the
        // test for 0 that follows finds the field empty.
        if (gefuellt(feld) && verletzt(zahl(feld))) {
            melden(meldung);
            if (leeren)
                leerenUndFokus(feld);
        }
    }
    // Both filled and the inner diameter above the outer.
    bool innenUeberAussen(int innen, int aussen)
    {
        // With one diameter missing there is nothing to compare and the answer is false; equal
        // diameters give false too.
        return gefuellt(innen) && gefuellt(aussen) && zahl(innen) > zahl(aussen);
    }

    void faktorFz();
    void projektformular();
    void haeufigkeit();
    void flaeche();
    void mulde();
    void rigole();
    void rigMul();
    void schacht();
    void becken();

    Programm &p_;
};

// The limits that the typed values "0,1" and "0,001" lie on, in single precision.
constexpr float HaeufigkeitMin = 0.1f;
// With the double 0.001 as the limit a typed 0,001 would be refused, because its single value is
// about 0.00100000005.
constexpr float KfFilterMax = 0.001f;

void Blattpruefung::pruefen()
{
    const int16_t blatt = p_.bemessung.PruefBlatt;
    if (blatt >= BlattMulde && blatt <= BlattBecken)
        faktorFz();
    if (blatt == BlattProjektformular)
        projektformular();
    // Runs ahead of the sheets' own sign tests on field 15: an n of -1 is reported as below 0,1
    // and emptied, so the sign test that follows finds no number there.
    if (blatt >= BlattFlaeche && blatt <= BlattBecken)
        haeufigkeit();
    switch (blatt) {
    case BlattFlaeche:
        flaeche();
        break;
    case BlattMulde:
        mulde();
        break;
    case BlattRigole:
        rigole();
        break;
    case BlattRigMul:
        rigMul();
        break;
    case BlattSchacht:
        schacht();
        break;
    case BlattBecken:
        becken();
        break;
    default:
        break;
    }
}

void Blattpruefung::faktorFz()
{
    const std::string fz = p_.aktuell().combo("FaktorFz").Text();
    if (!fz.empty())
        CSng(fz);
}

void Blattpruefung::projektformular()
{
    // The sign boxes come before the conversions, since a text that is no number ends the check in
    // zahlen and the k_f limits below are then not reached.
    vorzeichenBereich(4, 11);
    vorzeichen({15, 16, 21});
    zahlen({4, 5, 6, 7, 8, 9, 10, 11, 15, 16});
    grenze(
        21, [](float kf) { return kf > 1; }, "Durchlässigkeitsbeiwert k_f > 1.", true);
    grenze(
        21, [](float kf) { return kf == 0; }, "Durchlässigkeitsbeiwert k_f = 0.", true);
}

void Blattpruefung::haeufigkeit()
{
    grenze(
        15, [](float n) { return n < HaeufigkeitMin; },
        "Überschreitungshäufigkeit n < 0,1 - liegt außerhalb des Anwendungsbereiches des "
        "Bemessungsverfahrens.",
        true);
    grenze(
        15, [](float n) { return n > 2; },
        "Überschreitungshäufigkeit n > 2 - liegt außerhalb der Standardauswertung des DWD.", true);
}

void Blattpruefung::flaeche()
{
    // A duration of -5 brings two boxes, one for the sign and one for less than 3, because neither
    // test empties the field. Exactly 3 passes.
    vorzeichen({15, 16});
    grenze(
        16, [](float d) { return d < 3; }, "Die Mindest-Dauer des Bemessungsregen ist 3 Minuten.",
        false);
    zahlen({15, 16});
}

void Blattpruefung::mulde()
{
    vorzeichenBereich(6, 17);
    zahlen({16, 17});
}

void Blattpruefung::rigole()
{
    vorzeichenBereich(15, 20);
    zahlen({16, 17, 18});
    grenze(
        18, [](float s) { return s == 0; }, "Speicherkoeffizient des Füllmaterials s_R = 0.", true);
    // With the test above this leaves 0 < s_R <= 1 as accepted; a negative s_R gets the sign box
    // only and stays in the field.
    grenze(
        18, [](float s) { return s > 1; }, "Speicherkoeffizient des Füllmaterials s_R > 1.", true);
    if (innenUeberAussen(19, 20)) {
        melden("Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser.");
        leerenUndFokus(19);
    }
}

void Blattpruefung::rigMul()
{
    vorzeichen({15, 16});
    vorzeichenBereich(20, 25);
    vorzeichen({28, 29});
    zahlen({20, 21, 22, 23, 24, 25, 16});
    grenze(
        16, [](float n) { return n < HaeufigkeitMin; },
        "Überschreitungshäufigkeit der Rigole n_R < 0,1 - liegt außerhalb des "
        "Anwendungsbereiches des Bemessungsverfahrens.",
        true);
    // Unlike on the trench sheet, the inner diameter keeps its text here and only takes the focus.
    if (innenUeberAussen(28, 29)) {
        melden("Versickerungsrohr - Innendurchmesser > Versickerungsrohr - Aussendurchmesser.");
        p_.aktuell().Fld(28).SetFocus();
    }
    grenze(
        23, [](float s) { return s == 0; }, "Speicherkoeffizient des Füllmaterials s = 0.", true);
    grenze(
        23, [](float s) { return s > 1; }, "Speicherkoeffizient des Füllmaterials s > 1.", true);
    grenze(
        24, [](float kf) { return kf > 1; }, "Durchlässigkeitsbeiwert k_f,M > 1.", true);
    grenze(
        24, [](float kf) { return kf == 0; }, "Durchlässigkeitsbeiwert k_f,M = 0.", true);
    // Either frequency may have been emptied above for its own limit, and the comparison is then
    // left out. n_M = 0,2 with n_R = 0,5 is refused and n_R emptied; equal values pass.
    if (gefuellt(15) && gefuellt(16) && zahl(16) > zahl(15)) {
        melden("Die Überschreitungshäufigkeit der Rigole n_R darf nicht grösser sein als die "
               "Überschreitungshäufigkeit der Mulde n_M.");
        leerenUndFokus(16);
    }
}

void Blattpruefung::schacht()
{
    vorzeichenBereich(15, 17);
    vorzeichenBereich(30, 32);
    vorzeichen({26});
    zahlen({16, 17, 30, 31, 26});
    grenze(
        26, [](float kf) { return kf > KfFilterMax; },
        "Durchlässigkeitsbeiwert k_f,F der Filterschicht > 0,001. Unzulässig!", true);
    grenze(
        26, [](float kf) { return kf == 0; },
        "Durchlässigkeitsbeiwert k_f,F der Filterschicht  = 0.", true);
    if (innenUeberAussen(16, 17)) {
        melden("Schacht - Innendurchmesser > Schacht - Aussendurchmesser.");
        p_.aktuell().Fld(16).SetFocus();
    }
    grenze(
        31, [](float h) { return h < 0.5f; }, "Stärke der Filterschicht < 0,5 m. Unzulässig!",
        false);
    // An inner diameter of 800 with an outer one of 700 shows two boxes, the comparison above and
    // this one, since field 16 keeps its text.
    grenze(
        16, [](float d) { return d < 1000; },
        "Schacht - Innendurchmesser d_i < 1000 mm. Unzulässig!", false);
}

void Blattpruefung::becken()
{
    vorzeichen({15, 16});
    grenze(
        17, [](float l) { return l == 0; }, "Beckenlänge = 0", false);
    grenze(
        29, [](float b) { return b == 0; }, "Beckenbreite = 0", false);
}

} // namespace

void BlattPruefen(Programm &p)
{
    p.bemessung.BlattOk = 1;
    try {
        Blattpruefung(p).pruefen();
    } catch (const platform::RuntimeError &) {
        // The raise has bypassed melden, so the box and BlattOk 0 are made up for here. Boxes
        // shown before the error are not repeated.
        p.MsgBox("Ungültige Eingabedaten.", p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
        p.bemessung.BlattOk = 0;
    }
}

} // namespace ruvo
