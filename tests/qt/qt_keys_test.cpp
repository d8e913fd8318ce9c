// Where the keys are: the menu bar armed from the keyboard shows its caption highlighted, F10 arms
// it as Alt does, and a focused button or option shows a focus mark.
#include "qt_test_program.h"

#include "platform/form.h"
#include "platform/qt/main_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

FormDesign workDesign()
{
    FormDesign d;
    d.name = "Arbeit";
    d.caption = "Arbeit";
    d.width = 6000;
    d.height = 4500;
    d.controls = {
        TextBox("Fld", 0, 1200, 600, 1500, 285),
        CommandButton("Steuer", 0, 120, 3600, 1200, 375, "Abbrechen"),
        OptionButton("Knopf", 0, 120, 1500, 2000, 285, "KOSTRA Stützstellen"),
        OptionButton("Knopf", 1, 120, 1900, 2000, 285, "Parameter u und w"),
    };
    // Captions as the program has them: no mnemonics.
    d.menus = {
        Menu("Datei", "Datei", {Menu("Speichern", "Speichern")}),
        Menu("Zurueck", "Zurück"),
    };
    return d;
}

class WorkForm : public Form
{
public:
    explicit WorkForm(Desktop &desktop)
        : Form(desktop, workDesign())
    {
    }
    // Keeps the name of each menu item that is run, in order, so a test can tell which command the
    // keys reached and how often. The fixture is built anew for each test, so the list starts
    // empty.
    void onMenu(MenuItem &m) override { menus.push_back(m.displayName()); }
    std::vector<std::string> menus;
};

class QtKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.load<qttest::MainForm>("Haupt").Show();
        work = &program.load<WorkForm>("Arbeit");
        work->Show();
        // The focus is set in the model first, and the refresh and the activation follow. Qt
        // reports no focus widget while the program's window is inactive, so the check at the end
        // must come after the wait.
        work->Fld(0).SetFocus();
        program.view.refresh();
        program.view.mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.view.mainWindow()));
        ASSERT_EQ(QApplication::focusWidget(), field());
    }

    QMenuBar *bar() { return program.view.mainWindow().menuBar(); }
    QWidget *field() { return program.view.widgetOf(work->Fld(0)); }
    QAction *caption(const char *name) { return program.view.actionOf(work->menu(name)); }
    // Pixels of a menu caption in the highlight colour.
    int highlighted(QAction *action)
    {
        // Paints just the caption's own rectangle into an image. The comparison below is exact, so
        // the letters and their blended edges do not count, and even a fully highlighted caption
        // gives fewer pixels than its area.
        const QImage shown = bar()->grab(bar()->actionGeometry(action)).toImage();
        const QRgb mark = bar()->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixel(x, y) == mark;
        return count;
    }
    // Both conditions must hold, so a false result may mean that just one of them has gone. The
    // tests therefore also ask which widget has the focus after disarming.
    bool armed() { return bar()->hasFocus() && bar()->activeAction(); }

    qttest::QtProgram program;
    WorkForm *work = nullptr;
};

TEST_F(QtKeysTest, AltDrawsTheArmedCaptionHighlightedUntilItIsPressedAgain)
{
    // Zero before any key shows that the plain caption holds no pixel of the highlight colour, so
    // later counts come from the arming.
    EXPECT_EQ(highlighted(caption("Datei")), 0);
    QTest::keyClick(field(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(armed());
    EXPECT_EQ(bar()->activeAction(), caption("Datei"));
    const int area = bar()->actionGeometry(caption("Datei")).width() *
                     bar()->actionGeometry(caption("Datei")).height();
    // A third leaves room for the text: a caption of 60 by 20 pixels has an area of 1200 and must
    // show more than 400 highlighted.
    EXPECT_GT(highlighted(caption("Datei")), area / 3);
    EXPECT_EQ(highlighted(caption("Zurueck")), 0);

    // The highlight goes with the keys.
    QTest::keyClick(bar(), Qt::Key_Right);
    EXPECT_EQ(highlighted(caption("Datei")), 0);
    EXPECT_GT(highlighted(caption("Zurueck")), 0);

    // One Alt more ends it, visibly, and the keys are the field's again.
    QTest::keyClick(bar(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(armed());
    EXPECT_EQ(highlighted(caption("Zurueck")), 0);
    EXPECT_EQ(QApplication::focusWidget(), field());
}

TEST_F(QtKeysTest, F10ArmsTheMenuBarAsAltDoes)
{
    QTest::keyClick(field(), Qt::Key_F10);
    ASSERT_TRUE(armed());
    EXPECT_EQ(bar()->activeAction(), caption("Datei"));
    EXPECT_GT(highlighted(caption("Datei")), 0);
    QTest::keyClick(bar(), Qt::Key_F10);
    EXPECT_FALSE(armed());
    EXPECT_EQ(QApplication::focusWidget(), field());

    // Armed by F10, the keys choose and run a command.
    QTest::keyClick(field(), Qt::Key_F10);
    // Right moves from "Datei" to "Zurueck", which has no submenu, so Return runs it at once
    // instead of opening a list.
    QTest::keyClick(bar(), Qt::Key_Right);
    QTest::keyClick(bar(), Qt::Key_Return);
    EXPECT_EQ(work->menus, (std::vector<std::string>{"Zurueck"}));
    EXPECT_TRUE(work->Fld(0).Text().empty()) << "no key reached the field";
    EXPECT_TRUE(program.errors.empty());
}

TEST_F(QtKeysTest, AFocusedButtonOrOptionShowsAFocusMark)
{
    for (Control *control : {&work->control("Steuer", 0), &work->control("Knopf", 0)}) {
        QWidget *button = program.view.widgetOf(*control);
        // Each pass starts from the field, so the first picture is taken while the control is
        // without the focus.
        work->Fld(0).SetFocus();
        program.view.refresh();
        const QImage unfocused = button->grab().toImage();
        control->SetFocus();
        program.view.refresh();
        // Without this check, two equal pictures could also mean that the focus never arrived.
        ASSERT_EQ(QApplication::focusWidget(), button) << control->displayName();
        EXPECT_NE(button->grab().toImage(), unfocused) << control->displayName();
    }
}

} // namespace
