#pragma once

#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace platform {
class Control;
} // namespace platform

namespace platform::qt {

// Caret and selection of a text field, in the model's character positions.
struct Caret
{
    int start = 0;
    int length = 0;
    bool operator==(const Caret &) const = default;
};

// The control's caret as its field shows it: a field without the model's focus hides its
// selection, as the platform's edit controls do, and keeps only the caret.
Caret shownCaret(const Control &control);

Caret caretOf(const QLineEdit &edit, std::string_view text);
Caret caretOf(const QPlainTextEdit &edit, std::string_view text);
// Moves the widget's caret only where it differs, so that a caret the user placed stays put.
void placeCaret(QLineEdit &edit, std::string_view text, Caret caret);
void placeCaret(QPlainTextEdit &edit, std::string_view text, Caret caret);

} // namespace platform::qt
