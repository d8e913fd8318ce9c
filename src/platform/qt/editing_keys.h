#pragma once

#include <QString>

class QKeyEvent;

namespace platform::qt {

// What a key pressed in a text field means to the model. The field never edits its text itself:
// every change goes through the model's KeyPress and Change.
struct EditingKey
{
    enum Kind {
        PassOn,    // caret movement, selection, copy: the field handles it
        Swallow,   // an edit the model does not know (undo, delete word, ...): dropped
        Character, // printable text, typed character by character
        Backspace,
        Enter,
        Delete,
        Tab,
        BackTab,
        Paste,
        Cut,
    };
    Kind kind = PassOn;
    QString text;
};

EditingKey classifyEditingKey(const QKeyEvent &event);

} // namespace platform::qt
