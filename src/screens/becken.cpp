#include "screens/becken.h"

#include "frame/programm.h"

namespace ruvo {

BeckenForm::BeckenForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, BeckenDesign())
    , p_(p)
{
}

} // namespace ruvo
