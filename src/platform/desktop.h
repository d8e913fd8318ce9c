#pragma once

#include "platform/form.h"
#include "platform/services.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What shows the model to a user: the Qt windows, or the headless driver.
class View
{
public:
    virtual ~View() = default;
    // Bring what the user sees up to the model.
    virtual void refresh() = 0;
    // Show the form modal; return when it has been closed (hidden or unloaded).
    virtual void runModal(Form &form) = 0;
    // The program ends.
    virtual void quit() = 0;
};

// The window system: the forms by name, the main window's children in z-order, the active child,
// the modal stack, the one focus owner, and the delivery of events to the forms' handlers.
class Desktop
{
public:
    using Factory = std::function<std::unique_ptr<Form>(Desktop &)>;

    explicit Desktop(Services services);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    Services &services() { return services_; }
    void setView(View *view) { view_ = view; }
    View *view() const { return view_; }

    // Forms are made from their designs when first used and destroyed on unload, so the next use
    // starts from the design again.
    void registerForm(const std::string &name, Factory factory);
    Form &form(std::string_view name);
    Form *loadedForm(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return loadedForm(name) != nullptr; }
    // Whether this very instance is still loaded: a form unloaded and loaded again has a new id.
    bool isLive(uint64_t formId) const;
    std::vector<Form *> loadedForms() const;
    void unload(Form &form);

    // Windows.
    Form *mainForm() const;
    void show(Form &form);
    void showModal(Form &form);
    void hide(Form &form);
    void bringToFront(Form &form);
    std::vector<Form *> childrenInZOrder() const; // front first, visible children only
    Form *activeChild() const { return activeChild_; }
    Form *topModal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    int modalDepth() const { return static_cast<int>(modalStack_.size()); }
    // The menu bar the main window shows: the active child's, else the main window's own.
    Form *menuOwner() const;

    // Focus. SetFocus from a handler is carried out after the running handler returns.
    Control *focus() const { return focus_; }
    void requestFocus(Control &control);
    // The key string "{TAB}": the focus moves on once the running handler has returned, as the
    // Tab key moves it.
    void sendTab();

    // Input of the user, from the Qt view or the headless driver. A text field that the keyboard
    // reaches (Tab, Shift+Tab, or Enter sent on as Tab) has its whole text selected, so that
    // typing replaces it; the program's SetFocus leaves the selection as it was.
    void userActivate(Form &form);
    void userFocus(Control &control);
    void userTab(bool backwards = false);
    // A key the code page cannot hold is not taken; every other goes through KeyPress.
    void userKey(Control &control, char32_t key);
    void userDelete(Control &control); // the Delete key: no KeyPress, only the change
    // Paste: the text's characters are offered to KeyPress as typed keys would be, and what it
    // makes of them goes in as one piece with one Change. A key KeyPress drops refuses the whole
    // paste; characters the code page cannot hold are left out and the rest is taken.
    void userPaste(Control &control, const std::string &text);
    // A click into a text field places the caret at character `caret` (-1: behind the text).
    void userClick(Control &control, int caret = -1);
    void userDblClick(Control &control);
    void userChoose(Control &combo, int listIndex);
    void userMenu(MenuItem &item);
    void userCloseMain();
    bool acceptsInput(const Form &form) const;

    // Services used by the program, with the screen brought up to date first.
    int msgBox(const std::string &prompt, int style, const std::string &title);
    std::string showOpenDialog(const FileDialogRequest &request);
    std::string showSaveDialog(const FileDialogRequest &request);
    void showPrintDialog();
    void setMousePointer(int pointer)
    {
        mousePointer_ = pointer;
        refresh();
    }
    // Brings the screen up to the model now, inside a running handler.
    void refreshView() { refresh(); }
    int mousePointer() const { return mousePointer_; }

    // End: the program stops at once, without further events.
    void end();
    bool ended() const { return ended_; }

    // Runs an event handler. Focus moves that it requests are delivered after it, in order; a
    // run-time error, or any other exception, that escapes it is reported, not fatal.
    void dispatch(const std::function<void()> &handler);
    // Runs a step outside any handler (start-up, input the view forwards) with the same rule:
    // an exception that leaves it is reported, not fatal.
    void runReported(const std::function<void()> &run);
    bool inHandler() const { return depth_ > 0; }

    // Called by forms.
    void fireChange(Control &control);
    void fireClick(Control &control);
    void reportError(const std::string &where, int number, const std::string &message);
    std::function<void(const std::string &)> onUnhandledError; // for tests; default shows a box
    // An exception that is no run-time error, reported the same way: out of memory as its own
    // error, anything else as an internal error.
    void reportException(const std::exception &e);
    // For tests: exceptions that leave the dispatch, such as a test double's failure.
    std::function<bool(const std::exception &)> passesThrough;

private:
    enum class FocusBy { Program, Keyboard };
    void moveFocus(Control *target, bool backwards = false, FocusBy by = FocusBy::Program);
    Control *nextInTabOrder(Control *from, bool backwards) const;
    Control *nextUsable(Control *from, bool backwards) const;
    void activate(Form *form);
    void drain();
    void collectGarbage();
    void refresh();

    Services services_;
    View *view_ = nullptr;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<Form *> zOrder_; // visible children, front first
    Form *activeChild_ = nullptr;
    std::vector<Form *> modalStack_;
    std::vector<Control *> focusBeforeModal_;
    Control *focus_ = nullptr;
    std::deque<std::function<void()>> deferred_;
    int depth_ = 0;
    bool activating_ = false;
    bool ended_ = false;
    int mousePointer_ = 0;
};

} // namespace platform
