#pragma once

#include "platform/qt/control_view.h"

#include <cstdint>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace platform::qt {

// A text box: a line edit, or a plain text editor when the box is multi-line. What the user types
// goes key by key to the model, which decides the text; the widget only shows it.
class TextBoxView : public ControlView
{
public:
    TextBoxView(ViewContext &context, Control &control, QWidget *parent);
    QLineEdit *lineEdit() const { return line_; }
    QPlainTextEdit *textEdit() const { return multi_; }

protected:
    void syncContent() override;
    bool keyPress(QKeyEvent *event) override;
    bool mousePress(QMouseEvent *event) override;
    bool doubleClick(QMouseEvent *event) override;
    bool inputMethodCommit(const QString &text) override;
    void pushSelection() override;
    QString selectedText() const override;

private:
    void mirrorCaret();

    QLineEdit *line_ = nullptr;
    QPlainTextEdit *multi_ = nullptr;
    bool first_ = true;
    bool ownDoubleClick_ = false;
    std::string text_;
    int border_ = -1;
    uint32_t back_ = 0, fore_ = 0;
};

} // namespace platform::qt
