#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// The numbers of the area sheet as last computed, and what its two pickers leave for it.
struct Flaechenblattwerte
{
    // Per row (0 to 9), single precision: A_E,i in m², Psi_m,i and A_u,i in m².
    std::array<float, 10> FlaechenAEWert{}, FlaechenPsiWert{}, FlaechenAuWert{};
    float SummeAE = 0;            // m²
    float SummeAuBeimOeffnen = 0; // the A_u sum when the sheet was opened, m²

    // Picker results; the area sheet reads them right after a picker has closed.
    int16_t AuswahlAbgebrochen = 0; // 1 after "Abbrechen", 0 after a choice
    std::string FlaechenartMarkiert, FlaechenartGewaehlt;
    std::string BefestigungMarkiert, BefestigungGewaehlt;
    float PsiMarkiert = 0, PsiGewaehlt = 0;
    int16_t MarkiertesFeld = 0; // the entry of the runoff picker clicked last
};

} // namespace ruvo
