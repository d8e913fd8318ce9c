/*
 * Stands in for message boxes, file and print dialogs, printers and modal windows, so that a test
 * runs without a screen. Answers wait in queues and are used up in the order they were given. A
 * dialog that needs an answer and finds none throws UnscriptedError, while a scripted cancel
 * throws the runtime error DialogCancelled.
 */
#include "support/headless.h"

#include "platform/form.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

namespace support {

using platform::RuntimeError;

namespace {

// The answer of the default button: the first button, or the second with 256 added to the style.
int defaultAnswer(int style)
{
    // Style 292 is 0x124: the mask 0x300 leaves 0x100, so the second button is the default, and
    // the low digit 4 gives answer 7.
    const bool zweite = (style & 0x300) == 0x100;
    switch (style & 0x0F) {
    case 1:
        return zweite ? 2 : 1;
    case 3:
    case 4:
        return zweite ? 7 : 6;
    default:
        return 1;
    }
}

} // namespace

int ScriptedMessages::show(const std::string &prompt, int style, const std::string &title)
{
    ShownMessage m{title, style, prompt, 1};
    // Only these two kinds insist on a scripted answer; any other box without one returns 1.
    bool question = (style & 0x0F) == 4 || (style & 0x0F) == 3;
    // A plain notice also uses up a queued answer, so answers must be queued with every box in
    // mind.
    if (!answers_.empty()) {
        m.answer = answers_.front();
        answers_.pop_front();
        if (m.answer == DefaultButton)
            m.answer = defaultAnswer(style);
    } else if (question) {
        // Recorded before the throw, so the test can still see the question that stopped it.
        shown.push_back(m);
        throw UnscriptedError("Frage ohne vorgegebene Antwort: [" + title + "] " + prompt);
    }
    shown.push_back(m);
    if (onShown)
        onShown(m);
    return m.answer;
}

std::string ScriptedFiles::answer(bool save, const platform::FileDialogRequest &request)
{
    // Recorded first, so cancelled and unscripted calls are listed too.
    calls.push_back(FileDialogCall{save, request});
    if (answers_.empty())
        throw UnscriptedError("Dateidialog ohne vorgegebene Antwort: " + request.title);
    auto a = answers_.front();
    answers_.pop_front();
    if (!a)
        throw RuntimeError(RuntimeError::DialogCancelled, "Abbrechen gewählt");
    return *a;
}

std::string ScriptedFiles::showOpen(const platform::FileDialogRequest &request)
{
    return answer(false, request);
}

std::string ScriptedFiles::showSave(const platform::FileDialogRequest &request)
{
    return answer(true, request);
}

void RecordingPrinter::print(const std::string &text)
{
    pending.push_back(PrintedText{font_, size_, bold_, x_, y_, text});
    x_ = 0;
    // A line is 1.15 times the font size, at 20 twips a point: 10 points move down 230 twips.
    y_ += size_ * 20.0f * 1.15f;
}

float RecordingPrinter::textWidth(const std::string &text) const
{
    float width = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue; // not the first byte of a character
        // At 10 points and the default width, "Fläche" measures 6 × 100 = 600 twips. Only A to Z
        // count as capitals, not umlauts.
        width += (c >= 'A' && c <= 'Z' ? capitalWidth : 10.0f) * size_;
    }
    return width;
}

void RecordingPrinter::endDoc()
{
    // Ending an empty document adds no page.
    if (pending.empty())
        return;
    pages.push_back(std::move(pending));
    pending.clear();
}

RecordingPrintService::RecordingPrintService()
    : defaultPrinter("Standarddrucker")
{
}

RecordingPrinter &RecordingPrintService::device(const std::string &name)
{
    // Creates the printer on first use. References stay valid as more are added, since a std::map
    // does not move its entries.
    return printers_.try_emplace(name, name).first->second;
}

platform::PrinterDevice &RecordingPrintService::printer()
{
    return device(current.empty() ? defaultPrinter : current);
}

void RecordingPrintService::showPrintDialog()
{
    ++dialogsShown;
    if (answers_.empty())
        throw UnscriptedError("Druckdialog ohne vorgegebene Antwort");
    auto a = answers_.front();
    answers_.pop_front();
    if (!a)
        throw RuntimeError(RuntimeError::DialogCancelled, "Abbrechen gewählt");
    // The choice also becomes the default printer, until setDefaultPrinter changes that back;
    // current keeps the choice.
    current = *a;
    defaultPrinter = *a;
}

void RecordingPrintService::setDefaultPrinter(const std::string &deviceName)
{
    if (!scriptingAvailable)
        throw RuntimeError(429, "Objekterstellung durch ActiveX-Komponente nicht möglich");
    defaultPrinter = deviceName;
}

std::string FixedFolders::path(platform::SpecialFolder folder)
{
    return folder == platform::SpecialFolder::Documents ? documents : commonProgramFiles;
}

void HeadlessView::onModal(std::string formName, ModalScript script)
{
    scripts_.emplace_back(std::move(formName), std::move(script));
}

void HeadlessView::runModal(platform::Form &form)
{
    // Only the front entry is compared, so scripts must be queued in the order the windows open.
    if (scripts_.empty() || !platform::sameName(scripts_.front().first, form.name()))
        throw UnscriptedError("Modales Fenster ohne Vorgabe: " + form.name());
    // Taken off the queue before it runs, so a modal window opened by the script finds its own
    // entry in front.
    auto script = std::move(scripts_.front().second);
    scripts_.pop_front();
    script(form);
    if (form.Visible())
        throw UnscriptedError("Modales Fenster blieb offen: " + form.name());
}

} // namespace support
