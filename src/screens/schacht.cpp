#include "screens/schacht.h"

#include "frame/programm.h"

namespace ruvo {

SchachtForm::SchachtForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, SchachtDesign())
    , p_(p)
{
}

} // namespace ruvo
