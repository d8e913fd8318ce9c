#pragma once

class QStyle;

namespace platform::qt {

// The style of the combo boxes: the application's, with the narrow drop-down button of the old
// window system, so that the entries the designer fitted into a box are shown whole.
QStyle *comboStyle();

} // namespace platform::qt
