/*
 * Declares the service that gives the system's decimal separator as one character.
 */
#pragma once

#include "platform/services.h"

namespace platform::qt {

class QtRegional : public RegionalFormatService
{
public:
    char decimalSeparator() override;
};

} // namespace platform::qt
