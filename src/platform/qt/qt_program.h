#pragma once

#include <functional>
#include <string>

namespace platform {
class Desktop;
}

namespace platform::qt {

struct QtProgramOptions
{
    // When set, every printout goes into this PDF file and no print dialog is shown.
    std::string pdfPath;
};

// Runs the program on Qt: makes the application, the services, the window system and its view,
// lets startUp register the forms and show the first ones, then runs the event loop until the
// program ends. Returns the exit code.
int runQtProgram(int argc, char **argv, const std::string &dataFolder,
                 const std::function<void(Desktop &)> &startUp,
                 const QtProgramOptions &options = {});

} // namespace platform::qt
