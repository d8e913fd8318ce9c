/*
 * Shows one form's menus in a QMenuBar and sends clicks on them back to the program. Everything
 * starts from sync: a change of owner makes rebuild drop the entries and add create the new items
 * depth first, then update writes what differs into the Qt actions. Replaced Qt objects are not
 * deleted here but handed over through takeDiscarded, since a click in one of them may have led to
 * the rebuild.
 */
#include "platform/qt/menu_bar_view.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/view_context.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform::qt {

MenuBarView::MenuBarView(ViewContext &context, QMenuBar *bar)
    : context_(context)
    , bar_(bar)
{
}

MenuBarView::~MenuBarView() = default;

void MenuBarView::sync(Form *owner)
{
    // Owners are told apart by id rather than by address; 0 stands for no owner.
    uint64_t id = owner ? owner->id() : 0;
    if (id != ownerId_) {
        rebuild(owner);
        ownerId_ = id;
    }
    for (auto &entry : entries_)
        update(entry);
}

void MenuBarView::rebuild(Form *owner)
{
    // This takes the actions off the bar without deleting them, so the objects in built_ still
    // have to be passed on.
    bar_->clear();
    for (auto &object : built_)
        if (object)
            discarded_.push_back(object);
    built_.clear();
    // The entries point into the old owner's items, so they go even when no new owner follows.
    entries_.clear();
    if (!owner)
        return;
    for (const auto &item : owner->menus())
        add(*item, nullptr);
}

void MenuBarView::add(MenuItem &item, QMenu *parent)
{
    QWidget *holder = parent ? static_cast<QWidget *>(parent) : bar_;
    MenuItem *target = &item;
    // The id is copied because the item may be gone when a click arrives: forward drops the click
    // unless this form is still loaded, and only then is target used.
    uint64_t formId = item.form().id();
    auto click = [this, target, formId] {
        context_.forward(formId, [target](Desktop &desktop) { desktop.userMenu(*target); });
    };
    Entry entry;
    entry.item = target;
    if (!item.children().empty()) {
        auto *menu = new QMenu(holder);
        entry.menu = menu;
        entry.action = menu->menuAction();
        // Opening a menu is a click on it, as the program expects of its window system.
        QObject::connect(menu, &QMenu::aboutToShow, menu, click);
        if (parent)
            parent->addMenu(menu);
        else
            bar_->addMenu(menu);
        // Only top-level objects are noted: submenus and their actions are children of their QMenu
        // and are deleted with it.
        if (!parent)
            built_.emplace_back(menu);
        entries_.push_back(entry);
        for (const auto &child : item.children())
            add(*child, menu);
    } else {
        auto *action = new QAction(holder);
        entry.action = action;
        QObject::connect(action, &QAction::triggered, action, click);
        if (parent)
            parent->addAction(action);
        else
            bar_->addAction(action);
        if (!parent)
            built_.emplace_back(action);
        entries_.push_back(entry);
    }
}

void MenuBarView::update(Entry &entry)
{
    const MenuItem &item = *entry.item;
    // A new entry is written in full, even where the item happens to equal the entry's initial
    // values.
    if (entry.first || item.Caption() != entry.caption) {
        entry.caption = item.Caption();
        QString text = QString::fromStdString(entry.caption);
        entry.action->setSeparator(entry.caption == "-");
        if (entry.menu)
            entry.menu->setTitle(text);
        else
            entry.action->setText(text);
    }
    if (entry.first || item.Enabled() != entry.enabled) {
        entry.enabled = item.Enabled();
        entry.action->setEnabled(entry.enabled);
    }
    if (entry.first || item.Visible() != entry.visible) {
        entry.visible = item.Visible();
        entry.action->setVisible(entry.visible);
    }
    entry.first = false;
}

QAction *MenuBarView::actionOf(const MenuItem &item) const
{
    for (const auto &entry : entries_)
        if (entry.item == &item)
            return entry.action;
    return nullptr;
}

// The move leaves discarded_ empty, so an object is handed over once.
std::vector<QPointer<QObject>> MenuBarView::takeDiscarded()
{
    return std::move(discarded_);
}

} // namespace platform::qt
