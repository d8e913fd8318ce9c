/*
 * Shows one combo box of the model in a QComboBox and hands the user's input back. syncContent()
 * copies list, index, text, caret and colours into the widget with its signals blocked, and
 * compares them with the last values to skip needless work. Typed keys and chosen entries reach
 * the model through forward(), the field's caret through pushSelection(). A list-only box has no
 * line edit, so edit_ stays null and the caret code does nothing.
 */
#include "platform/qt/combo_view.h"

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/qt/appearance.h"
#include "platform/qt/caret.h"
#include "platform/qt/combo_style.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform::qt {

ComboView::ComboView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , combo_(new QComboBox(parent))
{
    bool editable = control.Style() != 2;
    combo_->setEditable(editable);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(12);
    combo_->setStyle(comboStyle());
    setWidget(combo_);
    if (editable) {
        edit_ = combo_->lineEdit();
        edit_->setCompleter(nullptr);
        // The text 1 pixel from the frame, as in an edit control of the old window system.
        edit_->setTextMargins(-1, 0, -1, 0);
        edit_->setDragEnabled(false);
        edit_->setContextMenuPolicy(Qt::NoContextMenu);
        edit_->setAcceptDrops(false);
        // A press on the text lands on the line edit, not on the box, so it needs the filter as
        // well.
        watch(edit_);
        connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { mirrorCaret(); });
        connect(edit_, &QLineEdit::selectionChanged, this, [this] { mirrorCaret(); });
    }
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (syncing())
            return;
        forward([index](Desktop &desktop, Control &c) { desktop.userChoose(c, index); });
    });
}

void ComboView::syncContent()
{
    const Control &c = control();
    QSignalBlocker blocker(combo_);
    QSignalBlocker editBlocker(edit_);
    if (first_ || c.List() != items_) {
        items_ = c.List();
        combo_->clear();
        for (const auto &item : items_)
            combo_->addItem(QString::fromStdString(item));
    }
    // Follows the refill, which moves the widget's own index: with ListIndex -1, the first entry
    // added to an empty box makes it 0, and this sets it back to -1.
    if (combo_->currentIndex() != c.ListIndex())
        combo_->setCurrentIndex(c.ListIndex());
    // Follows the index, because setting that in an editable box also writes the entry into the
    // field; the comparison with edit_->text() catches this.
    if (edit_) {
        QString shown = QString::fromStdString(c.Text());
        if (first_ || c.Text() != text_ || edit_->text() != shown)
            edit_->setText(shown);
        text_ = c.Text();
        placeCaret(*edit_, text_, shownCaret(c));
    }
    if (first_ || c.BackColor() != back_ || c.ForeColor() != fore_) {
        back_ = c.BackColor();
        fore_ = c.ForeColor();
        QPalette palette = combo_->palette();
        palette.setColor(QPalette::Base, toQColor(back_));
        palette.setColor(QPalette::Active, QPalette::Text, toQColor(fore_));
        palette.setColor(QPalette::Inactive, QPalette::Text, toQColor(fore_));
        combo_->setPalette(palette);
    }
    first_ = false;
}

bool ComboView::keyPress(QKeyEvent *event)
{
    // A list-only box handles its own keys: moving through the list is choosing.
    return edit_ ? editingKey(event) : ControlView::keyPress(event);
}

bool ComboView::mousePress(QMouseEvent *)
{
    // A combo box raises Click only when an entry is chosen; the press just takes the focus.
    forward([](Desktop &desktop, Control &c) { desktop.userFocus(c); });
    return false;
}

bool ComboView::inputMethodCommit(const QString &text)
{
    if (!edit_)
        return false;
    type(text, false);
    return true;
}

void ComboView::pushSelection()
{
    if (!edit_ || !live())
        return;
    Caret caret = caretOf(*edit_, text_);
    control().setSelStart(caret.start);
    control().setSelLength(caret.length);
}

QString ComboView::selectedText() const
{
    return edit_ ? edit_->selectedText() : QString();
}

// Asks live() before it reads the control. Once the model's text differs from text_, the field
// still shows the old text and its positions would not fit the new one.
void ComboView::mirrorCaret()
{
    if (syncing() || !edit_->hasFocus() || !live() || control().Text() != text_)
        return;
    pushSelection();
}

} // namespace platform::qt
