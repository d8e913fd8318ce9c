#pragma once

#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace platform {
class Form;
class MenuItem;
} // namespace platform

namespace platform::qt {

class ViewContext;

// The main window's menu bar, showing the menus of the form that owns it. It is built anew when
// the owner changes; otherwise captions, enabled and visible are brought up to date in place.
class MenuBarView
{
public:
    MenuBarView(ViewContext &context, QMenuBar *bar);
    ~MenuBarView();

    void sync(Form *owner);
    QAction *actionOf(const MenuItem &item) const;
    // Menus of an earlier owner, to be deleted once no handler can still run in them.
    std::vector<QPointer<QObject>> takeDiscarded();

private:
    struct Entry
    {
        MenuItem *item = nullptr;
        QAction *action = nullptr;
        QMenu *menu = nullptr; // when the item has children
        std::string caption;
        bool enabled = true;
        bool visible = true;
        bool first = true;
    };
    void rebuild(Form *owner);
    void add(MenuItem &item, QMenu *parent);
    void update(Entry &entry);

    ViewContext &context_;
    QMenuBar *bar_;
    uint64_t ownerId_ = 0;
    std::vector<Entry> entries_;
    std::vector<QPointer<QObject>> built_;
    std::vector<QPointer<QObject>> discarded_;
};

} // namespace platform::qt
