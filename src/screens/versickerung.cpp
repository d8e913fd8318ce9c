#include "screens/versickerung.h"

#include "frame/programm.h"

namespace ruvo {

VersickerungForm::VersickerungForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, VersickerungDesign())
    , p_(p)
{
}

} // namespace ruvo
