/*
 * Builds a form from its design and gives access to its parts. The constructor creates the
 * controls, links them to their containers, completes the tab order and builds the menu tree;
 * afterwards controls and menus are looked up by name and index. Showing, hiding, unloading and
 * raising are passed to the Desktop, which keeps the state shared between windows.
 */
#include "platform/form.h"

#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace platform {

bool sameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes the length from a alone and would read
    // past a shorter b. The casts matter as well: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

MenuItem::MenuItem(Form &form, const MenuDesign &d, MenuItem *parent)
    : form_(form)
    , name_(d.name)
    , index_(d.index)
    , parent_(parent)
    , caption_(d.caption)
    , enabled_(d.enabled)
    , visible_(d.visible)
{
}

std::string MenuItem::displayName() const
{
    // A negative index means no menu array: "mnuItem" stays as it is, while index 2 gives
    // "mnuItem(2)".
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

namespace {

uint64_t nextFormId()
{
    // Ids start at 1 and go up with each form made, so the Desktop's queued steps can tell a
    // reloaded form from the earlier one.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

} // namespace

Form::Form(Desktop &desktop, const FormDesign &d)
    : desktop_(desktop)
    , name_(d.name)
    , id_(nextFormId())
    , mdiChild_(d.mdiChild && !d.mdiMain)
    , mdiMain_(d.mdiMain)
    , controlBox_(d.controlBox)
    , startUpPosition_(d.startUpPosition)
    , icon_(d.icon)
    , caption_(d.caption)
    , left_(d.left)
    , top_(d.top)
    , width_(d.width)
    , height_(d.height)
    , backColor_(d.backColor)
{
    for (const auto &cd : d.controls)
        controls_.push_back(std::make_unique<Control>(*this, cd));
    // A second pass, because a container may stand later in the table than the controls inside it.
    // A container name that matches no control makes control throw, and the form is not built.
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const auto &cd = d.controls[i];
        if (!cd.containerName.empty())
            controls_[i]->setContainer(&control(cd.containerName, cd.containerIndex));
    }
    // Controls without a tab index follow the order of the table.
    int next = 0;
    // Numbering goes on after the highest index given: with 0, 3 and two controls without one,
    // those two get 4 and 5.
    for (auto &c : controls_)
        next = std::max(next, c->TabIndex() + 1);
    for (auto &c : controls_)
        if (c->TabIndex() < 0)
            c->setTabIndex(next++);
    buildMenus(d.menus, nullptr, menus_);
}

Form::~Form() = default;

void Form::buildMenus(const std::vector<MenuDesign> &designs, MenuItem *parent,
                      std::vector<std::unique_ptr<MenuItem>> &into)
{
    for (const auto &md : designs) {
        // Children keep a plain pointer to their parent. It stays good while the vector grows,
        // since the items are held by unique_ptr and do not move.
        into.push_back(std::make_unique<MenuItem>(*this, md, parent));
        MenuItem &item = *into.back();
        buildMenus(md.children, &item, item.children_);
    }
}

void Form::Move(int left, int top)
{
    left_ = left;
    top_ = top;
}

void Form::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

Control *Form::findControl(std::string_view name, int index)
{
    for (auto &c : controls_)
        if (c->index() == index && sameName(c->name(), name))
            return c.get();
    return nullptr;
}

Control &Form::control(std::string_view name, int index)
{
    if (Control *c = findControl(name, index))
        return *c;
    // Tells two errors apart: the name exists but not with this index, or no control has the name
    // at all.
    bool arrayExists = std::any_of(controls_.begin(), controls_.end(),
                                   [&](const auto &c) { return sameName(c->name(), name); });
    std::string shown =
        index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
    if (arrayExists)
        throw RuntimeError(RuntimeError::ControlArrayElementMissing,
                           "Steuerelementfeld-Element " + shown + " existiert nicht");
    throw RuntimeError(RuntimeError::ControlMissing,
                       "Steuerelement " + shown + " fehlt auf " + name_);
}

std::vector<Control *> Form::tabOrder() const
{
    std::vector<Control *> order;
    // Disabled or hidden controls are not filtered out here, so callers test canTakeFocus when
    // they choose one.
    for (const auto &c : controls_)
        if (c->takesFocus() && c->TabStop())
            order.push_back(c.get());
    // The stable sort keeps controls with equal TabIndex in the order of the design.
    std::stable_sort(order.begin(), order.end(), [](const Control *a, const Control *b) {
        return a->TabIndex() < b->TabIndex();
    });
    return order;
}

namespace {

MenuItem *findIn(const std::vector<std::unique_ptr<MenuItem>> &items, std::string_view name,
                 int index)
{
    for (const auto &m : items) {
        // An item is tested before its children and each branch is searched to the bottom before
        // the next, so the first match in menu order wins.
        if (m->index() == index && sameName(m->name(), name))
            return m.get();
        if (MenuItem *found = findIn(m->children(), name, index))
            return found;
    }
    return nullptr;
}

} // namespace

MenuItem *Form::findMenu(std::string_view name, int index)
{
    return findIn(menus_, name, index);
}

MenuItem &Form::menu(std::string_view name, int index)
{
    if (MenuItem *m = findMenu(name, index))
        return *m;
    throw RuntimeError(RuntimeError::ControlMissing,
                       "Menü " + std::string(name) + " fehlt auf " + name_);
}

void Form::setMousePointer(int value)
{
    mousePointer_ = value;
    // Refreshed at once, so a pointer set inside a long handler shows before that handler returns.
    desktop_.refreshView();
}

void Form::Show()
{
    desktop_.show(*this);
}

void Form::ShowModal()
{
    desktop_.showModal(*this);
}

void Form::Hide()
{
    desktop_.hide(*this);
}

void Form::Unload()
{
    // Inside a handler the object lives on until the outermost one has returned. Outside any
    // handler it can be destroyed within this call, so the caller must not use the form
    // afterwards.
    desktop_.unload(*this);
}

void Form::ZOrder()
{
    // Has no effect on a hidden form or on one that is not a child window.
    desktop_.bringToFront(*this);
}

} // namespace platform
