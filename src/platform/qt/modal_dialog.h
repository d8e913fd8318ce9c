#pragma once

#include <QDialog>

#include <functional>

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
    // The frame's size, known only once the window manager has framed the shown window.
    QSize frameSize() const { return frameGeometry().size() - geometry().size(); }
    // Called when the frame's size has become known or changed, so the window can be placed by
    // its outer size again.
    std::function<void()> onFrameChanged;

public:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void checkFrame();

    bool closable_ = false;
    QSize frame_;
};

} // namespace platform::qt
