#include "qt_test_program.h"

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using qttest::px;

// The start page: a window as wide as the main window's inside, behind the work windows.
FormDesign startDesign()
{
    FormDesign d;
    d.name = "Start";
    d.width = 8700;
    d.height = 6000;
    d.controls = {Label("Txt", 0, 7800, 3000, 600, 255, "Rand")};
    return d;
}

class StartForm : public Form
{
public:
    explicit StartForm(Desktop &desktop)
        : Form(desktop, startDesign())
    {
    }
};

// A work window in charge: it brings itself back when it loses the activation.
FormDesign workDesign()
{
    FormDesign d;
    d.name = "Arbeit";
    d.caption = "Arbeit";
    d.width = 7000;
    d.height = 5000;
    d.controls = {TextBox("Fld", 0, 1200, 600, 1500, 285),
                  TextBox("Fld", 1, 1200, 1050, 1500, 285)};
    return d;
}

class WorkForm : public Form
{
public:
    explicit WorkForm(Desktop &desktop)
        : Form(desktop, workDesign())
    {
    }
    void onDeactivate() override { ZOrder(); }
};

class QtStackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.load<qttest::MainForm>("Haupt").Show();
        start = &program.load<StartForm>("Start");
        start->Show();
        work = &program.load<WorkForm>("Arbeit");
        work->Show();
        program.view.refresh();
        program.view.mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.view.mainWindow()));
    }

    QMdiArea *area() { return program.view.mainWindow().area(); }
    // The child windows as Qt stacks them, the topmost last.
    std::vector<QWidget *> stacking()
    {
        std::vector<QWidget *> order;
        for (QMdiSubWindow *w : area()->subWindowList(QMdiArea::StackingOrder))
            if (w->isVisible())
                order.push_back(w);
        return order;
    }
    std::vector<QWidget *> modelStacking()
    {
        std::vector<QWidget *> order;
        for (Form *f : program.desktop.childrenInZOrder())
            order.insert(order.begin(), program.view.windowOf(*f));
        return order;
    }

    qttest::QtProgram program;
    StartForm *start = nullptr;
    WorkForm *work = nullptr;
};

TEST_F(QtStackingTest, AClickOnTheWindowBehindLeavesTheWindowInChargeOnTop)
{
    ASSERT_EQ(stacking(), modelStacking());
    QWidget *startPage = program.view.formWidget(*start);
    QWidget *label = program.view.widgetOf(start->Txt(0));
    // On the bare form and on a label of it, both outside the work window.
    for (QWidget *target : {startPage, label}) {
        QPoint at = target == label ? QPoint(5, 5) : QPoint(startPage->width() - 20, 40);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(stacking(), modelStacking());
        EXPECT_EQ(stacking().back(), program.view.windowOf(*work));
        EXPECT_EQ(area()->currentSubWindow(), program.view.windowOf(*work));
    }
    // Qt raising a window of its own accord is put right once the event is done.
    program.view.windowOf(*start)->raise();
    QCoreApplication::processEvents();
    EXPECT_EQ(stacking(), modelStacking());

    // What the user types lands in a field of the window on top.
    QTest::keyClicks(nullptr, "XY");
    EXPECT_EQ(work->Fld(0).Text(), "XY");
    EXPECT_EQ(qobject_cast<QLineEdit *>(program.view.widgetOf(work->Fld(0)))->text(), "XY");
}

TEST_F(QtStackingTest, ScrollBarsMoveTheViewNotTheModelPlace)
{
    // A main window smaller than the forms shows scroll bars.
    program.desktop.mainForm()->Move(60, 450, 4500, 3500);
    program.view.refresh();
    QWidget *window = program.view.windowOf(*work);
    QScrollBar *down = area()->verticalScrollBar();
    QScrollBar *across = area()->horizontalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    ASSERT_GT(across->maximum(), 0);
    QPoint before = window->pos();
    down->setValue(down->maximum());
    across->setValue(across->singleStep());
    EXPECT_EQ(window->pos(), before - QPoint(across->value(), down->value()));
    EXPECT_EQ(work->Top(), 0);
    EXPECT_EQ(work->Left(), 0);

    // A change of the model leaves the view scrolled; a move of the form is shown scrolled too.
    work->Fld(0).setText("1");
    EXPECT_EQ(window->pos(), before - QPoint(across->value(), down->value()));
    work->Move(300, 600);
    program.view.refresh();
    double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(window->pos(),
              QPoint(px(300, dpi), px(600, dpi)) - QPoint(across->value(), down->value()));
}

} // namespace
