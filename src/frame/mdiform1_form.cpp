/*
 * Describes the main window as plain data: place, size, colour, icon and the flags that make it
 * the container for the child windows instead of a child.
 */
#include "common/typen.h"
#include "frame/mdiform1.h"
#include "frame/startblatt_bilder.h"

namespace ruvo {

platform::FormDesign MDIForm1Design()
{
    platform::FormDesign f;
    f.name = "MDIForm1";
    f.caption = "Ruvo   - Version 01/2018 -    Programm des Morvat";
    f.left = 60;
    f.top = 450;
    f.width = 11640;
    f.height = 8715;
    f.backColor = RGB(92, 132, 149);
    f.mdiMain = true;
    f.mdiChild = false;
    f.controlBox = true;
    // The program's icon: the disc of the emblem.
    f.icon = {285, 0, 885, Emblem()};
    return f;
}

} // namespace ruvo
