// The area pickers are dialogs whose outer size the form gives: what the window manager's title bar
// and borders leave of it must still hold every control, the last row included.
#include "frame/programm.h"
#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "qt_test_program.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

// A fixed dialog's frame as the designer's window system drew it at 96 dpi: an 18-pixel caption
// and 3 pixels of border on every side. Window managers here take about as much (openbox: 21 in
// height, 2 in width).
constexpr int TitelPixel = 18, RandPixel = 3;

class PickerSize : public testing::TestWithParam<const char *>
{
};

TEST_P(PickerSize, EveryControlLiesInsideTheClientArea)
{
    qttest::QtProgram program;
    ruvo::Programm p{program.desktop};
    ruvo::FormulareAnmelden(p);
    platform::Form &form = p.formular(GetParam());
    program.view.refresh();
    platform::qt::FormWidget *inside = program.view.formWidget(form);
    ASSERT_NE(inside, nullptr);

    const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
    const int rand = static_cast<int>(RandPixel * scale);
    const int titel = static_cast<int>(TitelPixel * scale);
    const QRect outer = program.view.twips().rect(0, 0, form.Width(), form.Height());
    const QRect client(0, 0, outer.width() - 2 * rand, outer.height() - titel - 2 * rand);

    int checked = 0;
    for (const auto &control : form.controls()) {
        QWidget *widget = program.view.widgetOf(*control);
        if (!widget || !control->Visible())
            continue;
        ++checked;
        const QRect place(widget->mapTo(inside, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(place))
            << GetParam() << "." << control->displayName() << " reaches to (" << place.right()
            << ", " << place.bottom() << ") px; the client area ends at (" << client.right() << ", "
            << client.bottom() << ")";
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerSize, testing::Values("SOSF1", "SOSH1"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
