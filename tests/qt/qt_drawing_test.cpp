/*
 * Checks the small conversions between the program's model and Qt, then one drawn result. The
 * first tests feed tables of input straight into functions of platform::qt and need no window. The
 * last one builds a running program: richDesign() describes a form with one label, RichForm puts
 * it on the desktop, and the model gets a character offset. After a refresh the label's widget is
 * grabbed as an image, in which firstInkedRow() finds the tops of the two letters to compare.
 */
#include "qt_test_program.h"

#include "platform/form.h"
#include "platform/qt/appearance.h"
#include "platform/qt/editing_keys.h"
#include "platform/qt/text_positions.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(QtAppearanceTest, SymbolFontCharactersShowTheirSigns)
{
    const std::pair<char16_t, char16_t> cases[] = {
        {u'S', u'Σ'},      {u'Y', u'Ψ'},      {u'y', u'ψ'},
        {u'\u00B3', u'≥'}, {u'\u00A3', u'≤'}, {u'1', u'1'},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(qt::symbolCharacter(QChar(in)), QChar(out)) << int(in);
}

TEST(QtAppearanceTest, ColoursAreBlueGreenRed)
{
    // The lowest byte is red: 0x00958492 splits into blue 0x95, green 0x84 and red 0x92, while
    // QColor takes red first.
    EXPECT_EQ(qt::toQColor(0x00958492), QColor(0x92, 0x84, 0x95));
    EXPECT_EQ(qt::toQColor(0x000000FF), QColor(Qt::red));
}

TEST(QtTextPositionsTest, ModelAndWidgetCountCharactersTheirOwnWay)
{
    // model and widget are the same place counted in two ways. Both directions are checked, so a
    // row must name a place that converts back to itself: before the b of the CR LF text the model
    // has counted 3 characters, a multi-line editor 2.
    struct Case
    {
        const char *text;
        bool multiLine;
        int model;
        int widget;
    };
    const Case cases[] = {
        {"abc", false, 2, 2},
        {"äöü", false, 2, 2},               // UTF-8 bytes do not count
        {"\xF0\x9F\x98\x80x", false, 1, 2}, // a character outside the BMP is two UTF-16 units
        {"a\r\nb", true, 3, 2},             // CR LF is one line break in the editor
        {"a\r\nb", false, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qt::toWidgetPosition(c.text, c.model, c.multiLine), c.widget);
        EXPECT_EQ(qt::toModelPosition(c.text, c.widget, c.multiLine), c.model);
    }
}

TEST(QtEditingKeysTest, KeysMeanWhatTheModelExpects)
{
    using K = qt::EditingKey;
    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        const char *text;
        K::Kind kind;
    };
    // PassOn stands for keys that leave the text alone, such as moving the caret, selecting all or
    // copying. Swallow covers edits Qt would make by itself, such as undo, which would leave
    // widget and model with different texts.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", K::Character},
        {Qt::Key_Comma, Qt::KeypadModifier, ",", K::Character},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", K::Character}, // AltGr
        {Qt::Key_Backspace, Qt::NoModifier, "\b", K::Backspace},
        {Qt::Key_Return, Qt::NoModifier, "\r", K::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", K::Enter},
        {Qt::Key_Delete, Qt::NoModifier, "", K::Delete},
        {Qt::Key_Tab, Qt::NoModifier, "\t", K::Tab},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", K::BackTab},
        {Qt::Key_V, Qt::ControlModifier, "\x16", K::Paste},
        {Qt::Key_Insert, Qt::ShiftModifier, "", K::Paste},
        {Qt::Key_X, Qt::ControlModifier, "\x18", K::Cut},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", K::Swallow},
        {Qt::Key_Backspace, Qt::ControlModifier, "", K::Swallow},
        {Qt::Key_Left, Qt::NoModifier, "", K::PassOn},
        {Qt::Key_End, Qt::ShiftModifier, "", K::PassOn},
        {Qt::Key_A, Qt::ControlModifier, "\x01", K::PassOn},
        {Qt::Key_C, Qt::ControlModifier, "\x03", K::PassOn},
    };
    for (const auto &c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(qt::classifyEditingKey(event).kind, c.kind) << "key " << std::hex << c.key;
    }
}

FormDesign richDesign()
{
    FormDesign d;
    d.name = "Psi";
    d.caption = "Psi";
    d.width = 3000;
    d.height = 2000;
    d.controls = {RichLabel("RTB1", 120, 120, 1500, 600, "HH").font("Arial", 12)};
    return d;
}

class RichForm : public Form
{
public:
    explicit RichForm(Desktop &desktop)
        : Form(desktop, richDesign())
    {
    }
};

// Top row with ink in the columns [from, to).
int firstInkedRow(const QImage &image, int from, int to)
{
    // Scanning from the top makes the first hit the highest dark pixel. Greys of 128 and above
    // count as background, so faint edges of smoothed letters are ignored. The columns must lie
    // inside the image.
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

TEST(QtDrawingTest, ALoweredCharacterIsDrawnLowerByItsOffset)
{
    qttest::QtProgram program;
    program.load<qttest::MainForm>("Haupt").Show();
    auto &form = program.load<RichForm>("Psi");
    form.Show();
    Control &label = form.control("RTB1");
    // Positions count from 0, so start 1 with length 1 selects the second H and leaves the first
    // on the line for comparison.
    label.setSelStart(1);
    label.setSelLength(1);
    label.setSelCharOffset(-60);
    program.view.refresh();

    QWidget *widget = program.view.widgetOf(label);
    ASSERT_NE(widget, nullptr);
    QImage image = widget->grab().toImage();
    QFontMetrics metrics(qt::designFont("Arial", 12, false), widget);
    int split = metrics.horizontalAdvance("H");
    int first = firstInkedRow(image, 0, split);
    // Without ink here the result is -1, the difference below turns negative and the comparison
    // fails.
    int second = firstInkedRow(image, split, 2 * split + 2);
    ASSERT_GE(first, 0);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // A twip is 1/1440 inch: at 96 dpi the offset is 60 * 96 / 1440 = 4 pixels, with one pixel
    // allowed for rounding.
    EXPECT_NEAR(second - first, 60 * dpi / 1440, 1.0);
}

} // namespace
