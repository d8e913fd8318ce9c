/*
 * Opens an address in the system's handler, adding a scheme where the text has none.
 */
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::qt {

void QtShell::openUrl(const std::string &url)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
}

} // namespace platform::qt
