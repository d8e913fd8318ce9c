#pragma once

namespace ruvo {

struct Programm;

// Puts the sheet in `AktivesBlatt` in charge. Every empty surcharge-factor text gets
// `FzVorgabe` and the warning list is emptied. A facility sheet (1 to 6) gets its field ranges
// and dialog texts, and its form, made afresh, becomes the current form: emptied (the shaft form
// is not), location fields set for the rain kind, filled from the project data and shown. The
// project form (0) becomes the current form, comes to the front and gets today's date in an
// empty date field. Any other sheet gets only the defaults and the empty warning list.
// Reports nothing: a step that fails is skipped.
void BlattAktivieren(Programm &p);

} // namespace ruvo
