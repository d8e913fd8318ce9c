#pragma once

#include <cstdint>

namespace platform {
class Control;
}

namespace ruvo {

struct Programm;

// Builds the field-type table `FeldTyp` of the active sheet and records the sheet in
// `FeldBlatt`; on the area sheet it also takes the text of the current field into `FeldText`.
// The forms' key filters read the table.
void FeldtypenSetzen(Programm &p);

// Builds the table as `FeldtypenSetzen` does and gives the type of the current field `AktFeld`.
// A field outside the table (`AktFeld` 1000 while no field is current) counts as free text: its
// key passes as typed and nothing is told.
int16_t AktuellerFeldtyp(Programm &p);

// The key filter of `feld`, a field of type `typ` (0 free text, 1 whole number, 2 decimal
// number, 3 decimal number with exponent). Returns the key as the field takes it, a "." of a
// decimal field turned into ","; 0 drops it. A decimal field takes one comma: the text as the key
// would leave it (over the field's selection) is judged. A key it drops is told with the type's
// message, so that a number does not silently become another; the field keeps its text.
int TasteFiltern(Programm &p, int16_t typ, const platform::Control &feld, int key);

// Answers a key or paste that does not fit in `feld`, a field of type `typ` as for
// `TasteFiltern`. A number field tells it, so that a cut number does not pass as the one typed,
// and returns true: a paste is then refused whole. A free-text field (type 0) is cut quietly.
bool LaengeMelden(Programm &p, int16_t typ, const platform::Control &feld);

// Checks the text of the current field `AktFeld` against its type, as the table of the last
// `FeldtypenSetzen` gives it. A refused text is reported in one box; the field is then emptied
// and gets the focus. Nothing happens while no field is current (`AktFeld` 1000).
void FeldPruefen(Programm &p);

} // namespace ruvo
