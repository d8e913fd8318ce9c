#include "frame/druckrahmen.h"

#include "frame/programm.h"
#include "platform/runtime_error.h"

namespace ruvo {

namespace {

platform::PrintService &druckdienst(Programm &p)
{
    return p.desktop.services().printing;
}

} // namespace

platform::PrinterDevice &DruckBeginnen(Programm &p, platform::Form &formular)
{
    platform::Control &dialog = formular.control("zusatz1");
    p.druck.StandardDrucker = druckdienst(p).printer().deviceName();
    dialog.ShowPrinter();
    // The dialog may have changed the printer: ask for it again.
    platform::PrinterDevice &drucker = druckdienst(p).printer();
    drucker.endDoc();
    return drucker;
}

void DruckBeenden(Programm &p)
{
    druckdienst(p).printer().endDoc();
}

void StandarddruckerSetzen(Programm &p)
{
    try {
        druckdienst(p).setDefaultPrinter(p.druck.StandardDrucker);
    } catch (const platform::RuntimeError &) {
        // Without the means to set it, the default stays as the print dialog left it.
    }
}

} // namespace ruvo
