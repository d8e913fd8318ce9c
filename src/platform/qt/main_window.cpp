#include "platform/qt/main_window.h"

#include "platform/qt/menu_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QShortcut>

namespace platform::qt {

MainWindow::MainWindow()
    : area_(new QMdiArea(this))
{
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *bar = new MenuBar(this);
    setMenuBar(bar);
    // The menu bar belongs in the window, also where the desktop offers a global one.
    bar->setNativeMenuBar(false);
    // F10 reaches the menus from the keyboard, as it does on the common desktops.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { bar->toggleArmed(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // With no handler set the window closes; a handler that returns false keeps it open.
    if (!onCloseRequest || onCloseRequest())
        event->accept();
    else
        event->ignore();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (onGeometryChanged)
        onGeometryChanged();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (onGeometryChanged)
        onGeometryChanged();
}

QWidget *dialogOwner()
{
    // A modal dialog comes first, because it blocks input to the windows a new dialog might
    // otherwise belong to.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // No window is active while another application has the focus, so a visible main window stands
    // in; null is returned if there is none.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (dynamic_cast<MainWindow *>(top) && top->isVisible())
            return top;
    return nullptr;
}

} // namespace platform::qt
