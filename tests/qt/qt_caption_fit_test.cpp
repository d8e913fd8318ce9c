// Every caption of every form fits its control on screen, with the font the view gives it: no line
// is cut off at the bottom or the right and no word is broken.
#include "frame/programm.h"
#include "platform/form.h"
#include "platform/qt/appearance.h"
#include "platform/qt/drawn_widget.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/rich_text_painter.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using platform::Control;
using platform::ControlKind;

struct Program
{
    Program()
    {
        desktop.setView(&view);
        ruvo::FormulareAnmelden(p);
    }

    platform::qt::QtServices services{QDir::tempPath().toStdString()};
    platform::Desktop desktop{services.services()};
    platform::qt::QtView view{desktop};
    ruvo::Programm p{desktop};
};

QStringList words(const QString &text)
{
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// What is wrong with the caption in its box; empty when it fits.
std::string misfit(const QFontMetrics &fm, const QString &text, const QRect &box, bool wraps)
{
    for (const QString &word : words(text))
        if (fm.horizontalAdvance(word) > box.width())
            return "\"" + word.toStdString() + "\" is wider than its box (" +
                   std::to_string(fm.horizontalAdvance(word)) + " > " +
                   std::to_string(box.width()) + " px)";
    if (!wraps) {
        if (fm.horizontalAdvance(text) > box.width())
            return "is cut off at the right (" + std::to_string(fm.horizontalAdvance(text)) +
                   " > " + std::to_string(box.width()) + " px)";
        if (fm.height() > box.height())
            return "is cut off at the bottom";
        return {};
    }
    QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
    // The last line needs the room of its own ink below the baseline, not the font's descent.
    needed.setHeight(needed.height() - fm.descent() +
                     std::max(0, fm.tightBoundingRect(text).bottom() + 1));
    if (needed.height() > box.height())
        return "needs " + std::to_string(needed.height()) + " px of height, has " +
               std::to_string(box.height());
    return {};
}

std::string misfitOf(const Control &c, QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The text starts at the top of the contents: accents above the ascent need room there.
        const QFontMetrics fm(label->font());
        if (!label->text().isEmpty() &&
            label->contentsRect().top() + fm.ascent() + fm.tightBoundingRect(label->text()).top() <
                0)
            return "is cut off at the top";
        return misfit(fm, label->text(), label->contentsRect(), true);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        QRect box = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return misfit(QFontMetrics(radio->font()), radio->text(), box, false);
    }
    if (auto *push = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        QRect box = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        return misfit(QFontMetrics(push->font()), push->text(), box, false);
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        QRect box = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, combo);
        if (QLineEdit *edit = combo->lineEdit()) {
            // The line edit keeps 2 pixels besides its text margins on either side.
            box = edit->geometry();
            box.adjust(2 + edit->textMargins().left(), 0, -2 - edit->textMargins().right(), 0);
        } else {
            box.adjust(1, 0, -1, 0);
        }
        for (int i = 0; i < combo->count(); ++i) {
            std::string wrong = misfit(QFontMetrics(combo->font()), combo->itemText(i), box, false);
            if (!wrong.empty())
                return "entry \"" + combo->itemText(i).toStdString() + "\" " + wrong;
        }
        return {};
    }
    if (auto *drawn = dynamic_cast<platform::qt::DrawnWidget *>(widget)) {
        const platform::qt::Drawing &d = drawn->drawing();
        if (c.kind() == ControlKind::RichLabel) {
            QRect box = drawn->rect().adjusted(1, 1, -1, -1);
            QSizeF extent = platform::qt::richTextExtent(drawn, box, d);
            if (extent.width() > box.width() + 0.5 || extent.height() > box.height() + 0.5)
                return "rich text needs " + std::to_string(extent.width()) + " x " +
                       std::to_string(extent.height()) + " px, has " + std::to_string(box.width()) +
                       " x " + std::to_string(box.height());
        }
        if (c.kind() == ControlKind::Frame && !c.Caption().empty()) {
            // The caption is centred in its gap of the frame's line, 2 px in from either end; the
            // frame's top clips what it inks above.
            const QFontMetrics fm(platform::qt::designFont(d.fontName, d.fontSize, d.fontBold),
                                  drawn);
            const QString caption = QString::fromStdString(c.Caption());
            const QRect gap = drawn->captionBox();
            const int baseline = gap.top() + (gap.height() - fm.height()) / 2 + fm.ascent();
            if (baseline + fm.tightBoundingRect(caption).top() < 0)
                return "is cut off at the top";
            QRect box(QPoint(gap.left() + 2, gap.top()), drawn->rect().bottomRight());
            box.setRight(drawn->rect().right() - 2);
            return misfit(fm, caption, box, false);
        }
    }
    return {};
}

// Cut off by design: the swale-trench's label shows only "Drosselabflussspende"; its symbol stands
// in the label "q_Dr :" beside it, which covers the rest of the line.
bool cutByDesign(const std::string &form, const Control &c)
{
    return form == "RigMul" && c.name() == "RTB18";
}

class CaptionFit : public testing::TestWithParam<const char *>
{
};

TEST_P(CaptionFit, EveryCaptionFitsItsControl)
{
    Program program;
    platform::Form &form = program.p.formular(GetParam());
    program.view.refresh();
    int checked = 0;
    for (const auto &control : form.controls()) {
        QWidget *widget = program.view.widgetOf(*control);
        if (!widget || !control->Visible() || cutByDesign(GetParam(), *control))
            continue;
        ++checked;
        std::string wrong = misfitOf(*control, widget);
        EXPECT_TRUE(wrong.empty()) << GetParam() << "." << control->displayName() << " \""
                                   << control->Caption() << "\": " << wrong;
    }
    EXPECT_GT(checked, 0);
}

// The room a one-line text box gives its text: inside the frame and the text margins, less the 2
// pixels the line edit keeps on either side.
QRect textRoom(QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    QRect box = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins m = edit.textMargins();
    return box.adjusted(2 + m.left(), 0, -2 - m.right(), 0);
}

// Display fields that the program fills, with the widest value they get (grid numbers come with
// the blank of their sign).
TEST(ValueFit, NarrowDisplayFieldsHoldTheirValues)
{
    struct Fall
    {
        const char *form;
        int feld;
        const char *text;
    };
    const Fall faelle[] = {{"Starkreg", 15, " 88"}, {"Starkreg", 16, " 88"}};
    Program program;
    for (const Fall &f : faelle) {
        platform::Form &form = program.p.formular(f.form);
        form.Fld(f.feld).setText(f.text);
        program.view.refresh();
        auto *edit = qobject_cast<QLineEdit *>(program.view.widgetOf(form.Fld(f.feld)));
        ASSERT_NE(edit, nullptr) << f.form << " " << f.feld;
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        EXPECT_LE(needed, textRoom(*edit).width())
            << f.form << ".Fld(" << f.feld << ") \"" << f.text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CaptionFit,
                         testing::Values("Startblatt", "Versickerung", "Fläche", "Mulde", "Rigole",
                                         "RigMul", "Schacht", "Becken", "Flächenblatt", "SOSF1",
                                         "SOSH1", "Starkreg", "Regenmenue", "NurEins",
                                         "Hilfe_Anwendung", "Hilfe_Abflusswirksam",
                                         "Hilfe_Durchlaessig", "Hilfe_Zuschlag",
                                         "Hilfe_Ueberschreitung", "Hilfe_Starkregen",
                                         "Hilfe_Merkblatt", "Velmarkreg", "Hilfe1", "Hilfe3",
                                         "Hilfe5", "Hilfe_Ansprech"),
                         [](const auto &info) {
                             std::string name;
                             for (char c : std::string(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name.empty() ? std::string("Form") : name;
                         });

} // namespace
