// The top-level dialogs of the program ask the window manager for a fixed border without minimise,
// maximise or close box, and the frames that are designed bold show their caption bold.
#include "frame/programm.h"
#include "platform/form.h"
#include "platform/qt/drawn_widget.h"
#include "qt_test_program.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Program
{
    Program() { ruvo::FormulareAnmelden(p); }

    qttest::QtProgram program;
    ruvo::Programm p{program.desktop};
};

class DialogBorder : public testing::TestWithParam<const char *>
{
};

TEST_P(DialogBorder, FixedSizeWithoutMinimiseMaximiseOrCloseBox)
{
    Program run;
    platform::Form &form = run.p.formular(GetParam());
    run.program.view.refresh();
    QWidget *window = run.program.view.windowOf(form);
    ASSERT_NE(window, nullptr);

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "else Qt adds the default buttons";
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

    // Equal least and greatest sizes are what tells a window manager the border is fixed; without
    // a frame yet, the size is the designed outer size.
    const QSize designed = run.program.view.twips().rect(0, 0, form.Width(), form.Height()).size();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->minimumSize(), designed);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogBorder,
                         testing::Values("SOSF1", "SOSH1", "Hilfe_Anwendung", "Hilfe1", "Hilfe5",
                                         "Velmarkreg"),
                         [](const auto &info) { return std::string(info.param); });

// Pixels of the caption box darker than mid grey.
int ink(QWidget &widget, const QRect &box)
{
    const QImage image = widget.grab().toImage().copy(box);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

class BoldFrame : public testing::TestWithParam<const char *>
{
};

TEST_P(BoldFrame, ItsCaptionIsDrawnBolderThanTheSameCaptionPlain)
{
    Program run;
    platform::Form &form = run.p.formular(GetParam());
    run.program.view.refresh();
    int frames = 0;
    for (const auto &control : form.controls()) {
        if (control->kind() != platform::ControlKind::Frame || !control->FontBold())
            continue;
        ++frames;
        auto *shown =
            dynamic_cast<platform::qt::DrawnWidget *>(run.program.view.widgetOf(*control));
        ASSERT_NE(shown, nullptr) << control->displayName();
        ASSERT_TRUE(shown->drawing().fontBold) << control->displayName();

        platform::qt::Drawing plain = shown->drawing();
        plain.fontBold = false;
        platform::qt::DrawnWidget plainWidget(nullptr);
        plainWidget.resize(shown->size());
        plainWidget.setDrawing(plain);

        const int bold = ink(*shown, shown->captionBox());
        const int regular = ink(plainWidget, plainWidget.captionBox());
        EXPECT_GT(bold, regular + regular / 5) << control->displayName() << ": " << bold
                                               << " dark pixels bold, " << regular << " plain";
    }
    EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, BoldFrame, testing::Values("Regenmenue", "NurEins", "Versickerung"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
