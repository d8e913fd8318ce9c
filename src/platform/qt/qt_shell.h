/*
 * Completes a loosely written address to a URL and has the desktop open it.
 */
#pragma once

#include "platform/services.h"

namespace platform::qt {

class QtShell : public ShellService
{
public:
    bool openUrl(const std::string &url) override;
};

} // namespace platform::qt
