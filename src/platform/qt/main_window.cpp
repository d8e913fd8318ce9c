#include "platform/qt/main_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

namespace platform::qt {

MainWindow::MainWindow()
    : area_(new QMdiArea(this))
{
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The menu bar belongs in the window, also where the desktop offers a global one.
    menuBar()->setNativeMenuBar(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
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

} // namespace platform::qt
