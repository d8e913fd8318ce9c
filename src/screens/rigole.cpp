#include "screens/rigole.h"

#include "frame/programm.h"

namespace ruvo {

RigoleForm::RigoleForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, RigoleDesign())
    , p_(p)
{
}

} // namespace ruvo
