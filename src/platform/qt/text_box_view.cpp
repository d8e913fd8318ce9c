#include "platform/qt/text_box_view.h"

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/qt/appearance.h"
#include "platform/qt/caret.h"
#include "platform/qt/text_positions.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>

namespace platform::qt {

namespace {

void paint(QWidget &widget, uint32_t back, uint32_t fore)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(back));
    palette.setColor(QPalette::Active, QPalette::Text, toQColor(fore));
    palette.setColor(QPalette::Inactive, QPalette::Text, toQColor(fore));
    // A disabled field shows its text in grey on its own back colour, readable also on grey forms.
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(back));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    widget.setPalette(palette);
}

} // namespace

TextBoxView::TextBoxView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
{
    if (control.MultiLine()) {
        multi_ = new QPlainTextEdit(parent);
        multi_->setUndoRedoEnabled(false);
        multi_->setTabChangesFocus(true);
        multi_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        multi_->viewport()->setAcceptDrops(false);
        setWidget(multi_);
        watch(multi_->viewport());
        connect(multi_, &QPlainTextEdit::cursorPositionChanged, this, [this] { mirrorCaret(); });
        connect(multi_, &QPlainTextEdit::selectionChanged, this, [this] { mirrorCaret(); });
    } else {
        line_ = new QLineEdit(parent);
        // No setMaxLength: the model limits what is typed, and a text the program writes is never
        // cut.
        line_->setDragEnabled(false);
        // No room besides the text inside the frame, as in an edit control of the old window
        // system with a bitmap font: the 15 pixels of the statistics window's grid number hold
        // " 50" whole.
        line_->setTextMargins(-2, 0, -2, 0);
        line_->setAlignment(horizontalAlignment(control.Alignment()) | Qt::AlignVCenter);
        setWidget(line_);
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { mirrorCaret(); });
        connect(line_, &QLineEdit::selectionChanged, this, [this] { mirrorCaret(); });
    }
}

void TextBoxView::syncContent()
{
    const Control &c = control();
    QWidget *editor = line_ ? static_cast<QWidget *>(line_) : multi_;
    QSignalBlocker blocker(editor);
    if (first_ || c.Text() != text_) {
        text_ = c.Text();
        if (line_)
            line_->setText(QString::fromStdString(text_));
        else
            multi_->setPlainText(displayText(text_));
    }
    if (first_ || c.BorderStyle() != border_) {
        border_ = c.BorderStyle();
        if (line_)
            line_->setFrame(border_ != 0);
        else
            multi_->setFrameShape(border_ != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    if (first_ || c.BackColor() != back_ || c.ForeColor() != fore_) {
        back_ = c.BackColor();
        fore_ = c.ForeColor();
        paint(*editor, back_, fore_);
    }
    Caret caret = shownCaret(c);
    if (line_)
        placeCaret(*line_, text_, caret);
    else
        placeCaret(*multi_, text_, caret);
    first_ = false;
}

bool TextBoxView::keyPress(QKeyEvent *event)
{
    return editingKey(event);
}

bool TextBoxView::mousePress(QMouseEvent *event)
{
    // The model places the caret where the user clicked; the field then does the same. With
    // Shift the field extends its selection from where its caret stands.
    const QPoint at = event->position().toPoint();
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    int shown;
    if (line_)
        shown = extend ? line_->cursorPosition() : line_->cursorPositionAt(at);
    else
        shown = extend ? multi_->textCursor().position() : multi_->cursorForPosition(at).position();
    const int caret = toModelPosition(text_, shown, multi_ != nullptr);
    forward([caret](Desktop &desktop, Control &c) { desktop.userClick(c, caret); });
    return false;
}

bool TextBoxView::doubleClick(QMouseEvent *event)
{
    if (ownDoubleClick_)
        return false;
    // As in the platform's edit control: the field selects the word under the pointer first and
    // the program's DblClick comes after it, so that a text the handler writes (a picked entry,
    // today's date) stands with nothing of it selected.
    QWidget *target = line_ ? static_cast<QWidget *>(line_) : multi_->viewport();
    {
        QScopedValueRollback<bool> own(ownDoubleClick_, true);
        QCoreApplication::sendEvent(target, event);
    }
    ControlView::doubleClick(event);
    return true;
}

bool TextBoxView::inputMethodCommit(const QString &text)
{
    type(text, multi_ != nullptr);
    return true;
}

void TextBoxView::pushSelection()
{
    if (!live())
        return;
    Caret caret = line_ ? caretOf(*line_, text_) : caretOf(*multi_, text_);
    control().setSelStart(caret.start);
    control().setSelLength(caret.length);
}

QString TextBoxView::selectedText() const
{
    if (line_)
        return line_->selectedText();
    return multi_->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                       QLatin1Char('\n'));
}

void TextBoxView::mirrorCaret()
{
    // The user moved the caret: the model keeps it, so that the next refresh leaves it there.
    QWidget *editor = line_ ? static_cast<QWidget *>(line_) : multi_;
    if (syncing() || !editor->hasFocus() || !live() || control().Text() != text_)
        return;
    pushSelection();
}

} // namespace platform::qt
