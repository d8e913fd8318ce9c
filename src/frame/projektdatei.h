#pragma once

#include <array>
#include <string>
#include <vector>

namespace ruvo {

struct Programm;
struct ProjektDaten;

// Project files (*.vrs): the project data in 106 lines, one text a line, exactly as held.
// Settings file: the last project path and the last rain-file path. The file dialogs are the
// control `Zusatz` of the current form.

constexpr int ProjektdateiZeilen = 106;
// Line 106, the basin's surcharge factor, came last: the files written before it end after line
// 105 and still open, and readers of 105 lines pass over it.
constexpr int ProjektdateiPflichtzeilen = 105;

// The field of each line of a project file, line 1 first.
std::array<std::string *, ProjektdateiZeilen> Projektzeilen(ProjektDaten &d);

// Lets the user choose a project file and reads it; `ProjektGeladen` 1 when it was read. A
// cancelled dialog ends quietly; a file that is no project file, or cannot be read whole, is
// refused with "Das ist keine Ruvo-Datei." and changes no project data.
void ProjektOeffnen(Programm &p);

// Reads the lines of the file into the project data, all or nothing, and warns when the
// project's rain file cannot be opened. A file without line 106 gives the basin the surcharge
// factor of a new project. Whether the file was read.
bool ProjektdateiLesen(Programm &p, const std::string &pfad);

// Lets the user choose a file name, appends ".vrs" when it does not end in it, asks before it
// replaces an existing file, writes the project file and then the settings file. A cancelled
// dialog writes nothing; a file that cannot be written is reported and leaves an existing file
// and the settings file as they were. A rain-file path that the file cannot hold is not written.
void ProjektSpeichern(Programm &p);

// Whether a file may be written to `ziel`: there is none yet, or the user agrees to replace it.
bool ErsetzenErlaubt(Programm &p, const std::string &ziel);

// Rewrites the settings file with `LetzterProjektpfad` and `LetzterRegenpfad`, creating the
// documents folder when it is missing; quietly does nothing when it cannot. A path that the file
// cannot hold keeps the file's previous line; those paths are returned.
std::vector<std::string> EinstellungsdateiSchreiben(Programm &p);

// Tells the user which paths were not written because the files' code page cannot hold them.
void PfadeNichtGespeichertMelden(Programm &p, const std::vector<std::string> &pfade);

} // namespace ruvo
