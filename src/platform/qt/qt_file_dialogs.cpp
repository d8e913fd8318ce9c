#include "platform/qt/qt_file_dialogs.h"

#include "platform/qt/main_window.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform::qt {

QStringList qtNameFilters(const std::string &filter)
{
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (auto &p : patterns)
            p = p.trimmed();
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QString dialogFolder(const std::string &initDir)
{
    // The program hands over the last file path, which may be gone, or a documents folder that
    // does not exist yet: a Qt dialog given either offers its last part as the file name.
    if (initDir.empty())
        return QDir::homePath();
    const QFileInfo info(QString::fromStdString(initDir));
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

std::string QtFileDialogs::showOpen(const FileDialogRequest &request)
{
    return run(request, false);
}

std::string QtFileDialogs::showSave(const FileDialogRequest &request)
{
    return run(request, true);
}

std::string QtFileDialogs::run(const FileDialogRequest &request, bool save)
{
    QWidget *parent = dialogOwner();
    QFileDialog dialog(parent, QString::fromStdString(request.title),
                       dialogFolder(request.initDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program adds the extension after the dialog and asks itself about the final name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // The offered name, also when it is empty: the field never keeps a name of the folder's.
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw RuntimeError(RuntimeError::DialogCancelled, "Abbrechen gewählt");
    return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
}

} // namespace platform::qt
