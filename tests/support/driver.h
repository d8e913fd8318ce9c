#pragma once

#include "support/headless.h"

#include "platform/desktop.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A user at the headless program: clicks, types, tabs and answers from a script, while every
// message box shown is recorded.
class Driver
{
public:
    Driver();
    ~Driver();

    platform::Desktop &desktop() { return *desktop_; }
    HeadlessServices &services() { return services_; }
    HeadlessView &view() { return view_; }

    platform::Form &form(std::string_view name);
    platform::Control &control(std::string_view formName, std::string_view name, int index = -1);

    // The user's actions.
    // A click into a text field places the caret at character `caret`, -1 behind the text.
    void click(platform::Control &control, int caret = -1);
    void dblClick(platform::Control &control); // a click, then the double click
    void focus(platform::Control &control);
    // Types the text key by key into the control (it gets the focus first).
    void type(platform::Control &control, std::string_view text);
    void key(platform::Control &control, char32_t key);
    // Pastes the text from the clipboard over the selection (it gets the focus first).
    void paste(platform::Control &control, std::string_view text);
    void backspace(platform::Control &control) { key(control, 8); }
    void enter(platform::Control &control) { key(control, 13); }
    void tab(bool backwards = false);
    // Selects the whole text, as a user does before typing over it.
    void selectAll(platform::Control &control);
    void choose(platform::Control &combo, int listIndex);
    void choose(platform::Control &combo, std::string_view item);
    void menu(std::string_view formName, std::string_view name, int index = -1);
    void menu(platform::MenuItem &item);
    void activate(std::string_view formName);
    void closeMainWindow();

    // Scripted answers.
    void answer(int value) { services_.messages.answer(value); }
    void answerYes() { answer(6); }
    void answerNo() { answer(7); }
    // Enter on the question: whichever button is its default.
    void answerWithEnter() { answer(ScriptedMessages::DefaultButton); }
    void chooseFile(std::string path) { services_.files.choose(std::move(path)); }
    void cancelFile() { services_.files.cancel(); }
    void choosePrinter(std::string device) { services_.printing.choose(std::move(device)); }
    void cancelPrinter() { services_.printing.cancel(); }
    void onModal(std::string formName, HeadlessView::ModalScript script)
    {
        view_.onModal(std::move(formName), std::move(script));
    }

    // What the user saw.
    const std::vector<ShownMessage> &messages() const { return services_.messages.shown; }
    std::vector<std::string> messageTexts() const;
    void clearMessages() { services_.messages.shown.clear(); }
    const std::vector<std::vector<PrintedText>> &pages(const std::string &device = "");
    std::vector<std::string> unhandledErrors;

private:
    HeadlessServices services_;
    HeadlessView view_;
    std::unique_ptr<platform::Desktop> desktop_;
};

} // namespace support
