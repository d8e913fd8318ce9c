#pragma once

#include "platform/desktop.h"
#include "platform/services.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

// A question or dialog that the test did not script: it fails the test.
class UnscriptedError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// One message box as the program asked for it. The answer is the value returned to the program;
// for a question without a script it stays at 1 in the record, although nothing was returned.
struct ShownMessage
{
    std::string title;
    int style = 0;
    std::string prompt;
    int answer = 0;
};

class ScriptedMessages : public platform::MessageBoxService
{
public:
    int show(const std::string &prompt, int style, const std::string &title) override;
    void answer(int value) { answers_.push_back(value); }
    // Stands for Enter on the box: its default button, as the style gives it.
    static constexpr int DefaultButton = -1;
    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage &)> onShown;
    bool pendingAnswers() const { return !answers_.empty(); }

private:
    std::deque<int> answers_;
};

struct FileDialogCall
{
    bool save = false;
    platform::FileDialogRequest request;
};

// Open and save dialogs share one queue; calls tells them apart by its save flag. An entry without
// a value stands for a cancel.
class ScriptedFiles : public platform::FileDialogService
{
public:
    std::string showOpen(const platform::FileDialogRequest &request) override;
    std::string showSave(const platform::FileDialogRequest &request) override;
    void choose(std::string path) { answers_.push_back(std::move(path)); }
    void cancel() { answers_.push_back(std::nullopt); }
    std::vector<FileDialogCall> calls;

private:
    std::string answer(bool save, const platform::FileDialogRequest &request);
    std::deque<std::optional<std::string>> answers_;
};

struct PrintedText
{
    std::string fontName;
    float fontSize = 0;
    bool bold = false;
    // The place where the text started, in twips, before printing moved the position on.
    float x = 0, y = 0;
    std::string text;
};

// A printer that records every piece of text with its font and place; a page is what lay
// between two ends of the document.
class RecordingPrinter : public platform::PrinterDevice
{
public:
    explicit RecordingPrinter(std::string name)
        : name_(std::move(name))
    {
    }
    std::string deviceName() const override { return name_; }
    void setFontName(const std::string &name) override { font_ = name; }
    std::string fontName() const override { return font_; }
    void setFontSize(float points) override { size_ = points; }
    float fontSize() const override { return size_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    bool fontBold() const override { return bold_; }
    void setCurrentX(float twips) override { x_ = twips; }
    float currentX() const override { return x_; }
    void setCurrentY(float twips) override { y_ = twips; }
    float currentY() const override { return y_; }
    void print(const std::string &text) override;
    // Every character half the font size wide, 100 twips at 10 points; a capital letter
    // `capitalWidth` twips a point, for a test that needs a face whose capitals are wider.
    float textWidth(const std::string &text) const override;
    float capitalWidth = 10;
    void endDoc() override;

    // Text printed since the last endDoc. It is no page until endDoc moves it to pages, so a test
    // that looks at pages too early misses it.
    std::vector<PrintedText> pending;
    std::vector<std::vector<PrintedText>> pages;

private:
    std::string name_;
    std::string font_ = "Arial";
    float size_ = 10;
    bool bold_ = false;
    float x_ = 0, y_ = 0;
};

// Keeps one recording printer for each device name, created when first asked for. Choosing a
// device in the dialog makes it both current and default.
class RecordingPrintService : public platform::PrintService
{
public:
    RecordingPrintService();
    platform::PrinterDevice &printer() override;
    void showPrintDialog() override;
    void setDefaultPrinter(const std::string &deviceName) override;

    RecordingPrinter &device(const std::string &name);
    void choose(std::string deviceName) { answers_.push_back(std::move(deviceName)); }
    void cancel() { answers_.push_back(std::nullopt); }
    std::string defaultPrinter;
    // Empty until a print dialog was answered. From then on it takes precedence, so
    // setDefaultPrinter alone no longer changes which device printer() returns.
    std::string current;
    bool scriptingAvailable = true; // whether the default printer can be set back
    int dialogsShown = 0;

private:
    // A map keeps its elements in place, so a reference from device() stays valid when further
    // printers are added.
    std::map<std::string, RecordingPrinter> printers_;
    std::deque<std::optional<std::string>> answers_;
};

class RecordingShell : public platform::ShellService
{
public:
    bool openUrl(const std::string &url) override
    {
        opened.push_back(url);
        return browser;
    }
    std::vector<std::string> opened;
    bool browser = true; // false: no address opens
};

// Both paths are empty until the test sets them; a request for any folder but Documents gets
// commonProgramFiles.
class FixedFolders : public platform::SpecialFolderService
{
public:
    std::string path(platform::SpecialFolder folder) override;
    std::string commonProgramFiles;
    std::string documents;
};

// Today stays the same until the test assigns another date, so results do not depend on the day of
// the run.
class FixedClock : public platform::ClockService
{
public:
    platform::Date today() override { return date; }
    platform::Date date{2026, 12, 21};
};

class FixedRegional : public platform::RegionalFormatService
{
public:
    char decimalSeparator() override { return separator; }
    char separator = ',';
};

// The services of a test, all in one place.
struct HeadlessServices
{
    ScriptedMessages messages;
    ScriptedFiles files;
    RecordingPrintService printing;
    RecordingShell shell;
    FixedFolders folders;
    FixedClock clock;
    FixedRegional regional;

    platform::Services services()
    {
        // The list goes by position, so its order must match what platform::Services expects.
        return platform::Services{messages, files, printing, shell, folders, clock, regional};
    }
};

// The view of a test: nothing is drawn; a modal form is handed to the script that the test
// gave for it, which must close it.
class HeadlessView : public platform::View
{
public:
    using ModalScript = std::function<void(platform::Form &)>;
    void refresh() override {}
    void runModal(platform::Form &form) override;
    void quit() override { quitCalled = true; }
    void onModal(std::string formName, ModalScript script);
    bool quitCalled = false;

private:
    // Only the front entry is compared with the form being opened; a matching entry further back
    // does not help.
    std::deque<std::pair<std::string, ModalScript>> scripts_;
};

} // namespace support
