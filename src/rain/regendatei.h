#pragma once

#include <string>

namespace ruvo {

struct Programm;
struct ProjektDaten;
struct Regenwerte;

// Rain files (*.str): 22 fixed-column lines with the rain-series header and u and w of the 18
// standard durations. The file dialog is the control `Zusatz` of the current form.

// Lets the user choose a rain file and reads it: on the rain-entry form (rain context 1) with
// its kind test and display, else as the rain source of the project. `PruefungOk` 1 when a file
// was chosen and read (and, on the rain-entry form, accepted); 0 otherwise. A file that cannot be
// used is reported by the reader; on the project form the rain source chosen before stays. On the
// rain-entry form a file that is no rain file by its name is refused unread with "Das ist keine
// Regendatei.", and after any failure the file named in the caption is still the one offered to
// "Speichern"; the form keeps what it showed unless a file of another kind emptied it.
void RegendateiOeffnen(Programm &p);

// Whether the four characters from the path's last "." are ".str" or ".STR".
bool IstRegendateiName(const std::string &pfad);

// Reads `Regendatei` for the rain-entry form: header, kind letter, u and w, return periods; the
// depths or intensities of the current kind are derived from u and w and the series is shown.
// The file and what the form shows of it are kept (`Gelesen`) for "Speichern". A kind letter
// that does not fit shows its message and empties the form. A file that cannot be read whole, or
// whose values allow no series, is reported, leaves the series and the form as they were and
// gives false with `PruefungOk` 0.
bool RegendateiLesen(Programm &p);

// After u and w were derived from the rain-entry form: the durations whose cells (and, for kinds A
// to C, return periods) still show what the rain file opened on it gave get that file's u and w
// and their texts again, for kind A only when all its support values are unchanged. Texts shown
// rounded would otherwise change a series nobody changed.
void UWWieGelesen(Programm &p);

// Forgets what a rain file opened before brought beside the form's texts: the kept file, the
// grid numbers, the cell centre and the interpolation flag, so that a new series does not carry
// them into its file.
void DateikopfLeeren(Regenwerte &r, ProjektDaten &d);

// Reads header and u and w of `Regendatei` again for the design. Only a file read whole replaces
// the rain in memory (`PruefungOk` 1, true); any other is reported, leaves everything as it was
// and gives false with `PruefungOk` 0.
bool ProjektRegendateiLesen(Programm &p);

// Lets the user choose a file name, asks before it replaces an existing file, writes the rain
// series and rewrites the settings file. What is still as the rain file opened on the form gave it
// is written as that file had it, blanks included. A cancelled dialog writes nothing; a file that
// cannot be written is reported, leaves an existing file whole and changes no file name.
void RegendateiSpeichern(Programm &p);

} // namespace ruvo
