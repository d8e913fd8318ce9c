#pragma once

#include <QCursor>
#include <QPixmap>

namespace platform::qt {

// The pointer over a link: a 32 x 32 hand with the index finger raised, black outline on white,
// its hot spot at the fingertip. The desktop theme's hand is smaller and looks different.
QPixmap linkPointerPicture();
QCursor linkCursor();

} // namespace platform::qt
