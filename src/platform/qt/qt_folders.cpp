/*
 * Answers folder requests with paths in the system's notation without a trailing separator, so
 * that callers can append one themselves.
 */
#include "platform/qt/qt_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform::qt {

namespace {

// Stops at one character, so "/" stays "/", while "/data//" becomes "/data".
std::string withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

QtFolders::QtFolders(std::string dataFolder)
    : dataFolder_(withoutTrailingSeparator(QString::fromStdString(dataFolder)))
{
}

std::string QtFolders::path(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::CommonProgramFiles:
        return dataFolder_;
    case SpecialFolder::Documents:
        return withoutTrailingSeparator(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    // Reached only by a value outside the cases above.
    return {};
}

} // namespace platform::qt
