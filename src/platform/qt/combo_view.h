#pragma once

#include "platform/qt/control_view.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace platform::qt {

// A combo box: editable, where typing goes to the model like in a text box, or list only. Choosing
// an entry is handed to the model, which sets the index and the text.
class ComboView : public ControlView
{
public:
    ComboView(ViewContext &context, Control &control, QWidget *parent);
    QComboBox *comboBox() const { return combo_; }

protected:
    void syncContent() override;
    bool keyPress(QKeyEvent *event) override;
    bool mousePress(QMouseEvent *event) override;
    bool inputMethodCommit(const QString &text) override;
    void pushSelection() override;
    QString selectedText() const override;

private:
    void mirrorCaret();

    QComboBox *combo_;
    QLineEdit *edit_ = nullptr;
    bool first_ = true;
    std::vector<std::string> items_;
    std::string text_;
    uint32_t back_ = 0, fore_ = 0;
};

} // namespace platform::qt
