/*
 * Moves the coordinates typed into the project form to the rain data, reads which interpolation
 * button is pressed and starts the lookup. Access to the form runs through wrappers that swallow
 * run-time errors, so the procedure goes on when a control is missing. The lookup answers through
 * the shared PruefungOk: 1 shows the centre texts, any other outcome blanks them.
 */
#include "rain/koordinatenauswertung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/regenparameter.h"

namespace ruvo {

namespace {

using platform::skipOnError;
using platform::testOrTrue;

const std::string Projektformular = "Versickerung";

// Copies the fields into the texts and converts them; false when one of them is empty.
template <class Zahl, std::size_t N>
bool uebernehmen(Programm &p, int erstesFeld, std::array<std::string, N> &texte,
                 std::array<Zahl, N> &zahlen, Zahl (*umwandeln)(std::string_view))
{
    // A field that cannot be read counts as empty, and the takeover ends before any text is
    // changed.
    const bool leer = testOrTrue([&] {
        for (int i = 0; i < static_cast<int>(N); ++i)
            if (p.formular(Projektformular).Fld(erstesFeld + i).Text().empty())
                return true;
        return false;
    });
    if (leer)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        skipOnError([&] {
            texte[i] = p.formular(Projektformular).Fld(erstesFeld + static_cast<int>(i)).Text();
        });
    // Each text is converted on its own, so one that is no number leaves its slot as it was and
    // the rest still go through.
    for (std::size_t i = 0; i < N; ++i)
        skipOnError([&] { zahlen[i] = umwandeln(texte[i]); });
    return true;
}

} // namespace

void KoordinatenAuswerten(Programm &p)
{
    auto &r = p.regen;
    auto formular = [&]() -> platform::Form & { return p.formular(Projektformular); };

    bool vollstaendig = true;
    if (r.RegenArt == RegenArtGaussKrueger)
        vollstaendig =
            uebernehmen<int32_t, 2>(p, 4, p.projekt.GKKoordinatenText, r.GKKoordinaten, &CLng);
    if (vollstaendig && r.RegenArt == RegenArtGeographisch)
        vollstaendig =
            uebernehmen<int16_t, 6>(p, 6, p.projekt.GeoKoordinatenText, r.GeoKoordinaten, &CInt);
    if (vollstaendig) {
        // A button that cannot be read counts as pressed; the second test runs later and wins if
        // both hold.
        if (testOrTrue([&] { return formular().Knopf(0).Value(); }))
            r.RegenInterpolation = 1;
        if (testOrTrue([&] { return formular().Knopf(1).Value(); }))
            r.RegenInterpolation = 0;
        if (r.RegenInterpolation != -1) {
            skipOnError([&] { RegenParameterBerechnen(p); });
            if (p.bemessung.PruefungOk == 1) {
                skipOnError([&] { formular().Fld(19).setText(p.projekt.MittelpunktOstWest); });
                skipOnError([&] { formular().Fld(20).setText(p.projekt.MittelpunktNordSued); });
                return;
            }
        }
    }
    if (p.bemessung.PruefungOk == 0) {
        skipOnError([&] { formular().Fld(12).setText(""); });
        skipOnError([&] { formular().Fld(13).setText(""); });
    }
    skipOnError([&] { formular().Fld(19).setText(""); });
    skipOnError([&] { formular().Fld(20).setText(""); });
}

} // namespace ruvo
