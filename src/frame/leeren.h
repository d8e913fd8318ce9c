#pragma once

namespace ruvo {

struct Programm;

// Emptying parts of the current form or of the project data, so that a result on the screen
// always belongs to the inputs beside it. A field the form lacks is passed over.

// The warning list (slots 0 to 24) and the outlet-area texts of the calculation.
void WarnungenLeeren(Programm &p);
// Every field 0 to `LetztesFeld` of the current form.
void FelderLeeren(Programm &p);
// The result fields of the current facility form: the range `ErgebnisFelder` and the sheet's
// extra result field; on the trench and the swale-trench also the outlet area of the report.
void ErgebnisseLeeren(Programm &p);
// Every field 0 to `LetztesFeld` enabled, white background, black text.
void MarkierungAufheben(Programm &p);
// The project form's fields, its interpolation buttons (off and disabled) and the area rows.
void BlattLeeren(Programm &p);
// The four area-sheet texts of rows 0 to 9.
void FlaechenzeilenLeeren(Programm &p);

} // namespace ruvo
