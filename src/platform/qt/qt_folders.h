#pragma once

#include "platform/services.h"

#include <string>

namespace platform::qt {

// The user's documents folder from the system; the shared data lie in the folder the program was
// started with.
class QtFolders : public SpecialFolderService
{
public:
    explicit QtFolders(std::string dataFolder);
    std::string path(SpecialFolder folder) override;

private:
    std::string dataFolder_;
};

} // namespace platform::qt
