#include "platform/qt/label_view.h"

#include "platform/control.h"
#include "platform/qt/appearance.h"

#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace platform::qt {

namespace {

// The caption with its lines broken where they break in `designed` in a box of that width: a
// scaled screen shows the designer's bitmap face in another one, whose words are a little wider
// or narrower, and the caption keeps the lines of the design.
QString designedLines(const QString &text, const QFont &designed, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, designed);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList parts;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            parts << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The blank a line breaks at is not shown at its end.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            while (parts[i].endsWith(QLatin1Char(' ')))
                parts[i].chop(1);
        if (parts.isEmpty())
            parts << QString();
        lines << parts;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

LabelView::LabelView(ViewContext &context, Control &control, QWidget *parent)
    : ControlView(context, control)
    , label_(new QLabel(parent))
{
    // A caption that contains markup is shown literally, not interpreted.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(horizontalAlignment(control.Alignment()) | Qt::AlignTop);
    label_->setAutoFillBackground(!control.BackTransparent());
    setWidget(label_);
}

void LabelView::syncContent()
{
    const Control &c = control();
    if (first_ || c.Caption() != caption_ || label_->size() != laidOut_) {
        caption_ = c.Caption();
        laidOut_ = label_->size();
        QString text = displayText(caption_, c.FontName());
        const QFont designed =
            designFont(c.FontName(), c.FontSize(), c.FontBold(), c.FontUnderline(), 1);
        if (designed != label_->font())
            text = designedLines(text, designed, laidOut_.width());
        // The height the wrapped text inks: the last line needs its own descenders only.
        const QFontMetrics fm = label_->fontMetrics();
        const int needed =
            fm.boundingRect(QRect(0, 0, laidOut_.width(), 100000), Qt::TextWordWrap, text)
                .height() -
            fm.descent() + std::max(0, fm.tightBoundingRect(text).bottom() + 1);
        const int spare = text.isEmpty() ? 0 : laidOut_.height() - needed;
        label_->setContentsMargins(0, accentRoom(label_->font(), spare), 0, 0);
        label_->setText(text);
    }
    if (first_ || c.BorderStyle() != border_) {
        border_ = c.BorderStyle();
        label_->setFrameStyle(border_ != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label_->setLineWidth(1);
    }
    if (first_ || c.BackColor() != back_ || c.ForeColor() != fore_) {
        back_ = c.BackColor();
        fore_ = c.ForeColor();
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, toQColor(back_));
        // A disabled label keeps the system's grey text.
        palette.setColor(QPalette::Active, QPalette::WindowText, toQColor(fore_));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(fore_));
        label_->setPalette(palette);
    }
    first_ = false;
}

} // namespace platform::qt
