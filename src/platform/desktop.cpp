#include "platform/desktop.h"

#include "platform/codepage.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

#include <algorithm>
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

// Text boxes and the edit part of a combo box take typed and pasted text.
bool editsText(const Control &c)
{
    return c.kind() == ControlKind::TextBox ||
           (c.kind() == ControlKind::ComboBox && c.Style() != 2);
}

// A character that the code page has no code for cannot stand in a text box.
bool holdable(char32_t c)
{
    return codepage::windows1252(c) >= 0;
}

} // namespace

Desktop::Desktop(Services services)
    : services_(services)
{
}

Desktop::~Desktop()
{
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
    for (const auto &f : forms_)
        if (sameName(f->name(), name))
            return f.get();
    return nullptr;
}

std::vector<Form *> Desktop::loadedForms() const
{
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
    auto it = std::find_if(factories_.begin(), factories_.end(),
                           [&](const auto &entry) { return sameName(entry.first, name); });
    if (it == factories_.end())
        throw RuntimeError(RuntimeError::ControlMissing,
                           "Formular " + std::string(name) + " fehlt");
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
    it =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto &f) { return f.get() == &form; });
    if (it == forms_.end())
        return;
    if (focus_ && &focus_->form() == &form)
        focus_ = nullptr;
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
    if (activeChild_ && !activeChild_->menus().empty())
        return activeChild_;
    return mainForm();
}

void Desktop::show(Form &form)
{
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
    if (depth_ == 0)
        dispatch([] {});
}

void Desktop::showModal(Form &form)
{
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
    auto savedDeferred = std::move(deferred_);
    deferred_.clear();
    depth_ = 0;
    uint64_t id = form.id();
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
    if (view_ && !ended_)
        view_->runModal(form);
    drain();
    depth_ = savedDepth;
    deferred_ = std::move(savedDeferred);
    modalStack_.pop_back();
    focus_ = focusBeforeModal_.back();
    focusBeforeModal_.pop_back();
    if (form.Visible() && isLoaded(form.name()) && loadedForm(form.name()) == &form)
        form.visible_ = false;
    refresh();
}

bool Desktop::acceptsInput(const Form &form) const
{
    if (ended_)
        return false;
    if (!modalStack_.empty())
        return &form == modalStack_.back();
    if (form.isMdiChild())
        return form.Visible();
    return form.isMdiMain();
}

void Desktop::requestFocus(Control &control)
{
    if (!control.canTakeFocus())
        throw RuntimeError(RuntimeError::InvalidCall,
                           "Steuerelement kann den Fokus nicht erhalten");
    Control *target = &control;
    uint64_t id = control.form().id();
    deferred_.push_back([this, target, id] {
        for (const auto &f : forms_)
            if (f->id() == id) {
                moveFocus(target);
                return;
            }
    });
    if (depth_ == 0)
        dispatch([] {});
}

void Desktop::sendTab()
{
    deferred_.push_back(
        [this] { moveFocus(nextInTabOrder(focus_, false), false, FocusBy::Keyboard); });
    if (depth_ == 0)
        dispatch([] {});
}

Control *Desktop::nextInTabOrder(Control *from, bool backwards) const
{
    Form *form = from ? &from->form() : (topModal() ? topModal() : activeChild_);
    if (!form)
        return from;
    auto order = form->tabOrder();
    if (order.empty())
        return from;
    auto n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[i] == from)
            at = i;
    for (int step = 1; step <= n; ++step) {
        int i = at < 0 ? (backwards ? n - step : step - 1)
                       : ((at + (backwards ? -step : step)) % n + n) % n;
        if (order[i]->canTakeFocus())
            return order[i];
    }
    return from;
}

void Desktop::moveFocus(Control *target, bool backwards, FocusBy by)
{
    // A move that was queued may find its target disabled or hidden by now, the old control's
    // LostFocus among the causes: it goes on to the next control in tab order that takes the
    // focus, never leaves the focus on a control the user cannot reach.
    if (target && !target->canTakeFocus()) {
        target = nextUsable(target, backwards);
        if (!target)
            return;
    }
    if (target == focus_)
        return;
    Control *old = focus_;
    focus_ = target;
    if (old)
        dispatch([old] { old->form().onLostFocus(*old); });
    if (target && focus_ == target && !target->canTakeFocus()) {
        target = nextUsable(target, backwards);
        focus_ = target;
    }
    if (target && focus_ == target) {
        // As the platform's edit controls do: a field reached by the keyboard is typed over.
        // GotFocus comes after, so a handler of its own may still place the caret.
        if (by == FocusBy::Keyboard && editsText(*target)) {
            target->setSelStart(0);
            target->setSelLength(static_cast<int>(utf8::length(target->Text())));
        }
        dispatch([target] { target->form().onGotFocus(*target); });
    }
}

Control *Desktop::nextUsable(Control *from, bool backwards) const
{
    Control *next = nextInTabOrder(from, backwards);
    return next && next->canTakeFocus() ? next : nullptr;
}

void Desktop::userActivate(Form &form)
{
    if (!modalStack_.empty() || !form.isMdiChild() || !form.Visible() || ended_)
        return;
    bringToFront(form);
}

void Desktop::userFocus(Control &control)
{
    Form &form = control.form();
    if (form.isMdiChild() && modalStack_.empty() && activeChild_ != &form)
        userActivate(form);
    if (!acceptsInput(form) || (form.isMdiChild() && activeChild_ != &form))
        return;
    if (!control.canTakeFocus() || focus_ == &control)
        return;
    dispatch([this, &control] { moveFocus(&control); });
}

void Desktop::userTab(bool backwards)
{
    if (ended_)
        return;
    dispatch([this, backwards] {
        moveFocus(nextInTabOrder(focus_, backwards), backwards, FocusBy::Keyboard);
    });
}

void Desktop::userKey(Control &control, char32_t key)
{
    if (!holdable(key) || !acceptsInput(control.form()) || !control.canTakeFocus())
        return;
    if (focus_ != &control)
        userFocus(control);
    if (focus_ != &control)
        return;
    Control *c = &control;
    dispatch([this, c, key] {
        int k = static_cast<int>(key);
        c->form().onKeyPress(*c, k);
        if (k == 0 || !editsText(*c) || focus_ != c)
            return;
        std::string text = c->Text();
        int len = static_cast<int>(utf8::length(text));
        int start = std::min(c->SelStart(), len);
        int sel = std::min(c->SelLength(), len - start);
        std::string before = utf8::substr(text, 0, start);
        std::string after = utf8::substr(text, start + sel);
        std::string next;
        int caret = start;
        if (k == 8) {
            if (sel > 0) {
                next = before + after;
            } else if (start > 0) {
                next = utf8::substr(text, 0, start - 1) + after;
                caret = start - 1;
            } else {
                return;
            }
        } else if (k == 13 && c->MultiLine()) {
            next = before + "\r\n" + after;
            caret = start + 2;
        } else if (k < 32) {
            return;
        } else {
            // MaxLength limits typing only; a text the program writes is never cut.
            if (c->MaxLength() > 0 && len - sel >= c->MaxLength()) {
                c->form().onTooLong(*c);
                return;
            }
            next = before + utf8::encode(static_cast<char32_t>(k)) + after;
            caret = start + 1;
        }
        c->assignText(next);
        c->setSelStart(caret);
        c->setSelLength(0);
        fireChange(*c);
    });
}

void Desktop::userDelete(Control &control)
{
    if (!acceptsInput(control.form()) || focus_ != &control)
        return;
    Control *c = &control;
    dispatch([this, c] {
        std::string text = c->Text();
        int len = static_cast<int>(utf8::length(text));
        int start = std::min(c->SelStart(), len);
        int sel = std::max(1, std::min(c->SelLength(), len - start));
        if (start >= len)
            return;
        c->assignText(utf8::substr(text, 0, start) + utf8::substr(text, start + sel));
        c->setSelStart(start);
        c->setSelLength(0);
        fireChange(*c);
    });
}

void Desktop::userPaste(Control &control, const std::string &text)
{
    if (!editsText(control) || !acceptsInput(control.form()) || !control.canTakeFocus())
        return;
    if (focus_ != &control)
        userFocus(control);
    if (focus_ != &control)
        return;
    // The keys the text stands for; a line end of a multi-line box is kept as it is.
    std::vector<char32_t> keys;
    std::size_t n = utf8::length(text);
    for (std::size_t i = 0; i < n; ++i) {
        char32_t ch = utf8::decodeAt(text, i);
        if (ch == U'\r' || ch == U'\n') {
            if (!control.MultiLine())
                break; // a one-line box takes the first line
            if (ch == U'\n')
                keys.push_back(U'\n');
        } else if ((ch >= 0x20 || ch == U'\t') && holdable(ch)) {
            keys.push_back(ch);
        }
    }
    Control *c = &control;
    dispatch([this, c, keys] {
        // Converted as typed: a pasted "1.5" comes out as typing it would. A key that KeyPress
        // drops refuses the paste whole, so that the field keeps what it had rather than a
        // different number. What does not fit is cut, unless the form refuses it.
        std::string inserted;
        for (char32_t ch : keys) {
            if (ch == U'\n') {
                inserted += "\r\n";
                continue;
            }
            int k = static_cast<int>(ch);
            c->form().onKeyPress(*c, k);
            if (k == 0 || ended_ || focus_ != c)
                return;
            if (k >= 0x20 || k == '\t')
                inserted += utf8::encode(static_cast<char32_t>(k));
        }
        std::string current = c->Text();
        int len = static_cast<int>(utf8::length(current));
        int start = std::min(c->SelStart(), len);
        int sel = std::min(c->SelLength(), len - start);
        if (c->MaxLength() > 0) {
            int room = std::max(0, c->MaxLength() - (len - sel));
            if (static_cast<int>(utf8::length(inserted)) > room) {
                if (c->form().onTooLong(*c))
                    return;
                inserted = utf8::substr(inserted, 0, room);
            }
        }
        if (inserted.empty())
            return;
        c->assignText(utf8::substr(current, 0, start) + inserted +
                      utf8::substr(current, start + sel));
        c->setSelStart(start + static_cast<int>(utf8::length(inserted)));
        c->setSelLength(0);
        fireChange(*c);
    });
}

void Desktop::userClick(Control &control, int caret)
{
    if (!acceptsInput(control.form()) && !(control.form().isMdiChild() && modalStack_.empty()))
        return;
    if (control.takesFocus()) {
        userFocus(control);
        if (focus_ != &control)
            return;
        if (editsText(control)) {
            int len = static_cast<int>(utf8::length(control.Text()));
            control.setSelStart(caret < 0 ? len : std::min(caret, len));
            control.setSelLength(0);
        }
        // A click into a combo box only gives it the focus; its Click comes with a choice.
        if (control.kind() == ControlKind::ComboBox)
            return;
    } else {
        Form &form = control.form();
        if (form.isMdiChild() && modalStack_.empty() && activeChild_ != &form)
            userActivate(form);
        if (!acceptsInput(form) || (form.isMdiChild() && activeChild_ != &form) ||
            !control.Enabled())
            return;
    }
    Control *c = &control;
    if (c->kind() == ControlKind::OptionButton) {
        dispatch([c] { c->setValue(true); });
        return;
    }
    dispatch([c] { c->form().onClick(*c); });
}

void Desktop::userDblClick(Control &control)
{
    if (!acceptsInput(control.form()) || !control.Enabled())
        return;
    Control *c = &control;
    dispatch([c] { c->form().onDblClick(*c); });
}

void Desktop::userChoose(Control &combo, int listIndex)
{
    if (!acceptsInput(combo.form()) || !combo.canTakeFocus())
        return;
    userFocus(combo);
    if (focus_ != &combo)
        return;
    Control *c = &combo;
    dispatch([c, listIndex] { c->setListIndex(listIndex); });
}

void Desktop::userMenu(MenuItem &item)
{
    if (!item.Enabled() || !item.Visible() || ended_)
        return;
    for (MenuItem *p = item.parent(); p; p = p->parent())
        if (!p->Enabled())
            return;
    Form &form = item.form();
    if (!modalStack_.empty() || (&form != menuOwner()))
        return;
    MenuItem *m = &item;
    dispatch([m] { m->form().onMenu(*m); });
}

void Desktop::userCloseMain()
{
    Form *main = mainForm();
    if (!main || ended_ || !modalStack_.empty())
        return;
    bool cancel = false;
    dispatch([&] { cancel = main->onQueryUnload(); });
    if (!cancel)
        end();
}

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

void Desktop::collectGarbage()
{
    if (depth_ == 0 && modalStack_.empty())
        graveyard_.clear();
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
