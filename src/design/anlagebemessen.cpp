/*
 * Reads the fields of the active sheet into the design state and hands it to the sizing routine
 * for that sheet. Values shared with other code go into `p.bemessung` and `p.projekt`, the rest
 * into a Rechenwerte local to the call. The rain table and the case are reset first, then
 * eingabenLesen fills in the inputs and may refine the case, and the last switch picks the
 * routine. Fields are read one step at a time, so a bad one does not stop those after it.
 */
#include "design/anlagebemessen.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/beckenversickerung.h"
#include "design/flaechenversickerung.h"
#include "design/muldenrigolenversickerung.h"
#include "design/muldenversickerung.h"
#include "design/rechenwerte.h"
#include "design/rigolenversickerung.h"
#include "design/schachtversickerung.h"
#include "design/warnliste.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <string>

namespace ruvo {

using platform::skipOnError;
using platform::testOrTrue;

namespace {

std::string feldText(Programm &p, int feld)
{
    return p.aktuell().Fld(feld).Text();
}

float feldSingle(Programm &p, int feld)
{
    return CSng(feldText(p, feld));
}

bool feldLeer(Programm &p, int feld)
{
    return feldText(p, feld).empty();
}

// Each read is one step: a field that cannot be read leaves its value as it was.
void lesen(float &ziel, Programm &p, int feld)
{
    skipOnError([&] { ziel = feldSingle(p, feld); });
}

void lesenGemeinsam(Programm &p, Rechenwerte &r)
{
    skipOnError([&] { p.bemessung.AuWert = CLng(feldText(p, 0)); });
    lesen(r.hGW, p, 1);
}

void rohreLesen(Programm &p, Rechenwerte &r, int innen, int aussen)
{
    if (testOrTrue([&] { return !feldLeer(p, innen); }))
        skipOnError([&] { r.di = CInt(feldText(p, innen)); });
    // An empty outer diameter takes the inner one, so the inner field must be read first.
    // testOrTrue counts a failed test as true: the read is then tried, and if that fails too, `da`
    // stays as it was.
    if (testOrTrue([&] { return !feldLeer(p, aussen); }))
        lesen(r.da, p, aussen);
    else
        r.da = r.di;
}

// Returns false when the calculation ends here without a word.
bool eingabenLesen(Programm &p, Rechenwerte &r)
{
    auto &b = p.bemessung;
    // Field numbers have a meaning only within their sheet: 16 fills `D` on one, `tEmax` on
    // another and `b` on a third, so a number cannot be carried over from case to case.
    switch (p.blatt.AktivesBlatt) {
    case BlattFlaeche:
        lesenGemeinsam(p, r);
        lesen(b.KfWert, p, 2);
        lesen(b.Haeufigkeit, p, 15);
        skipOnError([&] { r.D = CInt(feldText(p, 16)); });
        break;
    case BlattMulde:
        lesenGemeinsam(p, r);
        lesen(b.KfWert, p, 2);
        lesen(b.Haeufigkeit, p, 15);
        lesen(r.tEmax, p, 16);
        lesen(b.Sickerflaeche, p, 17);
        break;
    case BlattRigole:
        lesenGemeinsam(p, r);
        lesen(b.KfWert, p, 2);
        lesen(r.nR, p, 15);
        lesen(r.b, p, 16);
        lesen(r.h, p, 17);
        lesen(r.sR, p, 18);
        rohreLesen(p, r, 19, 20);
        break;
    case BlattRigMul:
        lesenGemeinsam(p, r);
        lesen(r.kfR, p, 2);
        lesen(b.KfMulde, p, 24);
        lesen(r.nM, p, 15);
        lesen(r.nR, p, 16);
        lesen(b.Sickerflaeche, p, 20);
        lesen(r.b, p, 21);
        lesen(r.h, p, 22);
        lesen(r.sR, p, 23);
        skipOnError([&] { p.projekt.EntleerungszeitMaxRigMulText = feldText(p, 25); });
        if (testOrTrue([&] { return !p.projekt.EntleerungszeitMaxRigMulText.empty(); }))
            skipOnError(
                [&] { b.EntleerungszeitMaxRigMul = CSng(p.projekt.EntleerungszeitMaxRigMulText); });
        rohreLesen(p, r, 28, 29);
        if (testOrTrue([&] { return !feldLeer(p, 30); }))
            lesen(r.qDr, p, 30);
        break;
    case BlattSchacht:
        lesenGemeinsam(p, r);
        lesen(b.KfWert, p, 2);
        lesen(b.ZulaufsohleTiefe, p, 30);
        lesen(b.FilterschichtStaerke, p, 31);
        skipOnError([&] { p.projekt.SchachtartText = p.aktuell().combo("Schachtart").Text(); });
        if (p.projekt.SchachtartText.empty())
            return false;
        // Any other text that is not empty leaves the case at the sheet number, and the dispatch
        // still reaches SchachtBemessen through its default branch.
        if (p.projekt.SchachtartText == "Schacht Typ A")
            b.Berechnungsfall = 51;
        if (p.projekt.SchachtartText == "Schacht Typ B") {
            b.Berechnungsfall = 52;
            lesen(b.SandschichtStaerke, p, 32);
            lesen(r.kfF, p, 26);
        }
        lesen(b.Haeufigkeit, p, 15);
        // The diameters in mm become radii in m.
        skipOnError([&] { r.ri = feldSingle(p, 16) / 2000.0f; });
        skipOnError([&] { r.ra = feldSingle(p, 17) / 2000.0f; });
        // Needs `ri` from above and `Pi` set by the caller: a diameter of 1000 mm gives ri = 0.5
        // and an area of about 0.785. The negated test below stops on zero and NaN alike.
        skipOnError([&] { r.ASch = CSng(double(r.ri) * r.ri * r.Pi); });
        if (!(r.ASch > 0))
            return false;
        break;
    case BlattBecken:
        lesenGemeinsam(p, r);
        lesen(b.KfWert, p, 2);
        lesen(b.Haeufigkeit, p, 15);
        lesen(r.tEmax, p, 16);
        lesen(r.L, p, 17);
        lesen(r.B, p, 29);
        lesen(r.m, p, 30);
        skipOnError([&] { p.projekt.BeckenartText = p.aktuell().combo("Beckenart").Text(); });
        break;
    default:
        break;
    }
    return true;
}

} // namespace

void AnlageBemessen(Programm &p)
{
    auto &b = p.bemessung;
    Rechenwerte r;
    r.Pi = 3.14159f;
    // Zeroed so that a permeability field that cannot be read does not carry over the value of the
    // previous design.
    b.KfWert = 0;
    WarnlisteLeeren(b);
    for (int i = 0; i <= 863; ++i) {
        b.Regendauern[i] = 0;
        b.Regenspenden[i] = 0;
        b.Bemessungsreihe[i] = 0;
    }
    b.SandschichtStaerke = 0;
    b.MassgebenderIndex = 0;
    // Starts as the sheet number and must be set before eingabenLesen, which may replace it with
    // 51 or 52.
    b.Berechnungsfall = p.blatt.AktivesBlatt;
    // Read ahead of the other inputs because a frequency of 0 ends the run before any sizing
    // starts. The sheets that also read field 15 as `nR` or `nM` rely on this read alone, as their
    // cases do not set `Haeufigkeit` again.
    lesen(b.Haeufigkeit, p, 15);
    if (b.Haeufigkeit == 0)
        return;
    if (p.blatt.AktivesBlatt != BlattFlaeche)
        skipOnError([&] { b.ZuschlagFz = CSng(p.aktuell().combo("FaktorFz").Text()); });

    if (!eingabenLesen(p, r))
        return;

    switch (b.Berechnungsfall) {
    case BlattFlaeche:
        FlaecheBemessen(p, r);
        break;
    case BlattMulde:
        MuldeBemessen(p, r);
        break;
    case BlattRigole:
        RigoleBemessen(p, r);
        break;
    case BlattRigMul:
        MuldenRigoleBemessen(p, r);
        break;
    default:
        // The shaft's case carries its type, so the shaft and the basin go by the sheet.
        if (p.blatt.AktivesBlatt == BlattSchacht)
            SchachtBemessen(p, r);
        else if (p.blatt.AktivesBlatt == BlattBecken)
            BeckenBemessen(p, r);
        else
            FlaecheBemessen(p, r);
        break;
    }
}

} // namespace ruvo
