/*
 * Binds the swale table, its sheet and its FzMulde value to the shared form behaviour.
 */
#include "screens/mulde.h"

#include "common/typen.h"
#include "frame/programm.h"

namespace ruvo {

MuldeForm::MuldeForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, MuldeDesign(), BlattMulde, &ProjektDaten::FzMulde)
{
}

bool MuldeForm::leertErgebnisse(int) const
{
    // The inputs for frequency, emptying time and infiltration area; the index passed in plays no
    // part.
    return aktFeldIst({15, 16, 17});
}

} // namespace ruvo
