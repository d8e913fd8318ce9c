#include "qt_test_program.h"

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using qttest::px;

FormDesign entryDesign()
{
    FormDesign d;
    d.name = "Eingabe";
    d.caption = "Eingabe";
    d.width = 6000;
    d.height = 4500;
    d.backColor = 0x00E0E0E0;
    // The tests rely on details here: Fld(0) alone has a maximum length, Fld(2) names its frame
    // before the frame is listed, and zusatz1 is a control that gets no widget.
    d.controls = {
        Label("Txt", 0, 120, 600, 1000, 255, "Länge"),
        TextBox("Fld", 0, 1200, 600, 1500, 285).maxLen(5),
        TextBox("Fld", 1, 1200, 1050, 1500, 285),
        TextBox("Fld", 2, 150, 300, 1200, 285).in("Frame1", 0),
        Frame("Frame1", 0, 3000, 1500, 2700, 1800, "Gruppe").bold(),
        ComboBox("Art", 120, 2400, 2000, 315).items({"Mulde", "Rigole"}).listOnly(),
        CommandButton("Steuer", 0, 120, 3600, 1200, 375, "Rechnen"),
        CommonDialog("zusatz1"),
    };
    d.menus = {
        Menu("Datei", "&Datei", {Menu("Speichern", "&Speichern"), Menu("Drucken", "&Drucken")}),
        Menu("Zurueck", "Zurück"),
    };
    return d;
}

class EntryForm : public Form
{
public:
    explicit EntryForm(Desktop &desktop, FormDesign design = entryDesign())
        : Form(desktop, design)
    {
    }
    void onKeyPress(Control &, int &key) override
    {
        keys.push_back(key);
        if (key == '.')
            key = ',';
    }
    void onChange(Control &) override { ++changes; }
    void onClick(Control &c) override { clicks.push_back(c.displayName()); }
    void onDblClick(Control &c) override
    {
        if (!dblClickWrites.empty())
            c.setText(dblClickWrites);
    }
    void onMenu(MenuItem &m) override { menus.push_back(m.displayName()); }

    std::vector<int> keys;
    int changes = 0;
    std::vector<std::string> clicks;
    std::vector<std::string> menus;
    std::string dblClickWrites; // a picker's entry, say
};

FormDesign otherDesign()
{
    // A copy keeps all the controls; the new name tells the forms apart, and the different menu
    // shows whose menu bar is up.
    FormDesign d = entryDesign();
    d.name = "Andere";
    d.caption = "Andere";
    d.left = 300;
    d.top = 300;
    d.menus = {Menu("Regen", "&Regen", {Menu("Anzeigen", "Anzeigen")})};
    return d;
}

class OtherForm : public EntryForm
{
public:
    explicit OtherForm(Desktop &desktop)
        : EntryForm(desktop, otherDesign())
    {
    }
    // The form of a step the user must finish first: it will not stay behind another.
    void onDeactivate() override
    {
        // Runs while another window is being activated, so the view has to cope with the order
        // changing again in the middle of its own switch.
        if (stayInFront)
            ZOrder();
    }
    // Off by default, so that other windows can come to the front until a test turns it on.
    bool stayInFront = false;
};

class QtViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main form comes first because its window holds the area in which the child windows
        // stand.
        program.load<qttest::MainForm>("Haupt").Show();
        entry = &program.load<EntryForm>("Eingabe");
        entry->Show();
        program.view.refresh();
        dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    }

    // Gives null for a control that is not shown by a QLineEdit; the callers use the result
    // unchecked, so pass text boxes only.
    QLineEdit *lineEdit(Control &c) { return qobject_cast<QLineEdit *>(program.view.widgetOf(c)); }
    QRect rect(int left, int top, int width, int height) const
    {
        // Both edges are rounded and the size is their difference, not the rounded width. At 96
        // dpi, left 100 and width 100 give edges 7 and 13, so 6 pixels, where rounding the width
        // alone would give 7.
        int x = px(left, dpi), y = px(top, dpi);
        return QRect(x, y, px(left + width, dpi) - x, px(top + height, dpi) - y);
    }

    qttest::QtProgram program;
    // Refers to a form held by program; the fixture does not own it.
    EntryForm *entry = nullptr;
    double dpi = 96;
};

TEST_F(QtViewTest, ControlsStandWhereTheTablePutsThem)
{
    struct Case
    {
        const char *name;
        int index;
        // Used as a plain holder of four numbers in twips; rect() turns them into pixels.
        QRect twips; // inside the control's container
    };
    // Index -1 stands for a control without an index, as Art is.
    const Case cases[] = {
        {"Txt", 0, {120, 600, 1000, 255}},       {"Fld", 0, {1200, 600, 1500, 285}},
        {"Fld", 1, {1200, 1050, 1500, 285}},     {"Fld", 2, {150, 300, 1200, 285}},
        {"Frame1", 0, {3000, 1500, 2700, 1800}}, {"Art", -1, {120, 2400, 2000, 315}},
        {"Steuer", 0, {120, 3600, 1200, 375}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        QWidget *w = program.view.widgetOf(entry->control(c.name, c.index));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), rect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
        EXPECT_TRUE(w->isVisible());
    }
    // A control in a frame sits at the frame's place plus its own.
    QWidget *inFrame = program.view.widgetOf(entry->Fld(2));
    // At 96 dpi this is (3150 / 15, 1800 / 15) = (210, 120), measured from the form's widget and
    // not from the frame.
    EXPECT_EQ(inFrame->mapTo(program.view.formWidget(*entry), QPoint(0, 0)),
              QPoint(px(3000 + 150, dpi), px(1500 + 300, dpi)));
    EXPECT_EQ(program.view.widgetOf(entry->control("zusatz1")), nullptr);

    QWidget *window = program.view.windowOf(*entry);
    EXPECT_EQ(window->geometry(), rect(0, 0, 6000, 4500));
    EXPECT_EQ(window->windowTitle(), "Eingabe");
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(program.view.mainWindow().windowTitle(), "Ruvo Test");
    EXPECT_TRUE(program.view.mainWindow().isVisible());

    EXPECT_EQ(qobject_cast<QLabel *>(program.view.widgetOf(entry->Txt(0)))->text(), "Länge");
    // The frame's caption is bold; what sits in the frame keeps its own font.
    EXPECT_FALSE(inFrame->font().bold());
    EXPECT_FALSE(
        qobject_cast<QComboBox *>(program.view.widgetOf(entry->combo("Art")))->isEditable());
}

TEST_F(QtViewTest, WidgetsFollowTheModel)
{
    Control &field = entry->Fld(1);
    field.setEnabled(false);
    field.setToolTipText("Breite in m");
    entry->Txt(0).setCaption("Breite");
    entry->Fld(0).setText("1234567"); // longer than MaxLength: a text of the program is never cut
    field.Move(2400, 1050, 900, 285);
    entry->control("Steuer", 0).setVisible(false);
    // Everything above was set on the model alone; the refresh brings the widgets in line before
    // they are read.
    program.view.refresh();

    QLineEdit *edit = lineEdit(field);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->toolTip(), "Breite in m");
    EXPECT_EQ(edit->geometry(), rect(2400, 1050, 900, 285));
    EXPECT_EQ(lineEdit(entry->Fld(0))->text(), "1234567");
    // 32767 is QLineEdit's own default. Setting the field's limit of 5 on the widget would make Qt
    // cut the text, so the limit is applied by the model when the user types or pastes.
    EXPECT_EQ(lineEdit(entry->Fld(0))->maxLength(), 32767);
    EXPECT_EQ(qobject_cast<QLabel *>(program.view.widgetOf(entry->Txt(0)))->text(), "Breite");
    EXPECT_FALSE(program.view.widgetOf(entry->control("Steuer", 0))->isVisible());

    entry->setMousePointer(11);
    program.view.refresh();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    entry->setMousePointer(0);
    program.view.refresh();
    // The override cursor covers the whole application, so it has to be taken away again; merely
    // setting an arrow would still hide the widgets' own cursors.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtViewTest, TheUserCannotCloseAChildButMayMoveTheMainWindow)
{
    QMdiArea *area = program.view.mainWindow().area();
    // Two ways a user could close a child: through the area, and with Ctrl+F4 while a field has
    // the keyboard.
    area->closeActiveSubWindow();
    QTest::keyClick(lineEdit(entry->Fld(0)), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(program.view.windowOf(*entry)->isVisible());
    EXPECT_TRUE(entry->Visible());

    // The program reads where the user put its main window.
    program.view.mainWindow().move(px(600, dpi), px(900, dpi));
    Form *main = program.desktop.mainForm();
    // The position passes through whole pixels, so it may be off by one pixel, which is 1440 / dpi
    // twips, or 15 at 96 dpi.
    EXPECT_NEAR(main->Left(), 600, 1440 / dpi);
    EXPECT_NEAR(main->Top(), 900, 1440 / dpi);
}

TEST_F(QtViewTest, TypedKeysGoThroughKeyPressAndChange)
{
    QLineEdit *edit = lineEdit(entry->Fld(1));
    QTest::keyClicks(edit, "1.5");
    // The handler saw '.', yet the model and the widget below both hold ','. A widget that
    // inserted the key itself would show the dot.
    EXPECT_EQ(entry->keys, (std::vector<int>{'1', '.', '5'}));
    EXPECT_EQ(entry->changes, 3);
    EXPECT_EQ(entry->Fld(1).Text(), "1,5");
    EXPECT_EQ(edit->text(), "1,5");
    EXPECT_EQ(program.desktop.focus(), &entry->Fld(1));

    // Caret moved by the user, then Backspace: the model edits where the caret is.
    QTest::keyClick(edit, Qt::Key_Left);
    // The caret stood at 3 after "1,5" and Left moved it to 2, so Backspace removes the comma and
    // leaves the caret at 1. Delete then takes the 5 behind it.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(entry->keys.back(), 8);
    EXPECT_EQ(edit->text(), "15");
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(entry->keys.back(), 8); // Delete raises no KeyPress

    QTest::keyClick(edit, Qt::Key_Return);
    // Enter raises KeyPress with 13 but adds nothing to the text.
    EXPECT_EQ(entry->keys.back(), 13);
    EXPECT_EQ(edit->text(), "1");

    // Undo is no edit the model knows: nothing happens.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(entry->Fld(1).Text(), "1");
}

TEST_F(QtViewTest, MaxLengthLimitsTypingAndPasteGoesInWhole)
{
    QLineEdit *edit = lineEdit(entry->Fld(0));
    QTest::keyClicks(edit, "123456");
    EXPECT_EQ(edit->text(), "12345");

    // Converted as the keys it stands for, in one Change.
    QLineEdit *other = lineEdit(entry->Fld(1));
    QApplication::clipboard()->setText("-5e.3");
    entry->keys.clear();
    int changes = entry->changes;
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), "-5e,3");
    EXPECT_EQ(entry->Fld(1).Text(), "-5e,3");
    EXPECT_EQ(entry->keys, (std::vector<int>{'-', '5', 'e', '.', '3'}));
    EXPECT_EQ(entry->changes, changes + 1);

    // What Windows-1252 cannot hold is left out, the rest taken.
    QApplication::clipboard()->setText(QString::fromUtf8(" Łódź"));
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), QString::fromUtf8("-5e,3 ód"));
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ź"));
    QApplication::sendEvent(other, &typed);
    QTest::keyClicks(other, "!");
    EXPECT_EQ(entry->Fld(1).Text(), "-5e,3 ód!");

    // Over the selection, cut to MaxLength.
    QApplication::clipboard()->setText("6789");
    edit->setSelection(1, 2);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(entry->Fld(0).Text(), "16745");
    EXPECT_EQ(edit->text(), "16745");
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(QtViewTest, TabMovesTheModelsFocusAndQtFollows)
{
    program.view.mainWindow().activateWindow();
    // Qt reports a focus widget only in an active window, so the checks of focusWidget() would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.view.mainWindow()));
    QLineEdit *first = lineEdit(entry->Fld(0));
    QTest::keyClicks(first, "7");
    ASSERT_EQ(program.desktop.focus(), &entry->Fld(0));
    EXPECT_EQ(QApplication::focusWidget(), first);

    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(program.desktop.focus(), &entry->Fld(1));
    EXPECT_EQ(QApplication::focusWidget(), lineEdit(entry->Fld(1)));

    // The program moves the focus itself.
    entry->Fld(2).SetFocus();
    // No refresh comes between: Qt's focus has to follow the model at once.
    EXPECT_EQ(QApplication::focusWidget(), lineEdit(entry->Fld(2)));
}

// Tab and Shift+Tab select the field that the model's focus reaches, so typing replaces it; a
// click puts the caret where it was clicked; a double click whose handler writes the field
// leaves nothing of the new text selected.
TEST_F(QtViewTest, KeyboardFocusSelectsTheFieldAndAClickPlacesTheCaret)
{
    program.view.mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.view.mainWindow()));
    QLineEdit *first = lineEdit(entry->Fld(0));
    QLineEdit *second = lineEdit(entry->Fld(1));
    entry->Fld(1).setText("abc");
    QTest::keyClicks(first, "5");
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(second->selectedText(), "abc");
    QTest::keyClick(second, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), "5");
    QTest::keyClicks(first, "1");
    EXPECT_EQ(entry->Fld(0).Text(), "1");
    // The field left keeps its selection in the model but does not show it.
    EXPECT_EQ(entry->Fld(1).SelLength(), 3);
    EXPECT_FALSE(second->hasSelectedText());

    // A click at the left edge: the caret before the first character, nothing selected.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(1, second->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), second);
    EXPECT_FALSE(second->hasSelectedText());
    EXPECT_EQ(second->cursorPosition(), 0);
    EXPECT_EQ(entry->Fld(1).SelStart(), 0);
    EXPECT_EQ(entry->Fld(1).SelLength(), 0);
    QTest::keyClicks(second, "x");
    EXPECT_EQ(entry->Fld(1).Text(), "xabc");
    // Shift and a click extend the selection from the caret.
    QTest::mouseClick(second, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(second->width() - 2, second->height() / 2));
    EXPECT_EQ(second->selectedText(), "abc");
    EXPECT_EQ(entry->Fld(1).SelStart(), 1);
    EXPECT_EQ(entry->Fld(1).SelLength(), 3);

    // A double click selects the word under the pointer, as in any edit field...
    entry->Fld(1).setText("ab cd");
    const QPoint onCd(second->width() - 4, second->height() / 2);
    second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QTest::mouseDClick(second, Qt::LeftButton, {}, onCd);
    EXPECT_EQ(second->selectedText(), "cd");
    EXPECT_EQ(entry->Fld(1).SelLength(), 2);
    // ...but a text its handler writes stands with nothing of it selected.
    entry->dblClickWrites = "Dachpappe";
    QTest::mouseDClick(second, Qt::LeftButton, {}, onCd);
    EXPECT_EQ(second->text(), "Dachpappe");
    EXPECT_FALSE(second->hasSelectedText());
    EXPECT_EQ(entry->Fld(1).SelLength(), 0);
}

TEST_F(QtViewTest, ClicksAndChoicesReachTheirHandlers)
{
    auto *button = qobject_cast<QPushButton *>(program.view.widgetOf(entry->control("Steuer", 0)));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(entry->clicks, (std::vector<std::string>{"Steuer(0)"}));

    auto *combo = qobject_cast<QComboBox *>(program.view.widgetOf(entry->combo("Art")));
    // Qt sends activated when the user picks an entry. Emitting it does not move the combo box
    // itself, so the index checked below must have come back from the model.
    emit combo->activated(1);
    EXPECT_EQ(entry->combo("Art").Text(), "Rigole");
    EXPECT_EQ(entry->clicks.back(), "Art");
    EXPECT_EQ(combo->currentIndex(), 1);

    // A disabled button stays silent: the model decides.
    entry->control("Steuer", 0).setEnabled(false);
    program.view.refresh();
    QTest::mouseClick(button, Qt::LeftButton);
    // Still the two from before, Steuer(0) and Art.
    EXPECT_EQ(entry->clicks.size(), 2u);
}

TEST_F(QtViewTest, MenuBarIsTheActiveChildsAndItsActionsRunTheHandler)
{
    // Reads the menu bar afresh at each call, as its entries change with the active child.
    auto captions = [this] {
        QStringList texts;
        for (QAction *a : program.view.mainWindow().menuBar()->actions())
            texts << a->text();
        return texts;
    };
    EXPECT_EQ(captions(), (QStringList{"&Datei", "Zurück"}));

    program.view.actionOf(entry->menu("Speichern"))->trigger();
    EXPECT_EQ(entry->menus, (std::vector<std::string>{"Speichern"}));

    auto &other = program.load<OtherForm>("Andere");
    other.Show();
    EXPECT_EQ(program.desktop.activeChild(), &other);
    EXPECT_EQ(captions(), (QStringList{"&Regen"}));

    // A disabled item cannot be triggered, and the model would refuse it anyway.
    other.menu("Anzeigen").setEnabled(false);
    program.view.refresh();
    QAction *show = program.view.actionOf(other.menu("Anzeigen"));
    EXPECT_FALSE(show->isEnabled());
    show->trigger();
    // OtherForm has its own list of menus, so the earlier Speichern on the entry form does not
    // count here.
    EXPECT_TRUE(other.menus.empty());
}

TEST_F(QtViewTest, ActivationFollowsTheModel)
{
    auto &other = program.load<OtherForm>("Andere");
    other.Show();
    QMdiArea *area = program.view.mainWindow().area();
    EXPECT_EQ(area->currentSubWindow(), program.view.windowOf(other));

    // A click into the window behind brings it to the front.
    QTest::mouseClick(lineEdit(entry->Fld(0)), Qt::LeftButton);
    EXPECT_EQ(program.desktop.activeChild(), entry);
    EXPECT_EQ(area->currentSubWindow(), program.view.windowOf(*entry));

    // A window that brings itself back when it loses activation stays in front.
    other.ZOrder();
    // The form must already be in front when this is set: only a form that loses activation gets
    // onDeactivate(), and the click below has to take it away.
    other.stayInFront = true;
    QTest::mouseClick(lineEdit(entry->Fld(0)), Qt::LeftButton);
    EXPECT_EQ(program.desktop.activeChild(), &other);
    EXPECT_EQ(area->currentSubWindow(), program.view.windowOf(other));
    // Front window first; the main form is not among the children, which leaves two.
    auto order = program.desktop.childrenInZOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front(), &other);
}

TEST_F(QtViewTest, UnloadedFormsLoseTheirWindows)
{
    auto &other = program.load<OtherForm>("Andere");
    other.Show();
    // A QPointer turns null when its widget is destroyed, so the test can tell a deleted window
    // from one that is merely hidden.
    QPointer<QWidget> window = program.view.windowOf(other);
    ASSERT_TRUE(window);
    other.Unload();
    program.view.refresh();
    EXPECT_EQ(program.view.windowOf(*entry)->isVisible(), true);
    // Deferred deletions wait for an event loop, and none is running in this test, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // With the front form gone, the remaining child becomes the active one.
    EXPECT_EQ(program.desktop.activeChild(), entry);
}

TEST_F(QtViewTest, ClosingTheMainWindowAsksTheModel)
{
    // The widget's close is only the request; the outcome is read from the desktop, which decides
    // whether the program ends.
    program.view.mainWindow().close();
    // QueryUnload of the main form did not cancel: the program ends.
    EXPECT_TRUE(program.desktop.ended());
}

} // namespace
