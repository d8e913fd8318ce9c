#pragma once

#include "platform/services.h"

#include <QStringList>

namespace platform::qt {

// "Projekt|*.prj|Alle Dateien|*.*" → {"Projekt (*.prj)", "Alle Dateien (*.*)"}; several patterns of
// one entry, separated by ";", become blank-separated.
QStringList qtNameFilters(const std::string &filter);

// The folder a dialog opens: the given folder, the folder of a given file path, or the nearest
// folder above either that exists.
QString dialogFolder(const std::string &initDir);

class QtFileDialogs : public FileDialogService
{
public:
    std::string showOpen(const FileDialogRequest &request) override;
    std::string showSave(const FileDialogRequest &request) override;

private:
    std::string run(const FileDialogRequest &request, bool save);
};

} // namespace platform::qt
