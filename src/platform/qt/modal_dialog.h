#pragma once

#include <QDialog>

#include <functional>

class QScrollArea;

namespace platform::qt {

// The window of a form shown modal. Escape and the frame's close button do not close it: the
// form closes itself through its own buttons.
class ModalDialog : public QDialog
{
public:
    explicit ModalDialog(QWidget *parent);

    void setContent(QWidget *content);
    // Places the window by its outer rectangle, with the content at the size that leaves. On a
    // screen too small for it the window keeps to the screen's free area and its content scrolls.
    void place(const QRect &outer);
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

    QScrollArea *scroll_;
    QWidget *content_ = nullptr;
    bool closable_ = false;
    QSize frame_;
};

} // namespace platform::qt
