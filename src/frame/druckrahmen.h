#pragma once

#include "platform/form.h"
#include "platform/services.h"

namespace ruvo {

struct Programm;

// The frame every printout runs in. A printout calls DruckBeginnen, draws its page, then
// DruckBeenden and StandarddruckerSetzen.

// Remembers the current printer in `StandardDrucker`, shows the print dialog `zusatz1` of the
// form (Cancel raises RuntimeError(DialogCancelled)), sends a page an earlier printout left
// pending, and returns the printer to draw on.
platform::PrinterDevice &DruckBeginnen(Programm &p, platform::Form &formular);
// Sends the page.
void DruckBeenden(Programm &p);
// Makes `StandardDrucker` the default printer again, undoing the print dialog's change. Fails
// quietly, leaving the default printer as the dialog set it.
void StandarddruckerSetzen(Programm &p);

} // namespace ruvo
