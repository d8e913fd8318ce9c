#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
    TextBox,
    Label,
    RichLabel,
    ComboBox,
    OptionButton,
    CommandButton,
    Frame,
    Line,
    Shape,
    Picture,
    CommonDialog,
};

// One element of a picture drawn by the program itself (emblems, title pictures).
struct DrawOp
{
    enum class Kind { Rect, Ellipse, Line, Text } kind = Kind::Rect;
    int x = 0, y = 0, w = 0,
        h = 0;          // twips inside the picture; a line runs from (x, y) to (x + w, y + h)
    uint32_t color = 0; // 0x00BBGGRR
    bool filled = false;
    std::string text;
    float fontSize = 8.25f;
    bool bold = false;
};

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kButtonFace = 0x00C0C0C0;

// Mouse pointers: the usual arrow, the hourglass, and the one picture the program brings, a hand
// with its index finger raised.
constexpr int kPointerDefault = 0;
constexpr int kPointerHourglass = 11;
constexpr int kPointerHand = 99;

// A control as the form designer placed it: kind, name and index, place in twips (inside its
// container when it has one), captions and fonts. Built with chained setters so that a form's
// table reads like the designer's property list.
struct ControlDesign
{
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = -1; // -1: not part of a control array
    int left = 0, top = 0, width = 0, height = 0;
    std::string containerName; // a frame of the same form, or empty for the form itself
    int containerIndex = -1;
    std::string text; // Text of text boxes and combo boxes, Caption of the rest
    std::string fontName = "MS Sans Serif";
    float fontSize = 8.25f;
    bool fontBold = false;
    bool fontUnderline = false;
    int mousePointer = kPointerDefault;
    int maxLength = 0;
    std::string toolTip;
    int tabIndex = -1; // -1: in the order of the table
    bool tabStop = true;
    bool enabled = true;
    bool visible = true;
    int borderStyle = -1; // -1: the kind's usual border (text boxes framed, labels not)
    uint32_t backColor = kWhite;
    uint32_t foreColor = kBlack;
    bool backTransparent = false;
    int alignment = 0; // 0 left, 1 right, 2 centre
    int style = 0;     // combo box: 0 editable, 2 list only; shape: 0 rectangle
    bool multiLine = false;
    std::vector<std::string> list;
    std::vector<DrawOp> picture;

    ControlDesign &in(std::string frame, int frameIndex = -1)
    {
        containerName = std::move(frame);
        containerIndex = frameIndex;
        return *this;
    }
    ControlDesign &caption(std::string value)
    {
        text = std::move(value);
        return *this;
    }
    ControlDesign &font(std::string name, float size, bool bold = false)
    {
        fontName = std::move(name);
        fontSize = size;
        fontBold = bold;
        return *this;
    }
    ControlDesign &bold(bool value = true)
    {
        fontBold = value;
        return *this;
    }
    ControlDesign &underline(bool value = true)
    {
        fontUnderline = value;
        return *this;
    }
    ControlDesign &pointer(int value)
    {
        mousePointer = value;
        return *this;
    }
    ControlDesign &maxLen(int value)
    {
        maxLength = value;
        return *this;
    }
    ControlDesign &tip(std::string value)
    {
        toolTip = std::move(value);
        return *this;
    }
    ControlDesign &tab(int value)
    {
        tabIndex = value;
        return *this;
    }
    ControlDesign &noTabStop()
    {
        tabStop = false;
        return *this;
    }
    ControlDesign &disabled()
    {
        enabled = false;
        return *this;
    }
    ControlDesign &hidden()
    {
        visible = false;
        return *this;
    }
    ControlDesign &border(int value)
    {
        borderStyle = value;
        return *this;
    }
    ControlDesign &back(uint32_t color)
    {
        backColor = color;
        backTransparent = false;
        return *this;
    }
    ControlDesign &transparent()
    {
        backTransparent = true;
        return *this;
    }
    ControlDesign &fore(uint32_t color)
    {
        foreColor = color;
        return *this;
    }
    ControlDesign &right()
    {
        alignment = 1;
        return *this;
    }
    ControlDesign &centre()
    {
        alignment = 2;
        return *this;
    }
    ControlDesign &listOnly()
    {
        style = 2;
        return *this;
    }
    ControlDesign &multi()
    {
        multiLine = true;
        return *this;
    }
    ControlDesign &items(std::vector<std::string> values)
    {
        list = std::move(values);
        return *this;
    }
    ControlDesign &draw(std::vector<DrawOp> ops)
    {
        picture = std::move(ops);
        return *this;
    }
};

ControlDesign TextBox(std::string name, int index, int left, int top, int width, int height);
ControlDesign Label(std::string name, int index, int left, int top, int width, int height,
                    std::string caption);
ControlDesign RichLabel(std::string name, int left, int top, int width, int height,
                        std::string text);
ControlDesign ComboBox(std::string name, int left, int top, int width, int height);
ControlDesign OptionButton(std::string name, int index, int left, int top, int width, int height,
                           std::string caption);
ControlDesign CommandButton(std::string name, int index, int left, int top, int width, int height,
                            std::string caption);
ControlDesign Frame(std::string name, int index, int left, int top, int width, int height,
                    std::string caption);
ControlDesign Line(std::string name, int index, int x1, int y1, int x2, int y2);
ControlDesign Shape(std::string name, int index, int left, int top, int width, int height);
ControlDesign Picture(std::string name, int left, int top, int width, int height);
ControlDesign CommonDialog(std::string name);

struct MenuDesign
{
    std::string name;
    int index = -1;
    std::string caption;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuDesign> children;

    MenuDesign &disabled()
    {
        enabled = false;
        return *this;
    }
};

MenuDesign Menu(std::string name, std::string caption, std::vector<MenuDesign> children = {});
MenuDesign Menu(std::string name, int index, std::string caption,
                std::vector<MenuDesign> children = {});

// A window's icon: the square of `side` twips at (left, top) of a picture the program draws.
struct IconDesign
{
    int left = 0, top = 0, side = 0;
    std::vector<DrawOp> picture;
};

struct FormDesign
{
    std::string name;
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0; // outer size in twips
    uint32_t backColor = kWhite;
    bool mdiChild = true;    // a child window of the main window; else a top-level window
    bool mdiMain = false;    // the main window itself
    bool controlBox = false; // whether the user may close it through its frame
    // 0: it stands where its place says; 1: a modal window opens centred over the main window.
    int startUpPosition = 0;
    IconDesign icon; // none while its side is 0
    std::vector<ControlDesign> controls;
    std::vector<MenuDesign> menus;
};

} // namespace platform
