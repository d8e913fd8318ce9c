/*
 * Carries caret and selection between the Qt edit widgets and the control model, whose positions
 * differ because a line break is CR LF in the model's text but one position in the widget. Reading
 * and placing both convert against the text passed in, so it must be the one the widget shows.
 */
#include "platform/qt/caret.h"

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/text_positions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform::qt {

namespace {

Caret toModel(std::string_view text, int from, int to, bool multiLine)
{
    // Both ends are converted before subtracting: selecting just the break in "a\r\nb" is 1 to 2
    // in the widget but 1 to 3 in the model, length 2.
    int start = toModelPosition(text, from, multiLine);
    int end = toModelPosition(text, to, multiLine);
    return Caret{start, end - start};
}

} // namespace

Caret shownCaret(const Control &control)
{
    // Without the focus the selection is shown collapsed to its start; the model keeps its length.
    const bool focused = control.form().desktop().focus() == &control;
    return Caret{control.SelStart(), focused ? control.SelLength() : 0};
}

Caret caretOf(const QLineEdit &edit, std::string_view text)
{
    // The cursor may sit at either end of a selection, so its start is asked for separately.
    if (edit.hasSelectedText()) {
        int from = edit.selectionStart();
        return toModel(text, from, from + edit.selectionLength(), false);
    }
    int at = edit.cursorPosition();
    return toModel(text, at, at, false);
}

Caret caretOf(const QPlainTextEdit &edit, std::string_view text)
{
    QTextCursor cursor = edit.textCursor();
    return toModel(text, cursor.selectionStart(), cursor.selectionEnd(), true);
}

void placeCaret(QLineEdit &edit, std::string_view text, Caret caret)
{
    // Setting an equal selection again would put the cursor at its end, turning round one dragged
    // backwards.
    if (caretOf(edit, text) == caret)
        return;
    int from = toWidgetPosition(text, caret.start, false);
    int to = toWidgetPosition(text, caret.start + caret.length, false);
    if (to > from)
        edit.setSelection(from, to - from);
    else
        edit.setCursorPosition(from);
}

void placeCaret(QPlainTextEdit &edit, std::string_view text, Caret caret)
{
    if (caretOf(edit, text) == caret)
        return;
    QTextCursor cursor = edit.textCursor();
    // Moves anchor and cursor together; the next call then moves the cursor alone.
    cursor.setPosition(toWidgetPosition(text, caret.start, true));
    cursor.setPosition(toWidgetPosition(text, caret.start + caret.length, true),
                       QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the widget changes only here.
    edit.setTextCursor(cursor);
}

} // namespace platform::qt
