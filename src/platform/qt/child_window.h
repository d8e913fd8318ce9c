#pragma once

#include <QMdiSubWindow>

#include <functional>

namespace platform::qt {

// A child window of the main window. The user can neither move, resize nor close it; a press on
// its frame asks the model to activate it.
class ChildWindow : public QMdiSubWindow
{
public:
    explicit ChildWindow(std::function<void()> onUserActivate);

    // Qt put the window in another place of the stack (a raise of its own, or the view's).
    std::function<void()> onRestacked;

    void place(const QRect &geometry);
    void setTitleBar(bool shown);
    // Lets the view take it down; the user never can.
    void allowClose() { closable_ = true; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QPoint onScreen() const;

    std::function<void()> onUserActivate_;
    QRect geometry_;
    bool closable_ = false;
    bool placing_ = false;
};

} // namespace platform::qt
