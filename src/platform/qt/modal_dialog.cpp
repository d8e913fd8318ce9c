/*
 * Holds a form's content in a dialog without margins and reports when the window's frame changes.
 * Moves and resizes lead to checkFrame, which calls onFrameChanged so that the owner can correct
 * the inner size. Closing is refused until allowClose has been called.
 */
#include "platform/qt/modal_dialog.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace platform::qt {

ModalDialog::ModalDialog(QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizeGripEnabled(false);
}

void ModalDialog::setContent(QWidget *content)
{
    layout()->addWidget(content);
}

void ModalDialog::setTitleBar(bool shown, bool closeButton)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (!shown)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint;
    if (closeButton)
        flags |= Qt::WindowCloseButtonHint;
    // Changing the flags hides a visible window, so it happens only on a real difference and is
    // followed by show.
    if (windowFlags() != flags) {
        bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible)
            show();
    }
}

void ModalDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    checkFrame();
}

void ModalDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    checkFrame();
}

void ModalDialog::checkFrame()
{
    if (!isVisible() || frameSize() == frame_)
        return;
    // Remembered before the call: the callback may move or resize the dialog, which leads back
    // here and must find no difference.
    frame_ = frameSize();
    if (onFrameChanged)
        onFrameChanged();
}

void ModalDialog::reject()
{
    // Escape: the form decides when it closes.
}

void ModalDialog::closeEvent(QCloseEvent *event)
{
    if (closable_)
        event->accept();
    else
        event->ignore();
}

} // namespace platform::qt
