/*
 * Recomputes the sums of the area sheet from the texts in its fields and writes them back to the
 * sheet, to p.flaechenblatt and to p.projekt.SummeAu. Row i has A_E in field 23 + i, Psi in 33 + i
 * and A_u in 43 + i. SummeAEAnzeigen gives up at its first failure, whereas FlaechenblattSummieren
 * guards its steps singly and carries on with the next.
 */
#include "screens/flaechenblattsummen.h"

#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <string>

namespace ruvo {

namespace {

using platform::skipOnError;
using platform::testOrTrue;

// The sheet by name: the project form calls these before the sheet is the current form.
platform::Form &blatt(Programm &p)
{
    return p.formular("Flächenblatt");
}

std::string Text3(float wert)
{
    return CStr(Round(wert, 3));
}

} // namespace

void SummeAEAnzeigen(Programm &p)
{
    auto &w = p.flaechenblatt;
    try {
        platform::Form &f = blatt(p);
        w.SummeAE = 0;
        for (int i = 0; i < 10; ++i) {
            const std::string &text = f.Fld(23 + i).Text();
            // An empty field counts 0 and never reaches CSng.
            w.FlaechenAEWert[i] = text.empty() ? 0.0f : CSng(text);
            w.SummeAE += w.FlaechenAEWert[i];
        }
        f.Fld(53).setText(Text3(w.SummeAE));
    } catch (const platform::RuntimeError &) {
    }
}

void FlaechenblattSummieren(Programm &p)
{
    auto &w = p.flaechenblatt;
    // A reference, so the sum grows directly in the project data.
    float &summe = p.projekt.SummeAu;
    summe = 0;
    for (int i = 0; i < 10; ++i) {
        skipOnError([&] {
            // Cleared first, so that a text CSng cannot convert leaves 0 in the row and not the
            // value of an earlier run.
            w.FlaechenAEWert[i] = 0;
            w.FlaechenPsiWert[i] = 0;
            w.FlaechenAuWert[i] = 0;
        });
        // The lambdas look the control up at the moment of use, which keeps a failing lookup
        // inside the guard around that statement.
        auto ae = [&]() -> platform::Control & { return blatt(p).Fld(23 + i); };
        auto psi = [&]() -> platform::Control & { return blatt(p).Fld(33 + i); };
        auto au = [&]() -> platform::Control & { return blatt(p).Fld(43 + i); };
        if (testOrTrue([&] { return ae().Text().empty(); }))
            skipOnError([&] { au().setText(""); });
        else
            skipOnError([&] { w.FlaechenAEWert[i] = CSng(ae().Text()); });
        if (testOrTrue([&] { return !psi().Text().empty(); }))
            skipOnError([&] { w.FlaechenPsiWert[i] = CSng(psi().Text()); });
        skipOnError([&] {
            // With 200 and 0.5 the row adds 100; a missing factor is still 0 from the reset and
            // adds nothing.
            w.FlaechenAuWert[i] = w.FlaechenAEWert[i] * w.FlaechenPsiWert[i];
            summe += w.FlaechenAuWert[i];
        });
        if (testOrTrue([&] { return !ae().Text().empty() && !psi().Text().empty(); })) {
            skipOnError([&] { au().setText(Text3(w.FlaechenAuWert[i])); });
            skipOnError([&] { blatt(p).Fld(54).setText(Text3(summe)); });
        } else {
            // A row without its coefficient counts 0: a value left from before would not be
            // part of the sum beside it.
            skipOnError([&] { au().setText(""); });
        }
    }
    // The loop writes field 54 just for complete rows; without this line a sheet that has none
    // would keep its old total.
    skipOnError([&] { blatt(p).Fld(54).setText(Text3(summe)); });
}

} // namespace ruvo
