#include "platform/qt/menu_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace platform::qt {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

void MenuBar::toggleArmed()
{
    if (!isVisible())
        return;
    // Qt arms its menu bar on an Alt pressed and released alone and offers no call for it: the
    // bar is sent such an Alt, so that F10 behaves as Alt does in every respect.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    for (QKeyEvent *event : {&override, &press, &release})
        QCoreApplication::sendEvent(this, event);
}

bool MenuBar::armed() const
{
    QAction *current = activeAction();
    return current && hasFocus() && !(current->menu() && current->menu()->isVisible());
}

void MenuBar::paintEvent(QPaintEvent *event)
{
    QMenuBar::paintEvent(event);
    if (!armed())
        return;
    // Drawn as the style draws a caption whose menu is open.
    QAction *current = activeAction();
    QStyleOptionMenuItem option;
    initStyleOption(&option, current);
    option.rect = actionGeometry(current);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
}

} // namespace platform::qt
