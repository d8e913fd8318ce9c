/*
 * Ties one Qt widget to one control of the model, in both directions. sync() writes the control's
 * properties into the widget and leaves the rest to the subclass's syncContent(). The way back is
 * the event filter, which sees a watched widget's events first and passes them to virtual
 * handlers; a handler that returns true keeps the event from the widget. Input for the model goes
 * through forward() under the form's id. A subclass has to call setWidget() before the first
 * sync(), since widget_ is null until then.
 */
#include "platform/qt/control_view.h"

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/appearance.h"
#include "platform/qt/editing_keys.h"
#include "platform/qt/link_cursor.h"
#include "platform/qt/view_context.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace platform::qt {

// The id is kept by value, so that live() can ask about the form without touching control_.
ControlView::ControlView(ViewContext &context, Control &control)
    : context_(context)
    , control_(&control)
    , formId_(control.form().id())
{
}

ControlView::~ControlView() = default;

void ControlView::setWidget(QWidget *widget)
{
    widget_ = widget;
    widget->setFont(designFont(control_->FontName(), control_->FontSize(), control_->FontBold(),
                               control_->FontUnderline()));
    if (control_->MousePointer() == kPointerHand)
        widget->setCursor(linkCursor());
    // The model owns the focus: Qt must not move it on a click or by its own Tab handling.
    widget->setFocusPolicy(control_->takesFocus() ? Qt::TabFocus : Qt::NoFocus);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setAcceptDrops(false);
    watch(widget);
}

// Subclasses may watch inner widgets too. All of them share the same handlers, as eventFilter()
// ignores which object the event was for.
void ControlView::watch(QObject *object)
{
    object->installEventFilter(this);
}

QRect ControlView::placement() const
{
    return context_.twips().rect(control_->Left(), control_->Top(), control_->Width(),
                                 control_->Height());
}

// first_ forces every property through once, because the remembered defaults say nothing about the
// widget: for a control disabled from the start, enabled_ is false already, and without first_ the
// new widget would stay enabled.
void ControlView::sync()
{
    QRect rect = placement();
    if (first_ || rect != rect_) {
        widget_->setGeometry(rect);
        rect_ = rect;
    }
    if (first_ || control_->Enabled() != enabled_) {
        enabled_ = control_->Enabled();
        widget_->setEnabled(enabled_);
    }
    if (first_ || control_->ToolTipText() != toolTip_) {
        toolTip_ = control_->ToolTipText();
        widget_->setToolTip(QString::fromStdString(toolTip_));
    }
    // Runs before the visibility, so that a widget about to be shown has its content.
    syncContent();
    if (first_ || control_->Visible() != visible_) {
        visible_ = control_->Visible();
        widget_->setVisible(visible_);
    }
    first_ = false;
}

bool ControlView::live() const
{
    return context_.isLive(formId_);
}

bool ControlView::syncing() const
{
    return context_.syncing();
}

// The lambda holds input by reference, so context_.forward() has to run it before returning and
// must not store it.
void ControlView::forward(const std::function<void(Desktop &, Control &)> &input)
{
    Control *control = control_;
    context_.forward(formId_, [&input, control](Desktop &desktop) { input(desktop, *control); });
}

bool ControlView::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The middle button pastes the X selection behind the model's back.
        if (mouse->button() == Qt::MiddleButton)
            return true;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            return mousePress(mouse);
        return false;
    }
    // Qt sends this in place of the second press, so a double click gives the model one userClick
    // and then one userDblClick.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::MiddleButton)
            return true;
        return mouse->button() == Qt::LeftButton && doubleClick(mouse);
    }
    case QEvent::InputMethod: {
        auto *im = static_cast<QInputMethodEvent *>(event);
        return inputMethodCommit(im->commitString());
    }
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool ControlView::keyPress(QKeyEvent *event)
{
    EditingKey key = classifyEditingKey(*event);
    if (key.kind == EditingKey::Tab || key.kind == EditingKey::BackTab) {
        bool backwards = key.kind == EditingKey::BackTab;
        forward([backwards](Desktop &desktop, Control &) { desktop.userTab(backwards); });
        return true;
    }
    return false;
}

bool ControlView::mousePress(QMouseEvent *)
{
    forward([](Desktop &desktop, Control &control) { desktop.userClick(control); });
    return false;
}

bool ControlView::doubleClick(QMouseEvent *)
{
    forward([](Desktop &desktop, Control &control) { desktop.userDblClick(control); });
    return false;
}

bool ControlView::inputMethodCommit(const QString &)
{
    return false;
}

bool ControlView::editingKey(QKeyEvent *event)
{
    EditingKey key = classifyEditingKey(*event);
    switch (key.kind) {
    case EditingKey::PassOn:
        return false;
    case EditingKey::Swallow:
        return true;
    case EditingKey::Tab:
    case EditingKey::BackTab:
        // The qualified call matters: an override of keyPress() may lead here, and a virtual call
        // would then recurse without end.
        return ControlView::keyPress(event);
    case EditingKey::Character:
        type(key.text, control_->MultiLine());
        return true;
    case EditingKey::Backspace:
    case EditingKey::Enter: {
        char32_t code = key.kind == EditingKey::Backspace ? 8 : 13;
        pushSelection();
        forward([code](Desktop &desktop, Control &control) { desktop.userKey(control, code); });
        return true;
    }
    case EditingKey::Cut:
    case EditingKey::Delete: {
        // Cut is a copy followed by the deletion that the Delete key makes. With nothing selected
        // it stops early, so the clipboard keeps its contents and no text is deleted.
        if (key.kind == EditingKey::Cut) {
            QString selected = selectedText();
            if (selected.isEmpty())
                return true;
            QApplication::clipboard()->setText(selected);
        }
        pushSelection();
        forward([](Desktop &desktop, Control &control) { desktop.userDelete(control); });
        return true;
    }
    case EditingKey::Paste: {
        std::string text = QApplication::clipboard()->text().toStdString();
        pushSelection();
        forward([&text](Desktop &desktop, Control &control) { desktop.userPaste(control, text); });
        return true;
    }
    }
    return false;
}

// Sends text to the model key by key. Line feeds become 13 in a multi-line field; other control
// characters are dropped. "a\r\nb" thus gives a, 13, b there and a, b in a single-line field.
void ControlView::type(const QString &text, bool multiLine)
{
    std::vector<char32_t> keys;
    for (char32_t c : text.toUcs4()) {
        if (c == U'\n' && multiLine)
            keys.push_back(13);
        else if (c >= 0x20 && c != 0x7F)
            keys.push_back(c);
    }
    if (keys.empty())
        return;
    pushSelection();
    // Taken into locals so that the loop reads no member of the view after a handler has run.
    uint64_t id = formId_;
    ViewContext &context = context_;
    forward([&keys, id, &context](Desktop &desktop, Control &control) {
        // The first key needs no test, as no handler has run yet. If typing "abc" makes a handler
        // move the focus at a, then b and c are dropped.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A handler may move the focus away or close the form: the rest of the text is dropped.
            if (i > 0 && (desktop.ended() || !context.isLive(id) || desktop.focus() != &control))
                return;
            desktop.userKey(control, keys[i]);
        }
    });
}

} // namespace platform::qt
