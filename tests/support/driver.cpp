/*
 * Turns a test's user actions into calls on a headless desktop, which is built over recording
 * services and a scripted view. Answers to questions, dialogs and modal forms are queued
 * beforehand, because the action that raises them runs to its end inside the call. Afterwards the
 * test reads the messages, pages and unhandled errors.
 */
#include "support/driver.h"

#include "platform/utf8.h"

namespace support {

// The initializer uses services_, so services_ must stay declared before desktop_ in the class.
Driver::Driver()
    : desktop_(std::make_unique<platform::Desktop>(services_.services()))
{
    desktop_->setView(&view_);
    desktop_->onUnhandledError = [this](const std::string &text) { unhandledErrors.push_back(text); };
    // A question nobody scripted fails the test; the window system must not report it away.
    desktop_->passesThrough = [](const std::exception &e) {
        return dynamic_cast<const UnscriptedError *>(&e) != nullptr;
    };
}

Driver::~Driver()
{
    // The desktop goes first, while the view and services it was given still exist.
    desktop_.reset();
}

platform::Form &Driver::form(std::string_view name)
{
    return desktop_->form(name);
}

platform::Control &Driver::control(std::string_view formName, std::string_view name, int index)
{
    return form(formName).control(name, index);
}

void Driver::click(platform::Control &control, int caret)
{
    desktop_->userClick(control, caret);
}

void Driver::dblClick(platform::Control &control)
{
    // The click may unload the form, and the control with it: then the double click reaches
    // nothing, as on the screen.
    const uint64_t form = control.form().id();
    // The form's id was copied beforehand because the control reference may dangle after this
    // call; isLive must be asked before the control is touched again.
    desktop_->userClick(control);
    if (desktop_->isLive(form))
        desktop_->userDblClick(control);
}

void Driver::focus(platform::Control &control)
{
    desktop_->userFocus(control);
}

void Driver::type(platform::Control &control, std::string_view text)
{
    // Counts characters, not bytes: "ä" is two bytes in UTF-8 but one key.
    std::size_t n = platform::utf8::length(text);
    for (std::size_t i = 0; i < n; ++i)
        desktop_->userKey(control, platform::utf8::decodeAt(text, i));
}

void Driver::key(platform::Control &control, char32_t key)
{
    desktop_->userKey(control, key);
}

void Driver::paste(platform::Control &control, std::string_view text)
{
    desktop_->userPaste(control, std::string(text));
}

void Driver::tab(bool backwards)
{
    desktop_->userTab(backwards);
}

void Driver::selectAll(platform::Control &control)
{
    focus(control);
    control.setSelStart(0);
    control.setSelLength(static_cast<int>(platform::utf8::length(control.Text())));
}

void Driver::choose(platform::Control &combo, int listIndex)
{
    desktop_->userChoose(combo, listIndex);
}

void Driver::choose(platform::Control &combo, std::string_view item)
{
    // The first entry with exactly this text wins, so a later duplicate can only be chosen by
    // index.
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List()[i] == item) {
            choose(combo, i);
            return;
        }
    throw UnscriptedError("Eintrag fehlt in " + combo.displayName() + ": " + std::string(item));
}

void Driver::menu(std::string_view formName, std::string_view name, int index)
{
    menu(form(formName).menu(name, index));
}

void Driver::menu(platform::MenuItem &item)
{
    // Opening a menu is a click on each level, as the user does it.
    std::vector<platform::MenuItem *> path;
    // Walks from the item up to its top menu, inserting at the front, so the clicks run from the
    // outermost level inwards.
    for (platform::MenuItem *m = &item; m; m = m->parent())
        path.insert(path.begin(), m);
    for (platform::MenuItem *m : path)
        desktop_->userMenu(*m);
}

void Driver::activate(std::string_view formName)
{
    desktop_->userActivate(form(formName));
}

void Driver::closeMainWindow()
{
    desktop_->userCloseMain();
}

std::vector<std::string> Driver::messageTexts() const
{
    std::vector<std::string> texts;
    for (const auto &m : services_.messages.shown)
        texts.push_back(m.prompt);
    return texts;
}

const std::vector<std::vector<PrintedText>> &Driver::pages(const std::string &device)
{
    // An empty name means the default printer of this moment, which a choice in the print dialog
    // changes. Text not yet closed by endDoc is still in pending and missing here.
    return services_.printing.device(device.empty() ? services_.printing.defaultPrinter : device).pages;
}

} // namespace support
