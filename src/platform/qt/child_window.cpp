#include "platform/qt/child_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>

namespace platform::qt {

ChildWindow::ChildWindow(std::function<void()> onUserActivate)
    : onUserActivate_(std::move(onUserActivate))
{
    setTitleBar(true);
    setOption(QMdiSubWindow::RubberBandMove, false);
}

void ChildWindow::setTitleBar(bool shown)
{
    // No system menu, no buttons: Ctrl+F4 and the frame's own commands do nothing.
    Qt::WindowFlags flags = shown ? Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  : Qt::SubWindow | Qt::FramelessWindowHint;
    if (windowFlags() != flags) {
        bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible)
            show();
    }
    setSystemMenu(nullptr);
}

void ChildWindow::place(const QRect &geometry)
{
    geometry_ = geometry;
    placing_ = true;
    setFixedSize(geometry.size());
    move(onScreen());
    placing_ = false;
}

QPoint ChildWindow::onScreen() const
{
    // The main window's scroll bars shift the view of the area, not the model's place.
    QPoint place = geometry_.topLeft();
    if (QMdiArea *area = mdiArea())
        place -= QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    return place;
}

bool ChildWindow::event(QEvent *event)
{
    bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::ZOrderChange && onRestacked)
        onRestacked();
    return handled;
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    if (closable_)
        event->accept();
    else
        event->ignore();
}

void ChildWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onUserActivate_)
        onUserActivate_();
    event->accept();
}

void ChildWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ChildWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void ChildWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void ChildWindow::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void ChildWindow::moveEvent(QMoveEvent *event)
{
    QMdiSubWindow::moveEvent(event);
    // Whatever else moved it (the keyboard, the area's own arranging), it stays where the model
    // has it; scrolling has moved the place on screen already.
    if (!placing_ && geometry_.isValid() && pos() != onScreen()) {
        placing_ = true;
        move(onScreen());
        placing_ = false;
    }
}

} // namespace platform::qt
