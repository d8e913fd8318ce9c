#include "platform/qt/qt_program.h"

#include "platform/desktop.h"
#include "platform/qt/appearance.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::qt {

int runQtProgram(int argc, char **argv, const std::string &dataFolder,
                 const std::function<void(Desktop &)> &startUp, const QtProgramOptions &options)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ruvo"));
    // The program ends only when it says so, not when its last window happens to close.
    app.setQuitOnLastWindowClosed(false);
    loadDesignFonts();
    // Qt's own dialogs (files, printing) speak German like the rest of the program.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);

    QtServices services(dataFolder);
    if (!options.pdfPath.empty())
        services.printing.printToPdf(options.pdfPath);
    Desktop desktop(services.services());
    QtView view(desktop);
    desktop.setView(&view);

    desktop.runReported([&] { startUp(desktop); });
    if (desktop.ended())
        return 0;
    view.refresh();
    view.setMainLoopRunning(true);
    int code = app.exec();
    view.setMainLoopRunning(false);
    return code;
}

} // namespace platform::qt
