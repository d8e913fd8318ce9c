/*
 * Provides the builder functions from which form tables are written. Each control builder passes
 * its arguments through one shared helper and then applies the few defaults peculiar to its kind.
 * The result is a plain value, which the chained setters of `ControlDesign` can refine before it
 * goes into a form's list. Menus are built directly, with their children nested inside.
 */
#include "platform/design.h"

namespace platform {

namespace {

// Fields not set here keep the defaults of `ControlDesign`, such as a tab index of -1 for table
// order.
ControlDesign make(ControlKind kind, std::string name, int index, int left, int top, int width,
                   int height, std::string text)
{
    ControlDesign d;
    d.kind = kind;
    d.name = std::move(name);
    d.index = index;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.text = std::move(text);
    return d;
}

} // namespace

ControlDesign TextBox(std::string name, int index, int left, int top, int width, int height)
{
    return make(ControlKind::TextBox, std::move(name), index, left, top, width, height, {});
}

ControlDesign Label(std::string name, int index, int left, int top, int width, int height,
                    std::string caption)
{
    auto d = make(ControlKind::Label, std::move(name), index, left, top, width, height,
                  std::move(caption));
    // Only the flag changes and the back colour stays stored. A later back() makes the label
    // opaque again.
    d.transparent();
    return d;
}

ControlDesign RichLabel(std::string name, int left, int top, int width, int height,
                        std::string text)
{
    // Index -1 keeps the label out of any control array, so it is addressed by name alone, as in
    // "RTB1".
    auto d = make(ControlKind::RichLabel, std::move(name), -1, left, top, width, height,
                  std::move(text));
    d.transparent();
    return d;
}

ControlDesign ComboBox(std::string name, int left, int top, int width, int height)
{
    return make(ControlKind::ComboBox, std::move(name), -1, left, top, width, height, {});
}

ControlDesign OptionButton(std::string name, int index, int left, int top, int width, int height,
                           std::string caption)
{
    return make(ControlKind::OptionButton, std::move(name), index, left, top, width, height,
                std::move(caption));
}

ControlDesign CommandButton(std::string name, int index, int left, int top, int width, int height,
                            std::string caption)
{
    auto d = make(ControlKind::CommandButton, std::move(name), index, left, top, width, height,
                  std::move(caption));
    // back() also clears the transparent flag, so the button is filled with this colour.
    d.back(kButtonFace);
    return d;
}

ControlDesign Frame(std::string name, int index, int left, int top, int width, int height,
                    std::string caption)
{
    return make(ControlKind::Frame, std::move(name), index, left, top, width, height,
                std::move(caption));
}

// Stores the end point as an offset from the start. A line from (100, 200) to (400, 150) gets
// width 300 and height -50, so the height or width of a line may be negative.
ControlDesign Line(std::string name, int index, int x1, int y1, int x2, int y2)
{
    return make(ControlKind::Line, std::move(name), index, x1, y1, x2 - x1, y2 - y1, {});
}

ControlDesign Shape(std::string name, int index, int left, int top, int width, int height)
{
    auto d = make(ControlKind::Shape, std::move(name), index, left, top, width, height, {});
    d.transparent();
    return d;
}

ControlDesign Picture(std::string name, int left, int top, int width, int height)
{
    return make(ControlKind::Picture, std::move(name), -1, left, top, width, height, {});
}

ControlDesign CommonDialog(std::string name)
{
    // The dialog control has no area of its own on the form, hence the zero place and size and the
    // hidden state.
    auto d = make(ControlKind::CommonDialog, std::move(name), -1, 0, 0, 0, 0, {});
    d.visible = false;
    return d;
}

MenuDesign Menu(std::string name, std::string caption, std::vector<MenuDesign> children)
{
    // The values follow the member order of `MenuDesign`; a member inserted there shifts them.
    // Here -1 marks an entry without an array index, and both flags start as enabled and visible.
    return MenuDesign{std::move(name), -1, std::move(caption), true, true, std::move(children)};
}

MenuDesign Menu(std::string name, int index, std::string caption, std::vector<MenuDesign> children)
{
    return MenuDesign{std::move(name), index, std::move(caption), true, true, std::move(children)};
}

} // namespace platform
