// Over the help windows' links the pointer is the program's own 32 x 32 hand, not the theme's.
#include "frame/programm.h"
#include "platform/form.h"
#include "qt_test_program.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct Verweis
{
    const char *fenster;
    int index;
};

void PrintTo(const Verweis &v, std::ostream *out)
{
    *out << v.fenster;
}

class LinkPointer : public testing::TestWithParam<Verweis>
{
};

// The columns from the first to the last pixel that is not clear, or -1 for an empty row.
int inkWidth(const QImage &image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    return first < 0 ? -1 : last - first + 1;
}

TEST_P(LinkPointer, IsAHandWithTheIndexFingerRaisedInBlackAndWhite)
{
    qttest::QtProgram program;
    ruvo::Programm p{program.desktop};
    ruvo::FormulareAnmelden(p);
    platform::Form &form = p.formular(GetParam().fenster);
    program.view.refresh();

    QWidget *knopf = program.view.widgetOf(form.control("Steuer", 0));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->cursor().shape(), Qt::ArrowCursor);

    QWidget *link = program.view.widgetOf(form.control("Merkblattlink", GetParam().index));
    ASSERT_NE(link, nullptr);
    const QCursor cursor = link->cursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QImage hand = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(hand.size(), QSize(32, 32));

    // Opaque black and white only, and the white always closed in by the black outline.
    int black = 0, white = 0;
    auto clear = [&hand](int x, int y) {
        return x < 0 || y < 0 || x >= 32 || y >= 32 || qAlpha(hand.pixel(x, y)) == 0;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = hand.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
            if (qRgb(qRed(c), qGreen(c), qBlue(c)) == qRgb(0, 0, 0)) {
                ++black;
                continue;
            }
            ASSERT_EQ(qRgb(qRed(c), qGreen(c), qBlue(c)), qRgb(255, 255, 255)) << x << "," << y;
            ++white;
            EXPECT_FALSE(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
                << "white at " << x << "," << y << " touches the clear background";
        }
    EXPECT_GT(white, black);

    // One finger stands above the hand: its rows are far narrower than the hand, and the pointer
    // points with its tip.
    int top = 0;
    while (top < 32 && inkWidth(hand, top) < 0)
        ++top;
    ASSERT_LT(top, 32);
    int widest = 0;
    for (int y = 0; y < 32; ++y)
        widest = std::max(widest, inkWidth(hand, y));
    EXPECT_GE(widest, 16);
    for (int y = top; y < top + 8; ++y)
        EXPECT_LE(inkWidth(hand, y), widest / 3) << "row " << y;
    const QPoint hot = cursor.hotSpot();
    EXPECT_EQ(hot.y(), top);
    EXPECT_NE(qAlpha(hand.pixel(hot)), 0);
}

INSTANTIATE_TEST_SUITE_P(Hilfefenster, LinkPointer,
                         testing::Values(Verweis{"Hilfe_Ansprech", 2},
                                         Verweis{"Hilfe_Merkblatt", 1}),
                         [](const auto &info) {
                             std::string name = info.param.fenster;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

} // namespace
