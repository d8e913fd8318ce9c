#include "frame/programm.h"

namespace ruvo {

void FormulareAnmelden(Programm &)
{
}

} // namespace ruvo
