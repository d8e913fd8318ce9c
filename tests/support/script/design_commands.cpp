// Design calculation from a script: fill a facility form, set u and w, run the calculation and
// look at its results and warnings.
#include "script/session.h"
#include "script/values.h"

#include "support/facility_sheet.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "design/anlagebemessen.h"
#include "frame/programm.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace script {

namespace {

// Checks for a minimum only: surplus words are accepted and ignored by the commands that use it.
void need(const Args &a, std::size_t n, const char *usage)
{
    if (a.size() < n)
        throw std::runtime_error(std::string("zu wenige Angaben: ") + usage);
}

// Turns a duration in minutes into its position in DauerMinuten, which is also its index in
// ParameterU and ParameterW. Durations between the standard ones are refused, not rounded.
std::size_t dauerIndex(const std::string &text)
{
    const int d = toInt(text);
    const auto &dauern = ruvo::DauerMinuten;
    auto it = std::find(dauern.begin(), dauern.end(), d);
    if (it == dauern.end())
        throw std::runtime_error("keine Standarddauer: " + text);
    return static_cast<std::size_t>(it - dauern.begin());
}

// Takes exactly 18 values, in the order of the standard durations. The count is checked before the
// first write, so a list of the wrong length leaves the old values as they were.
void reiheSetzen(std::array<float, 18> &ziel, const Args &a, const char *usage)
{
    if (a.size() != 18)
        throw std::runtime_error(std::string("18 Werte nötig: ") + usage);
    for (std::size_t k = 0; k < 18; ++k)
        ziel[k] = ZahlAus<float>(a[k]);
}

// Prints one field of the current form by its index. An index without a control prints nothing, so
// callers may run over a range with gaps.
void feldZeigen(Session &s, int index)
{
    platform::Form &f = s.programm().aktuell();
    if (platform::Control *c = f.findControl("Fld", index))
        s.out() << "Fld(" << index << ") = " << quoted(c->Text()) << "\n";
}

// Some sheets have one more result outside the range in ErgebnisFelder. For Mulde the range set by
// activateFacilitySheet is 19 to 25 and the extra field is 29; for RigMul it is 32 to 42 and the
// extra field lies just before it, at 31. The value -1 means that the sheet has none.
int extraErgebnisfeld(int16_t blatt)
{
    switch (blatt) {
    case ruvo::BlattMulde:
        return 29;
    case ruvo::BlattRigole:
        return 32;
    case ruvo::BlattRigMul:
        return 31;
    case ruvo::BlattSchacht:
        return 33;
    default:
        return -1;
    }
}

Register sheet("sheet",
               "sheet N (makes facility sheet N active with its form, as its activation would)",
               [](Session &s, const Args &a) {
                   need(a, 1, "sheet N");
                   // Numbers outside 0 to 6 throw in the sheet table's at() before any state
                   // changes. Activation empties the fields from 0 to the last one, so inputs must
                   // be written after this command.
                   platform::Form &f = support::activateFacilitySheet(
                       s.programm(), static_cast<int16_t>(toInt(a[0])));
                   s.form(f.name());
               });
Register setText("set-text", "set-text REF TEXT (writes the control's text as the program does)",
                 [](Session &s, const Args &a) {
                     need(a, 2, "set-text REF TEXT");
                     // Writes straight to the control, without the focus and key presses that the
                     // driver's type() goes through.
                     s.control(a[0]).setText(a[1]);
                 });
Register setUw("set-uw", "set-uw D U W (u and w of the standard duration D in minutes)",
               [](Session &s, const Args &a) {
                   need(a, 3, "set-uw D U W");
                   // Looked up before either array is written, so an unknown duration changes
                   // neither u nor w.
                   const std::size_t k = dauerIndex(a[0]);
                   s.programm().regen.ParameterU[k] = ZahlAus<float>(a[1]);
                   s.programm().regen.ParameterW[k] = ZahlAus<float>(a[2]);
               });
Register setU("set-u", "set-u U0 ... U17 (u of the 18 standard durations)",
              [](Session &s, const Args &a) {
                  reiheSetzen(s.programm().regen.ParameterU, a, "set-u");
              });
Register setW("set-w", "set-w W0 ... W17 (w of the 18 standard durations)",
              [](Session &s, const Args &a) {
                  reiheSetzen(s.programm().regen.ParameterW, a, "set-w");
              });
// Calculates with whatever the form and the rain parameters hold now, so `sheet`, the inputs and u
// and w have to come first. It prints nothing itself; `results` and `warnings` show the outcome.
Register design("design", "design (runs the design calculation of the active sheet)",
                [](Session &s, const Args &) {
                    auto &p = s.programm();
                    // As during "Rechnen": writing the results is no edit of the user.
                    const int16_t gemerkt = p.blatt.AktFeld;
                    // The same value that activateFacilitySheet leaves for "no field is current".
                    // The earlier value is put back afterwards, so the calculation does not change
                    // which field the session regards as current.
                    p.blatt.AktFeld = 1000;
                    ruvo::AnlageBemessen(p);
                    p.blatt.AktFeld = gemerkt;
                });
Register results("results", "results (the result fields of the active sheet)",
                 [](Session &s, const Args &) {
                     auto &b = s.programm().blatt;
                     // Both ends belong to the range: 18 and 21 print the four fields 18, 19, 20
                     // and 21. The range comes from the frame state and not from the form, so it
                     // must belong to the active sheet.
                     for (int i = b.ErgebnisFelder[0]; i <= b.ErgebnisFelder[1]; ++i)
                         feldZeigen(s, i);
                     if (int extra = extraErgebnisfeld(b.AktivesBlatt); extra >= 0)
                         feldZeigen(s, extra);
                 });
// The flag decides, not the text: a slot counts as set when its flag is above 0, and a text left
// in a slot with flag 0 is not printed. The number shown is the slot index, from 0 to 24.
Register warnings("warnings", "warnings (the set slots of the warning list)",
                  [](Session &s, const Args &) {
                      const auto &b = s.programm().bemessung;
                      bool keine = true;
                      for (int i = 0; i <= 24; ++i)
                          if (b.WarnungAktiv[i] > 0) {
                              s.out() << "Warnung " << i << ": " << quoted(b.Warntexte[i]) << "\n";
                              keine = false;
                          }
                      // Says so explicitly, so that a script's output tells "no warnings" from a
                      // command that did not run.
                      if (keine)
                          s.out() << "Keine Warnungen\n";
                  });

// The entries from here on tie a name in the script to one field of the calculation state. They
// reach the field directly, past the form, so setting one does not change the text of any control.
Register haeufigkeit("Haeufigkeit", Zahl(RUVO_FELD(bemessung.Haeufigkeit)));
Register kfWert("KfWert", Zahl(RUVO_FELD(bemessung.KfWert)));
Register zuschlagFz("ZuschlagFz", Zahl(RUVO_FELD(bemessung.ZuschlagFz)));
Register sickerflaeche("Sickerflaeche", Zahl(RUVO_FELD(bemessung.Sickerflaeche)));
Register entleerungszeit("Entleerungszeit", Zahl(RUVO_FELD(bemessung.Entleerungszeit)));
Register massgebenderIndex("MassgebenderIndex", Zahl(RUVO_FELD(bemessung.MassgebenderIndex)));
Register maxIndex("MaxIndex", Zahl(RUVO_FELD(bemessung.MaxIndex)));
Register letzterIndex("LetzterIndex", Zahl(RUVO_FELD(bemessung.LetzterIndex)));
Register berechnungsfall("Berechnungsfall", Zahl(RUVO_FELD(bemessung.Berechnungsfall)));
// The pipe counts stand in for what the input check leaves behind.
Register rohrAnzahlRigole("RohrAnzahlRigole", Zahl(RUVO_FELD(bemessung.RohrAnzahlRigole)));
Register rohrAnzahlMuldenRigole("RohrAnzahlMuldenRigole",
                                Zahl(RUVO_FELD(bemessung.RohrAnzahlMuldenRigole)));
Register wasseraustrittWert("WasseraustrittErforderlichWert",
                            Zahl(RUVO_FELD(bemessung.WasseraustrittErforderlichWert)));
Register wasseraustrittMrWert("WasseraustrittMuldenRigoleWert",
                              Zahl(RUVO_FELD(bemessung.WasseraustrittMuldenRigoleWert)));
// The false makes this text print-only, while the number WasseraustrittErforderlichWert above can
// also be set.
Register wasseraustritt("WasseraustrittErforderlich",
                        Text(RUVO_FELD(projekt.WasseraustrittErforderlich), false));
Register wasseraustrittMr("WasseraustrittMuldenRigole",
                          Text(RUVO_FELD(projekt.WasseraustrittMuldenRigole), false));
Register auWert("AuWert", Zahl(RUVO_FELD(bemessung.AuWert)));

} // namespace

} // namespace script
