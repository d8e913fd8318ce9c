/*
 * Runs a modal form through its whole life and checks that the model and the Qt window agree at
 * each stage. Show() blocks until the form hides itself, so the steps on the open dialog are
 * handed to whenShown() beforehand and run from inside that call. They leave their findings in
 * local variables, which are compared once Show() has returned.
 */
#include "qt_test_program.h"

#include "platform/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;
using qttest::px;
using qttest::whenShown;

FormDesign pickerDesign()
{
    FormDesign d;
    d.name = "Auswahl";
    d.caption = "Auswahl";
    d.mdiChild = false;
    d.left = 1500;
    d.top = 1200;
    d.width = 4000;
    d.height = 3000;
    d.controls = {
        TextBox("Fld", 0, 120, 120, 1500, 285),
        CommandButton("Steuer", 0, 120, 2000, 1200, 375, "Abbrechen"),
    };
    return d;
}

class PickerForm : public Form
{
public:
    explicit PickerForm(Desktop &desktop)
        : Form(desktop, pickerDesign())
    {
    }
    void onClick(Control &c) override
    {
        // Hiding is what lets the blocked Show() return; without this handler the test would hang.
        if (c.name() == "Steuer")
            Hide();
    }
};

TEST(QtModalTest, AModalFormRunsUntilItClosesItself)
{
    qttest::QtProgram program;
    program.load<qttest::MainForm>("Haupt").Show();
    auto &picker = program.load<PickerForm>("Auswahl");
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();

    bool acted = false;
    bool openAfterEscape = false;
    QPoint place;
    std::string typed;
    // The window is given as a lookup instead of a pointer, so it can be asked for later, once
    // Show() is running.
    whenShown([&] { return program.view.windowOf(picker); },
              [&](QWidget &dialog) {
                  acted = true;
                  place = dialog.pos();
                  EXPECT_TRUE(dialog.isModal());
                  // Escape does not close the form behind the program's back.
                  QTest::keyClick(&dialog, Qt::Key_Escape);
                  // Asks the Qt window and the model separately, since either could close without
                  // the other.
                  openAfterEscape = dialog.isVisible() && picker.Visible();
                  auto *field = qobject_cast<QLineEdit *>(program.view.widgetOf(picker.Fld(0)));
                  QTest::keyClicks(field, "3");
                  typed = picker.Fld(0).Text();
                  auto *button = qobject_cast<QPushButton *>(
                      program.view.widgetOf(picker.control("Steuer", 0)));
                  QTest::mouseClick(button, Qt::LeftButton);
              });
    picker.Show(); // returns once the form has hidden itself

    EXPECT_TRUE(acted);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(typed, "3");
    // With 1440 twips to the inch, 96 dpi gives (100, 80) here.
    EXPECT_EQ(place, QPoint(px(1500, dpi), px(1200, dpi)));
    EXPECT_FALSE(picker.Visible());
    EXPECT_FALSE(program.view.windowOf(picker)->isVisible());
    EXPECT_EQ(program.desktop.modalDepth(), 0);
    EXPECT_TRUE(program.errors.empty());
}

} // namespace
