/*
 * Sorts a key press in a text field into an edit for the model, an edit to drop, or a key the
 * widget may handle itself. The tests run from special to general and the first match wins, so
 * their order is part of the result.
 */
#include "platform/qt/editing_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace platform::qt {

namespace {

// Keys that type nothing, such as Shift alone, have empty text and must not count as characters.
bool printable(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

EditingKey classifyEditingKey(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);

    // Shift+Tab can arrive as either key, so it is tested before the plain Tab below.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods.testFlag(Qt::ShiftModifier)))
        return {EditingKey::BackTab, {}};
    if (key == Qt::Key_Tab)
        return {ctrl || alt ? EditingKey::PassOn : EditingKey::Tab, {}};
    // Modifiers are not looked at, so Shift+Enter is an Enter too and never reaches the line
    // separator in the list below.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {EditingKey::Enter, {}};
    if (event.matches(QKeySequence::Paste))
        return {EditingKey::Paste, {}};
    // Where the platform binds Shift+Delete to Cut, this must come before the Delete test, which
    // accepts Shift.
    if (event.matches(QKeySequence::Cut))
        return {EditingKey::Cut, {}};
    if (key == Qt::Key_Delete && !ctrl && !alt)
        return {EditingKey::Delete, {}};
    if (key == Qt::Key_Backspace && !ctrl && !alt)
        return {EditingKey::Backspace, {}};
    if (event.matches(QKeySequence::Delete))
        return {EditingKey::Delete, {}};
    if (event.matches(QKeySequence::Backspace))
        return {EditingKey::Backspace, {}};
    static const QKeySequence::StandardKey edits[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertLineSeparator,
    };
    for (auto edit : edits)
        if (event.matches(edit))
            return {EditingKey::Swallow, {}};
    // Combinations left over, such as an unbound Ctrl+Backspace, are dropped so that the widget
    // cannot change its text behind the model.
    if (key == Qt::Key_Insert || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return {EditingKey::Swallow, {}};
    // AltGr arrives as Ctrl+Alt on some systems and types a character.
    const QString text = event.text();
    // Ctrl alone with a letter is a shortcut and passes on; Ctrl+Alt with printable text is typed.
    if (printable(text) && (!ctrl || alt))
        return {EditingKey::Character, text};
    return {EditingKey::PassOn, {}};
}

} // namespace platform::qt
