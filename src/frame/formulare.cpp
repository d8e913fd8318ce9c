#include "frame/mdiform1.h"
#include "frame/programm.h"
#include "frame/startblatt.h"
#include "screens/flaeche.h"
#include "screens/mulde.h"
#include "screens/versickerung.h"

#include <memory>

namespace ruvo {

void FormulareAnmelden(Programm &p)
{
    p.desktop.registerForm("MDIForm1", [&p](platform::Desktop &d) { return std::make_unique<MDIForm1Form>(d, p); });
    p.desktop.registerForm("Startblatt", [&p](platform::Desktop &d) { return std::make_unique<StartblattForm>(d, p); });
    p.desktop.registerForm("Fläche", [&p](platform::Desktop &d) { return std::make_unique<FlaecheForm>(d, p); });
    p.desktop.registerForm("Mulde", [&p](platform::Desktop &d) { return std::make_unique<MuldeForm>(d, p); });
    p.desktop.registerForm("Versickerung", [&p](platform::Desktop &d) { return std::make_unique<VersickerungForm>(d, p); });
}

} // namespace ruvo
