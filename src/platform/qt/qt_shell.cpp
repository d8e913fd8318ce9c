#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::qt {

bool QtShell::openUrl(const std::string &url)
{
    // False when no program to open it could be started; a browser that starts and then fails
    // is not seen here.
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
}

} // namespace platform::qt
