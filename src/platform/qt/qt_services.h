/*
 * Gathers the Qt implementations of the platform's services as members of one object. runQtProgram
 * creates it before the Desktop, so it outlives the Desktop that uses it.
 */
#pragma once

#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_folders.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_regional.h"
#include "platform/qt/qt_shell.h"
#include "platform/services.h"

#include <string>

namespace platform::qt {

// The services of the Qt program, all in one place. Needs a QApplication.
struct QtServices
{
    explicit QtServices(const std::string &dataFolder)
        : folders(dataFolder)
    {
    }

    QtMessageBox messages;
    QtFileDialogs files;
    QtPrintService printing;
    QtShell shell;
    QtFolders folders;
    QtClock clock;
    QtRegional regional;

    // The members are passed by position, so their order here must follow the fields of Services.
    Services services()
    {
        return Services{messages, files, printing, shell, folders, clock, regional};
    }
};

} // namespace platform::qt
