/*
 * Declares the clock service that answers with the system's current date.
 */
#pragma once

#include "platform/services.h"

namespace platform::qt {

class QtClock : public ClockService
{
public:
    Date today() override;
};

} // namespace platform::qt
