#pragma once

#include "platform/design.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Form;

// Character format of one character of a rich-text label.
struct CharFormat
{
    int offset = 0;       // twips; negative lowers the character
    std::string fontName; // empty: the label's own font
    float fontSize = 0;   // points; 0: the label's own size
    bool operator==(const CharFormat &) const = default;
};

// One control of a form. It holds the properties the program reads and writes; writing Text
// raises Change synchronously, setting an option button on raises its Click.
class Control
{
public:
    Control(Form &form, const ControlDesign &design);
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Form &form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string &name() const { return name_; }
    int index() const { return index_; }
    Control *container() const { return container_; }
    void setContainer(Control *frame) { container_ = frame; }
    // "Fld(15)" or "Zusatz": how messages and scripts name the control.
    std::string displayName() const;

    // Text of text boxes and combo boxes; Caption of labels, buttons and frames. The text of a
    // rich-text label is its stored plain text.
    const std::string &Text() const { return text_; }
    void setText(const std::string &text);
    const std::string &Caption() const { return text_; }
    void setCaption(const std::string &caption);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int value) { borderStyle_ = value; }
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t value) { backColor_ = value; }
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t value) { foreColor_ = value; }
    bool BackTransparent() const { return backTransparent_; }
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int value) { maxLength_ = value; }
    const std::string &ToolTipText() const { return toolTip_; }
    void setToolTipText(const std::string &value) { toolTip_ = value; }
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int value) { tabIndex_ = value; }
    bool TabStop() const { return tabStop_; }
    int Alignment() const { return alignment_; }
    int Style() const { return style_; }
    bool MultiLine() const { return multiLine_; }
    const std::string &FontName() const { return fontName_; }
    float FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontUnderline() const { return fontUnderline_; }
    // The mouse pointer over the control: 0 the usual one, 99 the pointing hand of a link.
    int MousePointer() const { return mousePointer_; }
    const std::vector<DrawOp> &picture() const { return picture_; }
    void setPicture(std::vector<DrawOp> ops) { picture_ = std::move(ops); }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width, int height);
    // Place on the form, adding the places of the frames it sits in.
    int absoluteLeft() const;
    int absoluteTop() const;

    // Caret and selection in characters (text boxes, combo boxes, rich-text labels).
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void setSelStart(int value);
    void setSelLength(int value);

    // Rich-text labels: format of the selected characters.
    void setSelCharOffset(int twips);
    void setSelFontName(const std::string &name);
    void setSelFontSize(float points);
    const std::vector<CharFormat> &charFormats() const { return charFormats_; }

    // Option buttons.
    bool Value() const { return value_; }
    void setValue(bool on);

    // Combo boxes.
    const std::vector<std::string> &List() const { return list_; }
    void AddItem(const std::string &item) { list_.push_back(item); }
    void Clear() { list_.clear(); }
    int ListCount() const { return static_cast<int>(list_.size()); }
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);

    // The file and print dialog control.
    std::string InitDir, FileName, Filter, DialogTitle;
    void ShowOpen();
    void ShowSave();
    void ShowPrinter();

    // Focus; a control that is disabled, hidden or on a hidden form cannot take it.
    void SetFocus();
    bool canTakeFocus() const;
    bool takesFocus() const; // whether the kind ever takes the focus

    // Used by the window system when the user edits: no Change is raised here.
    void assignText(const std::string &text) { text_ = text; }

private:
    Form &form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control *container_ = nullptr;
    std::string text_;
    bool enabled_, visible_;
    int borderStyle_;
    uint32_t backColor_, foreColor_;
    bool backTransparent_;
    int maxLength_;
    std::string toolTip_;
    int tabIndex_;
    bool tabStop_;
    int alignment_, style_;
    bool multiLine_;
    std::string fontName_;
    float fontSize_;
    bool fontBold_;
    bool fontUnderline_;
    int mousePointer_;
    std::vector<DrawOp> picture_;
    int left_, top_, width_, height_;
    int selStart_ = 0, selLength_ = 0;
    std::vector<CharFormat> charFormats_;
    bool value_ = false;
    std::vector<std::string> list_;
    int listIndex_ = -1;
};

} // namespace platform
