#pragma once

#include <string>
#include <string_view>

namespace platform {
class Form;
}

namespace ruvo {

struct Programm;

// Procedures on the rain-entry form as the current form: its fields `Fld` 0 to `LetztesFeld` and
// its two value columns `hn0` and `rn0` of 18 rows.

// Sets the caption of the rain-entry form `f`: the kind's text `art`, then "    Datei: " and the
// file's name, or one blank when `datei` is empty. An empty `art` keeps the kind's text the
// caption shows.
void EingabeBeschriftungSetzen(platform::Form &f, const std::string &datei,
                               std::string_view art = {});

// Empties the form for a new series; kind A gets its fixed return periods 1 and 100 again.
void RegenEingabeNeu(Programm &p);

// Empties the value columns and the fields before a rain file is read into the form; nothing while
// a rain file or a coordinate lookup is the rain source.
void RegenEingabeLeeren(Programm &p);

// Enables and frames the fields and rows the current kind takes input in.
void RegenFelderFreigeben(Programm &p);

// Puts the rain series into the form: header, return periods, grid cell (kind A) and the values
// of the kind.
void RegenreiheAnzeigen(Programm &p);

// Reads the form into the rain series; a statement that fails is skipped.
void RegenreiheEinlesen(Programm &p);

} // namespace ruvo
