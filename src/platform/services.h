#pragma once

#include <string>

namespace platform {

// The platform services the program calls besides its windows. Each has one Qt and one test
// implementation.

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    // style: 0 OK, 16 stop, 48 exclamation, 36 question with Yes/No. Answers 1 (OK), 6 (Yes), 7
    // (No). An empty title shows the program's own name.
    virtual int show(const std::string &prompt, int style, const std::string &title) = 0;
};

struct FileDialogRequest
{
    std::string initDir;
    std::string fileName;
    std::string filter; // "Name|*.ext" pairs, separated by "|"
    std::string title;
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // Both return the chosen full path; Cancel raises RuntimeError(DialogCancelled).
    virtual std::string showOpen(const FileDialogRequest &request) = 0;
    virtual std::string showSave(const FileDialogRequest &request) = 0;
};

// The page a printout draws on: positions in twips from the top left of the printable area.
class PrinterDevice
{
public:
    virtual ~PrinterDevice() = default;
    virtual std::string deviceName() const = 0;
    virtual void setFontName(const std::string &name) = 0;
    virtual std::string fontName() const = 0;
    virtual void setFontSize(float points) = 0;
    virtual float fontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontBold() const = 0;
    virtual void setCurrentX(float twips) = 0;
    virtual float currentX() const = 0;
    virtual void setCurrentY(float twips) = 0;
    virtual float currentY() const = 0;
    // Prints the text at the current position; the position then moves to the start of the next
    // line.
    virtual void print(const std::string &text) = 0;
    // How wide the text would print in the current font, in twips.
    virtual float textWidth(const std::string &text) const = 0;
    // Sends the page; without anything drawn since the last end it does nothing.
    virtual void endDoc() = 0;
};

class PrintService
{
public:
    virtual ~PrintService() = default;
    // The printer a printout draws on: the one chosen last in the print dialog, else the default.
    virtual PrinterDevice &printer() = 0;
    // Shows the print dialog; the chosen printer becomes the printout's printer and the system's
    // default printer. Cancel raises RuntimeError(DialogCancelled).
    virtual void showPrintDialog() = 0;
    // Makes the named printer the default printer again; raises RuntimeError when it cannot.
    virtual void setDefaultPrinter(const std::string &deviceName) = 0;
};

class ShellService
{
public:
    virtual ~ShellService() = default;
    // False when the address could not be handed to a browser.
    virtual bool openUrl(const std::string &url) = 0;
};

enum class SpecialFolder {
    CommonProgramFiles, // where the program's shared data lie
    Documents,          // the user's documents folder
};

class SpecialFolderService
{
public:
    virtual ~SpecialFolderService() = default;
    // The folder's path without a trailing separator; empty when the platform has none.
    virtual std::string path(SpecialFolder folder) = 0;
};

struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;
};

class ClockService
{
public:
    virtual ~ClockService() = default;
    virtual Date today() = 0;
};

class RegionalFormatService
{
public:
    virtual ~RegionalFormatService() = default;
    virtual char decimalSeparator() = 0;
};

struct Services
{
    MessageBoxService &messages;
    FileDialogService &files;
    PrintService &printing;
    ShellService &shell;
    SpecialFolderService &folders;
    ClockService &clock;
    RegionalFormatService &regional;
};

} // namespace platform
