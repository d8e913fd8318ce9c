#pragma once

#include <QDialog>

namespace platform::qt {

// The window of a form shown modal. Escape and the frame's close button do not close it: the
// form closes itself through its own buttons.
class ModalDialog : public QDialog
{
public:
    explicit ModalDialog(QWidget *parent);

    void setContent(QWidget *content);
    void setTitleBar(bool shown, bool closeButton);
    void allowClose() { closable_ = true; }

public:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool closable_ = false;
};

} // namespace platform::qt
