// The program: the Qt window system, the program's forms and its start-up.
#include "frame/los.h"
#include "frame/programm.h"
#include "platform/qt/qt_program.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The data folder of an installed program lies beside its executable (../share/ruvo); a program
// run from its build folder reads the data of its source tree.
std::string dataFolder(const char *argv0)
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(argv0, ec);
    std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "ruvo";
    if (std::filesystem::is_directory(installed / "Qen", ec))
        return installed.string();
    return RUVO_DATA;
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<ruvo::Programm> programm;
    int code =
        platform::qt::runQtProgram(argc, argv, dataFolder(argv[0]), [&](platform::Desktop &d) {
            programm = std::make_unique<ruvo::Programm>(d);
            ruvo::WebHostLesen(programm->hilfe, std::getenv(ruvo::WebHostVariable));
            ruvo::FormulareAnmelden(*programm);
            ruvo::Main(*programm);
        });
    return code;
}
