#include "screens/rigmul.h"

#include "frame/programm.h"

namespace ruvo {

RigMulForm::RigMulForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, RigMulDesign())
    , p_(p)
{
}

} // namespace ruvo
