#pragma once

#include <cstdint>

namespace ruvo {

struct Programm;

// Moving values between the forms and the project data, always as the texts the fields hold.

// The field that shows the project's rain source on the form of sheet `blatt`: 18 on the project
// form, its own index on each facility form, -1 on any other sheet.
int RegenQuellenfeld(int16_t blatt);

// Project data into fields 0 to 21 of the current form (the project form), then the rain kind
// from field 18 and the interpolation buttons from "ja"/"nein". A field that cannot be written
// ends it.
void ProjektformularFuellen(Programm &p);

// Fields 0 to 18 and 21 of the project form into the project data; the grid-centre texts
// (19, 20) are the grid lookup's own. Does nothing while the project form is not open.
void ProjektdatenUebernehmen(Programm &p);

// Fields 0 to 21 of the current form into the project data; a field that cannot be read keeps
// its datum.
void ProjektdatenMerken(Programm &p);

// Project data into the current facility form of `AktivesBlatt`: the site copies, the sheet's
// inputs, the surcharge factor as "0.00" where that keeps its value (else as stored), the shaft
// and basin types; the pipe fields are enabled when the pipe count is above 0. A write that
// fails is skipped.
void AnlagenformularFuellen(Programm &p);

// The current facility form's inputs into the project data, after resetting the sheet's data
// and calculation values; a field that cannot be read leaves the reset value. Never takes the
// groundwater distance, k_f, the rain source or the station and centre texts.
void EingabenUebernehmen(Programm &p);

} // namespace ruvo
