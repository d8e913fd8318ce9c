/*
 * Keeps the state of a single control and applies the side effects of changing it. The constructor
 * copies a design entry; later writes update the stored text, selection or value first and then
 * raise Change or Click through the form's desktop, so a handler reads the new state. Selections
 * count UTF-8 characters, not bytes, and rich-text labels keep one format per character on the
 * same count. Dialogs and focus requests are passed on to the desktop.
 */
#include "platform/control.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

#include <algorithm>

namespace platform {

// Copies the design without raising events. The frame named in the design is not resolved here:
// `container_` stays null until setContainer is called. A border of -1 becomes 1 for text boxes
// and 0 for other kinds.
Control::Control(Form &form, const ControlDesign &d)
    : form_(form)
    , kind_(d.kind)
    , name_(d.name)
    , index_(d.index)
    , text_(d.text)
    , enabled_(d.enabled)
    , visible_(d.visible)
    , borderStyle_(d.borderStyle >= 0 ? d.borderStyle : (d.kind == ControlKind::TextBox ? 1 : 0))
    , backColor_(d.backColor)
    , foreColor_(d.foreColor)
    , backTransparent_(d.backTransparent)
    , maxLength_(d.maxLength)
    , toolTip_(d.toolTip)
    , tabIndex_(d.tabIndex)
    , tabStop_(d.tabStop)
    , alignment_(d.alignment)
    , style_(d.style)
    , multiLine_(d.multiLine)
    , fontName_(d.fontName)
    , fontSize_(d.fontSize)
    , fontBold_(d.fontBold)
    , fontUnderline_(d.fontUnderline)
    , mousePointer_(d.mousePointer)
    , picture_(d.picture)
    , left_(d.left)
    , top_(d.top)
    , width_(d.width)
    , height_(d.height)
    , list_(d.list)
{
    // One entry per character: "n ³" gets three entries although it takes four bytes.
    if (kind_ == ControlKind::RichLabel)
        charFormats_.assign(utf8::length(text_), CharFormat{});
}

std::string Control::displayName() const
{
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

// Writing the same text again still raises Change for text and combo boxes. The selection is reset
// first, since the old one may not fit the new text.
void Control::setText(const std::string &text)
{
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    switch (kind_) {
    case ControlKind::TextBox:
        form_.desktop().fireChange(*this);
        break;
    case ControlKind::ComboBox: {
        // The list index is settled before Change is raised. Among equal entries the first one
        // counts, and text that is not in the list gives -1.
        auto it = std::find(list_.begin(), list_.end(), text);
        listIndex_ = it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
        form_.desktop().fireChange(*this);
        break;
    }
    case ControlKind::RichLabel:
        // New text loses all character formats, so indexes and symbols have to be formatted again
        // afterwards.
        charFormats_.assign(utf8::length(text_), CharFormat{});
        break;
    default:
        break;
    }
}

void Control::setCaption(const std::string &caption)
{
    // These kinds go through setText so that the selection, list index, formats and Change stay in
    // step with the text.
    if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox ||
        kind_ == ControlKind::RichLabel) {
        setText(caption);
        return;
    }
    text_ = caption;
}

void Control::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

// Adds up the offsets through all nested frames: 120 inside a frame at 240 gives 360. Moving a
// frame therefore carries its contents along.
int Control::absoluteLeft() const
{
    return left_ + (container_ ? container_->absoluteLeft() : 0);
}

int Control::absoluteTop() const
{
    return top_ + (container_ ? container_->absoluteTop() : 0);
}

// Set the start before the length, because moving it can shorten the selection. With 10 characters
// and a length of 6, a start of 7 leaves a length of 3.
void Control::setSelStart(int value)
{
    int len = static_cast<int>(utf8::length(text_));
    if (value < 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    selStart_ = std::min(value, len);
    selLength_ = std::min(selLength_, len - selStart_);
}

void Control::setSelLength(int value)
{
    int len = static_cast<int>(utf8::length(text_));
    if (value < 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    // A length past the end is cut, not refused: from start 7 of 10 characters, 5 becomes 3.
    selLength_ = std::min(value, len - selStart_);
}

void Control::setSelCharOffset(int twips)
{
    // Other kinds have no formats, so the size check makes this a no-op for them. Only the offset
    // is written; font name and size set on the same characters remain, which lets the setters be
    // combined.
    for (int i = selStart_; i < selStart_ + selLength_ && i < static_cast<int>(charFormats_.size());
         ++i)
        charFormats_[i].offset = twips;
}

void Control::setSelFontName(const std::string &name)
{
    for (int i = selStart_; i < selStart_ + selLength_ && i < static_cast<int>(charFormats_.size());
         ++i)
        charFormats_[i].fontName = name;
}

void Control::setSelFontSize(float points)
{
    for (int i = selStart_; i < selStart_ + selLength_ && i < static_cast<int>(charFormats_.size());
         ++i)
        charFormats_[i].fontSize = points;
}

// Only option buttons have group behaviour and raise Click. Switching one off is silent and
// selects no other.
void Control::setValue(bool on)
{
    if (kind_ != ControlKind::OptionButton) {
        value_ = on;
        return;
    }
    if (!on) {
        value_ = false;
        return;
    }
    // An option that is already on raises no second Click.
    if (value_)
        return;
    // One option of a group is on: the group is the options of the same frame.
    for (const auto &other : form_.controls())
        if (other.get() != this && other->kind_ == ControlKind::OptionButton &&
            other->container_ == container_)
            other->value_ = false;
    value_ = true;
    form_.desktop().fireClick(*this);
}

// Accepts -1 to ListCount() - 1, where -1 clears the text. It raises Click, not Change, even if
// the index is unchanged.
void Control::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw RuntimeError(RuntimeError::InvalidCall);
    listIndex_ = index;
    text_ = index < 0 ? std::string() : list_[index];
    form_.desktop().fireClick(*this);
}

namespace {

FileDialogRequest requestOf(const Control &c)
{
    return FileDialogRequest{c.InitDir, c.FileName, c.Filter, c.DialogTitle};
}

} // namespace

void Control::ShowOpen()
{
    // The current `FileName` goes into the request and is then overwritten by the result.
    FileName = form_.desktop().showOpenDialog(requestOf(*this));
}

void Control::ShowSave()
{
    FileName = form_.desktop().showSaveDialog(requestOf(*this));
}

void Control::ShowPrinter()
{
    form_.desktop().showPrintDialog();
}

bool Control::takesFocus() const
{
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
        return true;
    default:
        return false;
    }
}

bool Control::canTakeFocus() const
{
    if (!takesFocus() || !enabled_ || !visible_ || !form_.Visible())
        return false;
    // A disabled or hidden frame at any level blocks the controls inside it.
    for (Control *c = container_; c; c = c->container_)
        if (!c->enabled_ || !c->visible_)
            return false;
    return true;
}

void Control::SetFocus()
{
    form_.desktop().requestFocus(*this);
}

} // namespace platform
