#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What every facility section of the design calculation shares: writing a result, the limit of
// the specific infiltration rate, the fatal exit and the common ends.
namespace ruvo {

struct Programm;
struct Rechenwerte;

// Two-line message boxes break their text here.
inline const std::string Zeilenumbruch = "\r\n";

// Writes one result field of the current form; a text that cannot be made leaves the field as
// it was.
void ErgebnisSchreiben(Programm &p, int feld, const std::function<std::string()> &text);

// Inflow and infiltration rate become 0 when negative or undefined,
// and the facility infiltrates no more than flows in.
void ZuflussUndVersickerungBegrenzen(Rechenwerte &r);

// The error box of a limit of the method, then the result fields are emptied.
void BemessungAbbrechen(Programm &p, const std::string &meldung);

// "Die Regendaten sind für die Bemessung nicht verwendbar." with a second line naming what makes
// the rain in memory unusable: no rain at all, the first duration without rain before its end,
// or the first u or w not above 0 beside rain.
std::string RegenNichtVerwendbar(const Programm &p);

// Builds the design-rain table for `Haeufigkeit`. Rain data that give no table end the
// calculation through the fatal exit, with the message that they are not usable; false then.
bool BemessungsregenBerechnen(Programm &p);

// True when q_s = Q_s / (A_u / 10000) is below 2 l/(s·ha), not a number or cannot be computed;
// the fatal exit with the kind's second line has then been taken.
bool VersickerungsrateZuKlein(Programm &p, const Rechenwerte &r, const std::string &zweiteZeile);

// The permeability note: k_f above 1E-3 m/s or below the lower bound.
void DurchlaessigkeitPruefen(Programm &p, double untereGrenze);
// The warning when the governing duration, or the other one given (the swale-trench's swale), is
// the longest of the table.
void LaengsteRegendauerPruefen(Programm &p, int16_t weitererIndex = -1);
// "Die Regendaten reichen nur bis 60'." for rain that ends before 72 h.
std::string RegenReichtNurBis(Programm &p);
// The warning when the governing duration, or the other one given (the swale-trench's swale),
// is the last that rain ending before 72 h reaches: the true one may lie beyond the data.
void RegenendePruefen(Programm &p, int16_t weitererIndex = -1);
// The ends every kind but the basin reaches after its results and checks.
void GemeinsameEnden(Programm &p, int16_t weitererIndex = -1);

} // namespace ruvo
