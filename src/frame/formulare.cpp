/*
 * Ties the text names of the windows to the code that builds them. Each registration hands the
 * desktop a factory, so nothing is constructed here; a form comes into being when a factory runs,
 * for instance after `Programm::formular` or `Programm::aktuell` asks for its name. The factories
 * pass on the desktop they are given and the one shared `Programm`, which is how the separate
 * windows work on the same data.
 */
#include "frame/mdiform1.h"
#include "frame/programm.h"
#include "frame/startblatt.h"
#include "help/hilfeform.h"
#include "rain/nureins.h"
#include "rain/regenmenue.h"
#include "rain/starkreg.h"
#include "screens/becken.h"
#include "screens/flaeche.h"
#include "screens/flaechenblatt.h"
#include "screens/mulde.h"
#include "screens/rigmul.h"
#include "screens/rigole.h"
#include "screens/schacht.h"
#include "screens/sosf1.h"
#include "screens/sosh1.h"
#include "screens/versickerung.h"

#include <memory>

namespace ruvo {

// Must run before `Main`, which already asks for "Startblatt" and "MDIForm1" by name. The
// factories hold `p` by reference, so `p` has to outlive any use of them; `Programm` cannot be
// copied, so they keep meaning the same object.
void FormulareAnmelden(Programm &p)
{
    // The string is the key that `AktuellesFormular` and `formular()` use. Renaming it here means
    // changing those places too, and the compiler does not notice a mismatch.
    p.desktop.registerForm("MDIForm1", [&p](platform::Desktop &d) { return std::make_unique<MDIForm1Form>(d, p); });
    p.desktop.registerForm("Startblatt", [&p](platform::Desktop &d) { return std::make_unique<StartblattForm>(d, p); });
    p.desktop.registerForm("Fläche", [&p](platform::Desktop &d) { return std::make_unique<FlaecheForm>(d, p); });
    p.desktop.registerForm("Mulde", [&p](platform::Desktop &d) { return std::make_unique<MuldeForm>(d, p); });
    p.desktop.registerForm("Rigole", [&p](platform::Desktop &d) { return std::make_unique<RigoleForm>(d, p); });
    p.desktop.registerForm("RigMul", [&p](platform::Desktop &d) { return std::make_unique<RigMulForm>(d, p); });
    p.desktop.registerForm("Schacht", [&p](platform::Desktop &d) { return std::make_unique<SchachtForm>(d, p); });
    p.desktop.registerForm("Becken", [&p](platform::Desktop &d) { return std::make_unique<BeckenForm>(d, p); });
    p.desktop.registerForm("Versickerung", [&p](platform::Desktop &d) { return std::make_unique<VersickerungForm>(d, p); });
    p.desktop.registerForm("Flächenblatt", [&p](platform::Desktop &d) { return std::make_unique<FlaechenblattForm>(d, p); });
    p.desktop.registerForm("SOSF1", [&p](platform::Desktop &d) { return std::make_unique<Sosf1Form>(d, p); });
    p.desktop.registerForm("SOSH1", [&p](platform::Desktop &d) { return std::make_unique<Sosh1Form>(d, p); });
    // The help windows share the class `HilfeForm` and differ only in the design passed in, so a
    // further help page needs a design function and a line here, but no new class.
    p.desktop.registerForm("Hilfe_Anwendung", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeAnwendungDesign()); });
    p.desktop.registerForm("Hilfe_Abflusswirksam", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeAbflusswirksamDesign()); });
    p.desktop.registerForm("Hilfe_Durchlaessig", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeDurchlaessigDesign()); });
    p.desktop.registerForm("Hilfe_Zuschlag", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeZuschlagDesign()); });
    p.desktop.registerForm("Hilfe_Ueberschreitung", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeUeberschreitungDesign()); });
    p.desktop.registerForm("Hilfe_Starkregen", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeStarkregenDesign()); });
    // This design is built from `p.hilfe`. The argument is evaluated when the factory runs, not at
    // registration, so values put into `p.hilfe` before that are the ones used.
    p.desktop.registerForm("Hilfe_Merkblatt", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeMerkblattDesign(p.hilfe)); });
    p.desktop.registerForm("Velmarkreg", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, VelmarkregDesign()); });
    p.desktop.registerForm("Hilfe1", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, Hilfe1Design()); });
    p.desktop.registerForm("Hilfe3", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, Hilfe3Design()); });
    p.desktop.registerForm("Hilfe5", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, Hilfe5Design()); });
    p.desktop.registerForm("Hilfe_Ansprech", [&p](platform::Desktop &d) { return std::make_unique<HilfeForm>(d, p, HilfeAnsprechDesign(p.hilfe)); });
    p.desktop.registerForm("Starkreg", [&p](platform::Desktop &d) { return std::make_unique<StarkregForm>(d, p); });
    p.desktop.registerForm("Regenmenue", [&p](platform::Desktop &d) { return std::make_unique<RegenmenueForm>(d, p); });
    p.desktop.registerForm("NurEins", [&p](platform::Desktop &d) { return std::make_unique<NurEinsForm>(d, p); });
}

} // namespace ruvo
