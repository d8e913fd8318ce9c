#pragma once

namespace ruvo {

struct Programm;

// Builds the field-type table `FeldTyp` of the active sheet and records the sheet in
// `FeldBlatt`; on the area sheet it also takes the text of the current field into `FeldText`.
// The forms' key filters read the table.
void FeldtypenSetzen(Programm &p);

// Checks the text of the current field `AktFeld` against its type, as the table of the last
// `FeldtypenSetzen` gives it. A refused text is reported in one box; the field is then emptied
// and gets the focus. Nothing happens while no field is current (`AktFeld` 1000).
void FeldPruefen(Programm &p);

} // namespace ruvo
