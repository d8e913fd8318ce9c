#include "screens/mulde.h"

#include "frame/programm.h"

namespace ruvo {

MuldeForm::MuldeForm(platform::Desktop &desktop, Programm &p)
    : Form(desktop, MuldeDesign())
    , p_(p)
{
}

} // namespace ruvo
