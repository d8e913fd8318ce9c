// Windows keep to the screen: the main window opens within the screen's free area, comes back to
// its own size after being maximised, and a dialog taller than the screen scrolls its content.
#include "qt_test_program.h"

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;
using qttest::whenShown;

// The screen without the parts the desktop reserves, such as panels or a task bar.
QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Pixels to twips, 1440 to the inch. Multiplying before dividing keeps the precision: at 96 dpi,
// 600 pixels give 864000 / 96 = 9000 twips. A remainder is cut off.
int twipsOf(int pixels)
{
    return pixels * 1440 / static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

// A main window of the given outer size in pixels, at the place the program gives its own.
FormDesign mainDesign(int width, int height)
{
    FormDesign d = qttest::mainDesign();
    d.left = 60;
    d.top = 450;
    d.width = twipsOf(width);
    d.height = twipsOf(height);
    return d;
}

class SizedMain : public Form
{
public:
    SizedMain(Desktop &desktop, FormDesign design)
        : Form(desktop, std::move(design))
    {
    }
};

// A running program with a main window of the given size in pixels, already shown, exposed and
// with its pending events handled when the constructor ends.
struct Shown
{
    qttest::QtProgram program;
    Form *main = nullptr;

    Shown(int width, int height)
    {
        FormDesign design = mainDesign(width, height);
        // The form needs a design as well as the desktop, so the factory holds its own copy of it
        // and does not depend on the local variable, which ends with this constructor.
        program.desktop.registerForm(
            "Haupt", [design](Desktop &d) { return std::make_unique<SizedMain>(d, design); });
        main = &program.desktop.form("Haupt");
        main->Show();
        program.view.refresh();
        window().activateWindow();
        // An ASSERT_ macro returns from the function it stands in, which a constructor does not
        // allow, so a failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        QCoreApplication::processEvents();
    }
    platform::qt::MainWindow &window() { return program.view.mainWindow(); }
};

TEST(QtScreenTest, AMainWindowLargerThanTheScreenOpensWithinItsFreeArea)
{
    const QRect free = freeArea();
    Shown shown(free.width() + 100, free.height() + 150);
    EXPECT_TRUE(free.contains(shown.window().frameGeometry()))
        << "the window reaches to (" << shown.window().frameGeometry().right() << ", "
        << shown.window().frameGeometry().bottom() << "), the screen's free area ends at ("
        << free.right() << ", " << free.bottom() << ")";
    // Lying within the free area and having its size together mean that the window fills it
    // exactly; a window shrunk further than needed would fail here.
    EXPECT_EQ(shown.window().frameGeometry().size(), free.size());
    EXPECT_TRUE(shown.program.errors.empty());
}

TEST(QtScreenTest, AMainWindowThatFitsStandsWhereTheFormPutsIt)
{
    Shown shown(600, 450);
    // The form's place and size describe the outer window, so they are compared with the frame
    // geometry, title bar and borders included. At 96 dpi the place is (4, 30).
    const QRect outer =
        shown.program.view.twips().rect(60, 450, shown.main->Width(), shown.main->Height());
    EXPECT_EQ(shown.window().frameGeometry(), outer);
}

TEST(QtScreenTest, RestoringAfterMaximisingGivesBackTheSizeBefore)
{
    Shown shown(600, 450);
    const QRect before = shown.window().frameGeometry();
    const int width = shown.main->Width(), height = shown.main->Height();

    shown.window().showMaximized();
    // The window manager may answer later, so the test waits for a width above the 600 pixels it
    // opened with. This needs a screen wider than that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.window().frameGeometry().width() > 600; }));
    QCoreApplication::processEvents();
    // The maximised size is the window manager's, not the form's.
    EXPECT_EQ(shown.main->Width(), width);
    EXPECT_EQ(shown.main->Height(), height);

    shown.window().showNormal();
    // The 10 pixels of slack just end the wait; the exact size is compared after the remaining
    // events are handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.window().frameGeometry().width() <= 610; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.window().frameGeometry(), before);
    EXPECT_EQ(shown.main->Width(), width);
    EXPECT_EQ(shown.main->Height(), height);

    // Once back, a size the user gives is the form's again.
    shown.window().resize(shown.window().size() - QSize(30, 20));
    QCoreApplication::processEvents();
    // The frame stays the same, so 30 pixels less inside are 30 less outside: from 600 pixels at
    // 96 dpi the form's width becomes 570 * 15 = 8550 twips.
    EXPECT_EQ(shown.main->Width(), twipsOf(before.width() - 30));
}

// A fixed window half as tall again as the screen, with a field at its foot.
FormDesign tallDesign()
{
    FormDesign d;
    d.name = "Hoch";
    d.caption = "Hoch";
    d.mdiChild = false;
    d.left = 600;
    d.top = 900;
    d.width = twipsOf(500);
    // Taken from the actual screen, so the form is too tall on any of them: 1000 free pixels give
    // a height of 1500.
    d.height = twipsOf(freeArea().height() * 3 / 2);
    // The 80 pixels above the lower edge must hold the controls and also the title bar and
    // borders, because the form's height is the outer one.
    const int foot = d.height - twipsOf(80);
    d.controls = {
        TextBox("Fld", 0, 120, 120, 1500, 285),
        TextBox("Fld", 1, 120, foot, 1500, 285),
        CommandButton("Steuer", 0, 3000, foot, 1200, 375, "Schließen"),
    };
    return d;
}

class TallForm : public Form
{
public:
    explicit TallForm(Desktop &desktop)
        : Form(desktop, tallDesign())
    {
    }
    void onClick(Control &c) override
    {
        if (c.name() == "Steuer")
            Hide();
    }
};

TEST(QtScreenTest, ADialogTallerThanTheScreenStaysOnItAndScrollsToItsFoot)
{
    qttest::QtProgram program;
    program.load<qttest::MainForm>("Haupt").Show();
    auto &tall = program.load<TallForm>("Hoch");
    const QRect free = freeArea();

    bool acted = false;
    // Kept apart from the click that closes the dialog: a failed ASSERT_NE leaves just this
    // lambda, so the click still follows and Show() can return.
    const auto check = [&](QWidget &dialog) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(free.contains(dialog.frameGeometry()))
            << "the dialog reaches to " << dialog.frameGeometry().bottom()
            << ", the screen's free area ends at " << free.bottom();
        // The content keeps its designed size and shows it by scrolling.
        QWidget *inside = program.view.formWidget(tall);
        // What the title bar and borders add around the dialog. The form gives an outer size, so
        // this is taken off to get the size its content should have.
        const QSize frame = dialog.frameGeometry().size() - dialog.size();
        EXPECT_EQ(inside->size(),
                  program.view.twips().rect(0, 0, tall.Width(), tall.Height()).size() - frame);
        auto *scroll = dialog.findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
            << "the window is widened by the bar, so only one direction scrolls";
        QWidget *foot = program.view.widgetOf(tall.Fld(1));
        // Maps the field into the scroll area's visible part and is true only if the whole field
        // lies in it. It measures anew at each call, so it can be asked before and after
        // scrolling.
        const auto seen = [&] {
            const QRect place(foot->mapTo(scroll->viewport(), QPoint(0, 0)), foot->size());
            return scroll->viewport()->rect().contains(place);
        };
        // Makes sure the field starts out of sight; otherwise the check after SetFocus() would
        // prove nothing.
        EXPECT_FALSE(seen());
        // The field the keys go to is brought into sight.
        tall.Fld(1).SetFocus();
        program.view.refresh();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen());
    };
    whenShown([&] { return program.view.windowOf(tall); },
              [&](QWidget &dialog) {
                  acted = true;
                  check(dialog);
                  // Runs onClick(), which hides the form and so ends the Show() below.
                  QTest::mouseClick(program.view.widgetOf(tall.control("Steuer", 0)),
                                    Qt::LeftButton);
              });
    tall.Show();

    // The checks run inside the callback, so without this the test could pass with none of them
    // made.
    EXPECT_TRUE(acted);
    EXPECT_FALSE(tall.Visible());
    EXPECT_TRUE(program.errors.empty());
}

} // namespace
