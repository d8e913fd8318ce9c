// The running of handlers with the reporting of what escapes them, and the dialogs they call.
#include "platform/desktop.h"

#include "platform/runtime_error.h"

#include <new>

namespace platform {

namespace {

// Keeps the handler depth right also when a test's own failure passes through a handler.
struct DepthGuard
{
    explicit DepthGuard(int &depth)
        : depth_(depth)
    {
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    int &depth_;
};

} // namespace

int Desktop::msgBox(const std::string &prompt, int style, const std::string &title)
{
    refresh();
    return services_.messages.show(prompt, style, title);
}

std::string Desktop::showOpenDialog(const FileDialogRequest &request)
{
    refresh();
    return services_.files.showOpen(request);
}

std::string Desktop::showSaveDialog(const FileDialogRequest &request)
{
    refresh();
    return services_.files.showSave(request);
}

void Desktop::showPrintDialog()
{
    refresh();
    services_.printing.showPrintDialog();
}

void Desktop::end()
{
    if (ended_)
        return;
    ended_ = true;
    deferred_.clear();
    if (view_)
        view_->quit();
}

void Desktop::dispatch(const std::function<void()> &handler)
{
    if (ended_)
        return;
    {
        DepthGuard guard(depth_);
        runReported(handler);
    }
    if (depth_ == 0) {
        drain();
        collectGarbage();
        refresh();
    }
}

void Desktop::drain()
{
    while (!deferred_.empty() && !ended_) {
        auto next = std::move(deferred_.front());
        deferred_.pop_front();
        DepthGuard guard(depth_);
        runReported(next);
    }
}

void Desktop::runReported(const std::function<void()> &run)
{
    try {
        run();
    } catch (const RuntimeError &e) {
        reportError("", e.number(), e.what());
    } catch (const std::exception &e) {
        if (passesThrough && passesThrough(e))
            throw;
        reportException(e);
    }
}

void Desktop::refresh()
{
    if (view_ && !ended_)
        view_->refresh();
}

void Desktop::fireChange(Control &control)
{
    Control *c = &control;
    dispatch([c] { c->form().onChange(*c); });
}

void Desktop::fireClick(Control &control)
{
    Control *c = &control;
    dispatch([c] { c->form().onClick(*c); });
}

void Desktop::reportError(const std::string &, int number, const std::string &message)
{
    // An error that no handler catches would have ended the old program; we report it and go on.
    std::string text = "Laufzeitfehler '" + std::to_string(number) + "':\n\n" + message;
    if (onUnhandledError) {
        onUnhandledError(text);
        return;
    }
    services_.messages.show(text, 16, "");
}

void Desktop::reportException(const std::exception &e)
{
    // A lost project is worse than a failed command: the user can save and go on.
    if (dynamic_cast<const std::bad_alloc *>(&e))
        reportError("", 7, "Nicht genügend Speicher");
    else
        reportError("", 51, std::string("Interner Fehler: ") + e.what());
}

} // namespace platform
