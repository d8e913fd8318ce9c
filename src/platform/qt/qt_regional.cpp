#include "platform/qt/qt_regional.h"

#include <QLocale>

namespace platform::qt {

char QtRegional::decimalSeparator()
{
    QString point = QLocale::system().decimalPoint();
    char c = point.isEmpty() ? '\0' : point.at(0).toLatin1();
    // A separator outside Latin-1 cannot stand in the program's texts; the German one serves.
    return c != '\0' ? c : ',';
}

} // namespace platform::qt
