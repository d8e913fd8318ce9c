#pragma once

#include "platform/control.h"
#include "platform/design.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Desktop;
class Form;

class MenuItem
{
public:
    MenuItem(Form &form, const MenuDesign &design, MenuItem *parent);

    Form &form() const { return form_; }
    const std::string &name() const { return name_; }
    int index() const { return index_; }
    MenuItem *parent() const { return parent_; }
    std::string displayName() const;
    const std::string &Caption() const { return caption_; }
    void setCaption(const std::string &value) { caption_ = value; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    const std::vector<std::unique_ptr<MenuItem>> &children() const { return children_; }

private:
    friend class Form;
    Form &form_;
    std::string name_;
    int index_;
    MenuItem *parent_;
    std::string caption_;
    bool enabled_, visible_;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// A window: its design, its controls and menus, and the handlers of their events. A program's
// form derives from it and overrides the handlers it needs; one handler serves a whole control
// array and is told the control.
class Form
{
public:
    Form(Desktop &desktop, const FormDesign &design);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    Desktop &desktop() const { return desktop_; }
    const std::string &name() const { return name_; }
    uint64_t id() const { return id_; }
    bool isMdiChild() const { return mdiChild_; }
    bool isMdiMain() const { return mdiMain_; }
    bool hasControlBox() const { return controlBox_; }
    int StartUpPosition() const { return startUpPosition_; }
    const IconDesign &Icon() const { return icon_; }

    const std::string &Caption() const { return caption_; }
    void setCaption(const std::string &value) { caption_ = value; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    void setLeft(int value) { left_ = value; }
    void setTop(int value) { top_ = value; }
    uint32_t BackColor() const { return backColor_; }
    bool Visible() const { return visible_; }
    int MousePointer() const { return mousePointer_; }
    // 0 default, 11 hourglass; shown at once, also while the handler that set it still runs
    void setMousePointer(int value);

    // Controls by name (case-insensitive) and index; a missing one raises the run-time error.
    Control &control(std::string_view name, int index = -1);
    Control *findControl(std::string_view name, int index = -1);
    bool hasControl(std::string_view name, int index = -1) { return findControl(name, index); }
    Control &Fld(int index) { return control("Fld", index); }
    Control &Knopf(int index) { return control("Knopf", index); }
    Control &Txt(int index) { return control("Txt", index); }
    Control &combo(std::string_view name) { return control(name); }
    const std::vector<std::unique_ptr<Control>> &controls() const { return controls_; }
    // The controls that take the focus, in tab order.
    std::vector<Control *> tabOrder() const;

    MenuItem &menu(std::string_view name, int index = -1);
    MenuItem *findMenu(std::string_view name, int index = -1);
    const std::vector<std::unique_ptr<MenuItem>> &menus() const { return menus_; }

    // Window commands, as the program calls them.
    void Show();      // a child window: shown and brought to the front; else shown modal
    void ShowModal(); // returns only when the form has been closed
    void Hide();
    void Unload();
    void ZOrder(); // to the front

    // Events. Handlers may raise the run-time error; the window system reports it.
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual bool onQueryUnload() { return false; } // true cancels the closing
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onClick(Control &) {}
    virtual void onDblClick(Control &) {}
    virtual void onChange(Control &) {}
    virtual void onKeyPress(Control &, int & /*key*/) {}
    // A key typed into a full text box, or a paste that does not fit its MaxLength. The key is
    // dropped either way; true refuses the paste whole, false lets it be cut as edit boxes do.
    virtual bool onTooLong(Control &) { return false; }
    virtual void onGotFocus(Control &) {}
    virtual void onLostFocus(Control &) {}
    virtual void onMenu(MenuItem &) {}

private:
    friend class Desktop;
    void buildMenus(const std::vector<MenuDesign> &designs, MenuItem *parent,
                    std::vector<std::unique_ptr<MenuItem>> &into);

    Desktop &desktop_;
    std::string name_;
    uint64_t id_;
    bool mdiChild_, mdiMain_, controlBox_;
    int startUpPosition_;
    IconDesign icon_;
    std::string caption_;
    int left_, top_, width_, height_;
    uint32_t backColor_;
    bool visible_ = false;
    int mousePointer_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
};

bool sameName(std::string_view a, std::string_view b);

} // namespace platform
