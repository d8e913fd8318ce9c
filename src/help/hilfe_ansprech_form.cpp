// The help window "Ansprechpartner": whom to ask at the maker, with the link to the contacts.
#include "help/hilfebausteine.h"
#include "help/hilfeform.h"
#include "help/hilfewerte.h"

namespace ruvo {

platform::FormDesign HilfeAnsprechDesign(const Hilfewerte &werte)
{
    platform::FormDesign f = HilfeFenster("Hilfe_Ansprech", "Ansprechpartner", 10995, 7680);
    f.controls = {
        HilfeSchliessen(8880, 210),
        HilfeText(0, 1560, 1680, 8415, 375, "Ansprechpartner am Morvat:")
            .font("MS Sans Serif", 13.5f, true),
        HilfeText(1, 120, 2760, 10680, 735,
                  "Fachliche und DV-technische Auskünfte zu diesem Programm geben die "
                  "Mitarbeiterinnen und Mitarbeiter des Morvat. Ihre Kontaktadressen finden Sie im "
                  "Internet unter folgendem Link:")
            .font("MS Sans Serif", 12),
        // Wider than designed: the address of the default host in 12 pt needs it.
        HilfeVerweis(2, 2640, 3960, 6300, 315, Webadresse(werte, PfadAnsprechpartner), 12),
    };
    return f;
}

} // namespace ruvo
