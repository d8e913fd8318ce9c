/*
 * Takes today's date from the system clock, in local time.
 */
#include "platform/qt/qt_clock.h"

#include <QDate>

namespace platform::qt {

Date QtClock::today()
{
    QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

} // namespace platform::qt
