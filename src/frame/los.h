#pragma once

namespace ruvo {

struct Programm;

// The start of the program: refuses a decimal separator other than the comma, sets the shared
// defaults, builds the data-file paths, reads the settings file and opens the main window with the
// start page. Afterwards the program runs on window events only.
void Main(Programm &p);

// The paths of the six heavy-rain grid files, in the sub-folder "Qen" of the data folder.
void DatenpfadeSetzen(Programm &p);

} // namespace ruvo
