// Rain by coordinates from a script: set the site, the interpolation choice and the typed rain
// data, run the derivation or the project form's coordinate evaluation, and look at u, w and the
// texts they leave.
#include "script/session.h"
#include "script/values.h"

#include "design/regendatenpruefung.h"
#include "frame/programm.h"
#include "rain/koordinatenauswertung.h"
#include "rain/regenparameter.h"

#include <string>

namespace script {

namespace {

// Name under which project-form fetches the form and which it stores as the current one.
const std::string Projektformular = "Versickerung";

Register regenArt("RegenArt", Zahl(RUVO_FELD(regen.RegenArt)));
Register regenArtAktiv("RegenArtAktiv", Zahl(RUVO_FELD(regen.RegenArtAktiv)));
// An array is set from a single word, so its numbers must be quoted together: set GKKoordinaten "1
// 2" fits an array of two. Any other count throws before the field is touched.
Register gkKoordinaten("GKKoordinaten", Zahlen(RUVO_FELD(regen.GKKoordinaten)));
Register geoKoordinaten("GeoKoordinaten", Zahlen(RUVO_FELD(regen.GeoKoordinaten)));
Register regenInterpolation("RegenInterpolation", Zahl(RUVO_FELD(regen.RegenInterpolation)));
Register wiederkehrzeiten("Wiederkehrzeiten", Zahlen(RUVO_FELD(regen.Wiederkehrzeiten)));
Register regenhoeheT1("RegenhoeheT1", Zahlen(RUVO_FELD(regen.RegenhoeheT1)));
Register regenhoeheT2("RegenhoeheT2", Zahlen(RUVO_FELD(regen.RegenhoeheT2)));
Register regenspendeT1("RegenspendeT1", Zahlen(RUVO_FELD(regen.RegenspendeT1)));
Register regenspendeT2("RegenspendeT2", Zahlen(RUVO_FELD(regen.RegenspendeT2)));
// With false the entry gets no setter: value prints it, but set refuses it with an error. The
// array can therefore only be changed by the program's own code, not by a script preparing its
// input.
Register parameterU("ParameterU", Zahlen(RUVO_FELD(regen.ParameterU), false));
Register parameterW("ParameterW", Zahlen(RUVO_FELD(regen.ParameterW), false));
// Texte builds no setter at all, so these texts are print-only even without a false argument.
Register kostraUText("KostraUText", Texte(RUVO_FELD(regen.KostraUText)));
Register kostraWText("KostraWText", Texte(RUVO_FELD(regen.KostraWText)));
// Print-only like the u and w arrays; the text is printed quoted, so an empty one shows as ""
// instead of vanishing.
Register mittelpunktOstWest("MittelpunktOstWest",
                            Text(RUVO_FELD(projekt.MittelpunktOstWest), false));
Register mittelpunktNordSued("MittelpunktNordSued",
                             Text(RUVO_FELD(projekt.MittelpunktNordSued), false));
Register raeumlichInterpoliert("RaeumlichInterpoliert",
                               Text(RUVO_FELD(projekt.RaeumlichInterpoliert), false));
Register regenRasterHorizontal("RegenRasterHorizontal",
                               Text(RUVO_FELD(regen.RegenRasterHorizontal), false));
Register regenRasterVertikal("RegenRasterVertikal",
                             Text(RUVO_FELD(regen.RegenRasterVertikal), false));
// Settable, so a script can put the flag into a known state before it runs a command and compare
// it afterwards.
Register pruefungOk("PruefungOk", Zahl(RUVO_FELD(bemessung.PruefungOk)));

Register projectForm("project-form",
                     "project-form (loads the project form and makes it the current form)",
                     [](Session &s, const Args &) {
                         // Stored before the form is fetched, so that code running during the
                         // fetch already finds the new current form name.
                         s.programm().blatt.AktuellesFormular = Projektformular;
                         // The returned reference is not needed. The call also makes this the last
                         // named form, so a following print Name(3) is looked up on it without a
                         // prefix.
                         s.form(Projektformular);
                     });
// Works on whatever the value entries have put into the program before, so the set lines must come
// first. The command prints nothing itself; results are read with value afterwards.
Register rainParameters("rain-parameters",
                        "rain-parameters (derives u and w for RegenArtAktiv: "
                        "RegenParameterBerechnen)",
                        [](Session &s, const Args &) {
                            ruvo::RegenParameterBerechnen(s.programm());
                        });
// Run project-form first when the evaluation should find the project form as the current one; this
// command neither stores the form name nor fetches the form.
Register evaluateCoordinates("evaluate-coordinates",
                             "evaluate-coordinates (the project form's coordinate evaluation: "
                             "KoordinatenAuswerten)",
                             [](Session &s, const Args &) {
                                 ruvo::KoordinatenAuswerten(s.programm());
                             });
// No result is printed here. A script sees the effect through message boxes, which the session
// prints, and through the value entries.
Register checkRainData("check-rain-data",
                       "check-rain-data (whether the rain source is complete: RegendatenPruefen)",
                       [](Session &s, const Args &) { ruvo::RegendatenPruefen(s.programm()); });

} // namespace

} // namespace script
