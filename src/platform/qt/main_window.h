#pragma once

#include <QMainWindow>

#include <functional>

class QMdiArea;

namespace platform::qt {

// The main window: the area of the child windows under the active child's menu bar.
class MainWindow : public QMainWindow
{
public:
    MainWindow();

    QMdiArea *area() const { return area_; }
    // Asked when the user closes the window; returns whether the window may close.
    std::function<bool()> onCloseRequest;
    // The user moved or resized the window.
    std::function<void()> onGeometryChanged;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QMdiArea *area_;
};

// The window a dialog or message box belongs to: the modal window open, else the active window,
// else the main window. Right after a box has closed no window is active yet, and a box without
// owner would stand in the middle of the screen instead of over the program.
QWidget *dialogOwner();

} // namespace platform::qt
