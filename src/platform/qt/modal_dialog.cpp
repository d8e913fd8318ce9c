#include "platform/qt/modal_dialog.h"

#include "platform/qt/screen_area.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::qt {

ModalDialog::ModalDialog(QWidget *parent)
    : QDialog(parent)
    , scroll_(new QScrollArea(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizeGripEnabled(false);
    // Where the content fits, nothing of the scrolled view is seen: no frame, no bars.
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_);
    // The control that gets the keys is scrolled into sight, all of it, not only its caret.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !content_ || !content_->isAncestorOf(now))
            return;
        const QRect place(now->mapTo(content_, QPoint(0, 0)), now->size());
        scroll_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                               place.height() / 2 + 1);
    });
}

void ModalDialog::setContent(QWidget *content)
{
    content_ = content;
    scroll_->setWidget(content);
}

void ModalDialog::place(const QRect &outer)
{
    const QSize frame = frameSize();
    const QSize inside = outer.size() - frame;
    if (content_)
        content_->setFixedSize(inside);
    QSize shown = inside;
    bool down = false, across = false;
    const QRect free = freeArea(*this);
    if (!free.isEmpty()) {
        // A scroll bar takes room across the other way; the window grows by it while the screen
        // has the room, so that one direction scrolls and not both.
        const QSize most = free.size() - frame;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        down = inside.height() > most.height();
        across = inside.width() + (down ? bar : 0) > most.width();
        down = down || (across && inside.height() + bar > most.height());
        shown = QSize(std::min(inside.width() + (down ? bar : 0), most.width()),
                      std::min(inside.height() + (across ? bar : 0), most.height()));
    }
    // Bars only where the screen is too small: at a fractional scale the window may come out a
    // pixel short of its content, which is no reason to scroll.
    scroll_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QRect place = fitIn(QRect(outer.topLeft(), shown + frame), free);
    move(place.topLeft());
    setFixedSize(shown);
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
