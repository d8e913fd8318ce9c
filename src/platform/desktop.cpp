// The forms by name, their loading and unloading, and the stacking of the main window's children.
#include "platform/desktop.h"

#include "platform/runtime_error.h"

#include <algorithm>

namespace platform {

Desktop::Desktop(Services services)
    : services_(services)
{
}

Desktop::~Desktop()
{
    // The forms hold a reference to this desktop, so they are destroyed here in the body, while
    // its members still exist.
    focus_ = nullptr;
    forms_.clear();
    graveyard_.clear();
}

void Desktop::registerForm(const std::string &name, Factory factory)
{
    factories_[name] = std::move(factory);
}

Form *Desktop::loadedForm(std::string_view name) const
{
    // Names compare without regard to case. A form that unload has moved to the graveyard is no
    // longer found, even while its object still lives.
    for (const auto &f : forms_)
        if (sameName(f->name(), name))
            return f.get();
    return nullptr;
}

std::vector<Form *> Desktop::loadedForms() const
{
    // The result is a copy of the list, so a caller can load or unload forms while walking it
    // without upsetting the loop.
    std::vector<Form *> all;
    for (const auto &f : forms_)
        all.push_back(f.get());
    return all;
}

bool Desktop::isLive(uint64_t formId) const
{
    return std::any_of(forms_.begin(), forms_.end(),
                       [formId](const std::unique_ptr<Form> &f) { return f->id() == formId; });
}

Form &Desktop::form(std::string_view name)
{
    if (Form *f = loadedForm(name))
        return *f;
    // The map is ordered by exact spelling, so a lookup that ignores case has to walk the entries.
    auto it = std::find_if(factories_.begin(), factories_.end(),
                           [&](const auto &entry) { return sameName(entry.first, name); });
    if (it == factories_.end())
        throw RuntimeError(RuntimeError::ControlMissing,
                           "Formular " + std::string(name) + " fehlt");
    // The form joins the list before its load handler runs: code in onLoad that asks for it by
    // name gets this object instead of making a second one. The reference stays good when forms_
    // grows, since the vector holds pointers.
    forms_.push_back(it->second(*this));
    Form &f = *forms_.back();
    dispatch([&f] { f.onLoad(); });
    return f;
}

void Desktop::unload(Form &form)
{
    auto it =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto &f) { return f.get() == &form; });
    if (it == forms_.end())
        return;
    dispatch([&form] { form.onUnload(); });
    // The unload handler may have loaded or unloaded forms, this one included, so the old iterator
    // cannot be used and the search is made again.
    it =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto &f) { return f.get() == &form; });
    if (it == forms_.end())
        return;
    if (focus_ && &focus_->form() == &form)
        focus_ = nullptr;
    // showModal puts a saved control back into focus_ when it returns. An entry that belongs to
    // the unloaded form would then point into a destroyed object.
    for (auto &saved : focusBeforeModal_)
        if (saved && &saved->form() == &form)
            saved = nullptr;
    form.visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    // The form object may still be running a handler of its own: it is destroyed once the
    // outermost handler has returned.
    graveyard_.push_back(std::move(*it));
    forms_.erase(it);
    if (activeChild_ == &form) {
        // Cleared before the next child is activated, so activate sees no old window and sends the
        // departing form no onDeactivate.
        activeChild_ = nullptr;
        if (!zOrder_.empty())
            activate(zOrder_.front());
    }
    collectGarbage();
}

Form *Desktop::mainForm() const
{
    for (const auto &f : forms_)
        if (f->isMdiMain())
            return f.get();
    return nullptr;
}

Form *Desktop::menuOwner() const
{
    // A child without menus of its own leaves the main window's menu bar in place. The result is
    // null if no main form is loaded.
    if (activeChild_ && !activeChild_->menus().empty())
        return activeChild_;
    return mainForm();
}

void Desktop::show(Form &form)
{
    // A form that is neither main window nor child is shown modal, so this call returns only after
    // showModal has finished with it.
    if (!form.isMdiChild()) {
        if (form.isMdiMain()) {
            form.visible_ = true;
            return;
        }
        showModal(form);
        return;
    }
    form.visible_ = true;
    bringToFront(form);
}

void Desktop::bringToFront(Form &form)
{
    if (!form.isMdiChild() || !form.Visible())
        return;
    // Taking the form out before putting it in front keeps one entry per form: A, B, C with C
    // raised becomes C, A, B. The order is set here because activate returns early for the child
    // that is already active.
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &form);
    activate(&form);
}

void Desktop::hide(Form &form)
{
    form.visible_ = false;
    if (focus_ && &focus_->form() == &form)
        focus_ = nullptr;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    // As in unload, the front-most remaining child takes over, and the hidden form gets no
    // onDeactivate because activeChild_ is already null.
    if (activeChild_ == &form) {
        activeChild_ = nullptr;
        if (!zOrder_.empty())
            activate(zOrder_.front());
    }
}

std::vector<Form *> Desktop::childrenInZOrder() const
{
    return zOrder_;
}

void Desktop::activate(Form *form)
{
    if (form == activeChild_)
        return;
    Form *old = activeChild_;
    activeChild_ = form;
    if (form) {
        zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
        zOrder_.insert(zOrder_.begin(), form);
        // The focus follows the activation once the running handler is done.
        uint64_t id = form->id();
        // The state may have changed by the time this runs, so it is tested again: another child
        // active, a modal window open, or a focus already inside the form each make the move
        // needless. The id is compared, not the address, because a later form could reuse the
        // address. With no usable control the target stays null and the focus is taken away.
        deferred_.push_back([this, id] {
            if (!activeChild_ || activeChild_->id() != id || !modalStack_.empty())
                return;
            if (focus_ && &focus_->form() == activeChild_)
                return;
            Control *target = nullptr;
            for (Control *c : activeChild_->tabOrder())
                if (c->canTakeFocus()) {
                    target = c;
                    break;
                }
            moveFocus(target);
        });
    }
    // A deactivated window may bring itself back; that return does not deactivate the other one
    // again, so two windows cannot keep each other in front in a loop.
    if (old && !activating_ && std::find(zOrder_.begin(), zOrder_.end(), old) != zOrder_.end()) {
        activating_ = true;
        dispatch([old] { old->onDeactivate(); });
        activating_ = false;
    }
    // Outside any handler nobody would drain the queue; an empty dispatch does it, and refreshes
    // the view too.
    if (depth_ == 0)
        dispatch([] {});
}

void Desktop::showModal(Form &form)
{
    // Centres the form on the main window: with the main window at Left 100 and Width 800, a form
    // 300 wide goes to 100 + (800 - 300) / 2 = 350.
    if (form.StartUpPosition() == 1 && mainForm()) {
        const Form &main = *mainForm();
        form.Move(main.Left() + (main.Width() - form.Width()) / 2,
                  main.Top() + (main.Height() - form.Height()) / 2);
    }
    form.visible_ = true;
    modalStack_.push_back(&form);
    focusBeforeModal_.push_back(focus_);
    focus_ = nullptr;
    // The modal window runs its own events: focus moves inside it are delivered at once, and the
    // handler that opened it waits.
    int savedDepth = depth_;
    // Moves queued by the waiting handler must not run inside the modal window. They are kept here
    // and put back when it has closed.
    auto savedDeferred = std::move(deferred_);
    deferred_.clear();
    depth_ = 0;
    uint64_t id = form.id();
    // Queued first, so the first usable control in tab order has the focus before the view starts
    // the modal loop.
    deferred_.push_back([this, id] {
        Form *top = topModal();
        if (!top || top->id() != id)
            return;
        for (Control *c : top->tabOrder())
            if (c->canTakeFocus()) {
                moveFocus(c);
                break;
            }
    });
    drain();
    refresh();
    // Without a view nothing waits here, and the call runs straight on to the clean-up.
    if (view_ && !ended_)
        view_->runModal(form);
    drain();
    // From here on the opener's state returns: its depth, its queue and the focus it had. The
    // saved focus is null if its form was unloaded in the meantime.
    depth_ = savedDepth;
    deferred_ = std::move(savedDeferred);
    modalStack_.pop_back();
    focus_ = focusBeforeModal_.back();
    focusBeforeModal_.pop_back();
    // The form may have been unloaded while it was open, and another of the same name loaded, so
    // the address is compared too. Reading the form is still possible then, as collectGarbage
    // destroys nothing while the modal stack is in use.
    if (form.Visible() && isLoaded(form.name()) && loadedForm(form.name()) == &form)
        form.visible_ = false;
    refresh();
}

void Desktop::collectGarbage()
{
    // A zero depth is not enough: showModal resets the count while the handler that opened the
    // window still waits, perhaps in a form that has been unloaded.
    if (depth_ == 0 && modalStack_.empty())
        graveyard_.clear();
}

} // namespace platform
