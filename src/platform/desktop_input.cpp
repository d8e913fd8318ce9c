// The user's input, from the Qt view or the headless driver, delivered to the forms' handlers.
#include "platform/desktop.h"

#include "platform/codepage.h"
#include "platform/desktop_internal.h"
#include "platform/utf8.h"

#include <algorithm>

namespace platform {

using detail::editsText;

namespace {

// A character that the code page has no code for cannot stand in a text box.
bool holdable(char32_t c)
{
    return codepage::windows1252(c) >= 0;
}

} // namespace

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
        // Converted as typed: a pasted "1.5" comes out as typing it would, and each key meets
        // the text as the keys before it left it (a second pasted comma is seen as one). A key
        // that KeyPress drops refuses the paste whole, so that the field keeps what it had rather
        // than a different number. What does not fit is cut, unless the form refuses it.
        std::string current, before, after;
        int len = 0, start = 0, sel = 0;
        // The text the keys go into; a handler that writes the field itself (a date filled in at
        // the first key) gives the keys a new one, as it would while typing.
        auto take = [&] {
            current = c->Text();
            len = static_cast<int>(utf8::length(current));
            start = std::min(c->SelStart(), len);
            sel = std::min(c->SelLength(), len - start);
            before = utf8::substr(current, 0, start);
            after = utf8::substr(current, start + sel);
        };
        take();
        Form *form = &c->form();
        const std::string formName = form->name();
        // The handler may unload the form; only a control still loaded gets its text back.
        auto restore = [&] {
            if (loadedForm(formName) != form)
                return;
            c->assignText(current);
            c->setSelStart(start);
            c->setSelLength(sel);
        };
        std::string inserted;
        for (char32_t ch : keys) {
            if (ch == U'\n') {
                inserted += "\r\n";
                continue;
            }
            const std::string shown = inserted.empty() ? current : before + inserted + after;
            if (!inserted.empty()) {
                c->assignText(shown);
                c->setSelStart(start + static_cast<int>(utf8::length(inserted)));
                c->setSelLength(0);
            }
            int k = static_cast<int>(ch);
            c->form().onKeyPress(*c, k);
            const bool geladen = !ended_ && loadedForm(formName) == form;
            if (geladen && c->Text() != shown) {
                take();
                inserted.clear();
            }
            if (k == 0 || ended_ || focus_ != c) {
                restore();
                return;
            }
            if (k >= 0x20 || k == '\t')
                inserted += utf8::encode(static_cast<char32_t>(k));
        }
        restore();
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
        c->assignText(before + inserted + after);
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

} // namespace platform
