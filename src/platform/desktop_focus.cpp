// The one focus owner, the tab order and the focus moves queued behind the running handler.
#include "platform/desktop.h"

#include "platform/desktop_internal.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

namespace platform {

using detail::editsText;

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

} // namespace platform
