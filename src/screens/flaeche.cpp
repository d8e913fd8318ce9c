#include "screens/flaeche.h"

#include "frame/programm.h"

namespace ruvo {

FlaecheForm::FlaecheForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, FlaecheDesign())
    , p_(p)
{
}

} // namespace ruvo
