#pragma once

#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace platform::qt {

// Caret and selection of a text field, in the model's character positions.
struct Caret
{
    int start = 0;
    int length = 0;
    bool operator==(const Caret &) const = default;
};

Caret caretOf(const QLineEdit &edit, std::string_view text);
Caret caretOf(const QPlainTextEdit &edit, std::string_view text);
// Moves the widget's caret only where it differs, so that a caret the user placed stays put.
void placeCaret(QLineEdit &edit, std::string_view text, Caret caret);
void placeCaret(QPlainTextEdit &edit, std::string_view text, Caret caret);

} // namespace platform::qt
