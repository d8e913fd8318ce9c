/*
 * Drives a desktop of logging forms through a scripted driver and compares the order of events,
 * the focus and the texts with what is expected. The fixture registers factories for the main
 * window Haupt, the children Eins and Zwei and the separate form Wahl, and shows Haupt before a
 * test body runs. Forms write their events as strings into one shared vector, so the order holds
 * across forms too; hooks set by a test let it act from inside a handler. Most tests show a form,
 * clear the log to drop what loading wrote, act, and then compare.
 */
#include "support/driver.h"

#include "platform/runtime_error.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A form that logs its events, so a test can see their order.
class Logger : public Form
{
public:
    // The log is kept by reference: forms loaded one after another write into the same vector,
    // which has to exist whenever an event arrives.
    Logger(Desktop &d, FormDesign design, std::vector<std::string> &log)
        : Form(d, std::move(design))
        , log_(log)
    {}

    // Hooks a test may set; an empty one is skipped. They live in this object and not in the
    // design, so a newly built form has none of them.
    std::function<void(Control &, int &)> keyPress;
    std::function<void(Control &)> lostFocus, change, click;
    std::function<void()> deactivate;
    std::function<bool()> queryUnload;

    // Not logged, so the expected event lists contain no key presses. The hook gets the key by
    // reference and may change it; 0 drops it.
    void onKeyPress(Control &c, int &key) override
    {
        if (keyPress)
            keyPress(c, key);
    }
    // The entry is written before the hook runs, so a write made by the hook is logged after the
    // one that caused it.
    void onChange(Control &c) override
    {
        log_.push_back(name() + ".Change " + c.displayName() + " " + c.Text());
        if (change)
            change(c);
    }
    void onGotFocus(Control &c) override { log_.push_back(name() + ".GotFocus " + c.displayName()); }
    void onLostFocus(Control &c) override
    {
        log_.push_back(name() + ".LostFocus " + c.displayName());
        if (lostFocus)
            lostFocus(c);
    }
    // Logged before the hook, because the hook may unload this very form.
    void onClick(Control &c) override
    {
        log_.push_back(name() + ".Click " + c.displayName());
        if (click)
            click(c);
    }
    void onDblClick(Control &c) override { log_.push_back(name() + ".DblClick " + c.displayName()); }
    void onDeactivate() override
    {
        log_.push_back(name() + ".Deactivate");
        if (deactivate)
            deactivate();
    }
    void onLoad() override { log_.push_back(name() + ".Load"); }
    void onUnload() override { log_.push_back(name() + ".Unload"); }
    // True cancels the closing; without a hook the form lets itself be closed.
    bool onQueryUnload() override { return queryUnload ? queryUnload() : false; }
    void onMenu(MenuItem &m) override { log_.push_back(name() + ".Menu " + m.displayName()); }

private:
    std::vector<std::string> &log_;
};

// Builds the design shared by the test forms. The name is also the prefix of the form's log
// entries. The kind of window is left at its default here; a caller that wants no MDI child clears
// mdiChild on its own copy.
FormDesign childDesign(const std::string &name)
{
    FormDesign f;
    f.name = name;
    f.width = 6000;
    f.height = 4000;
    // Several tests depend on this list: Tab is expected to go from Fld(0) to Fld(1) to Fld(5),
    // only Fld(0) has a length limit, and the two Knopf buttons share Frame1 and so form one
    // group.
    f.controls = {
        TextBox("Fld", 0, 100, 100, 1000, 285).maxLen(4),
        TextBox("Fld", 1, 100, 500, 1000, 285),
        TextBox("Fld", 5, 100, 900, 1000, 285), // sparse array: 2 to 4 do not exist
        Frame("Frame1", 0, 2000, 100, 3000, 1500, "Gruppe"),
        OptionButton("Knopf", 0, 100, 300, 800, 255, "ja").in("Frame1", 0),
        OptionButton("Knopf", 1, 1000, 300, 800, 255, "nein").in("Frame1", 0),
        Label("Txt", 0, 100, 1400, 1000, 255, "Etikett"),
        ComboBox("Art", 100, 1800, 1500, 315).items({"Mulde", "Rigole"}),
    };
    f.menus = {Menu("TastenD", "Datei", {Menu("TastenD1", 0, "Neu")})};
    return f;
}

class WindowSystem : public ::testing::Test
{
protected:
    WindowSystem()
    {
        FormDesign main;
        main.name = "Haupt";
        main.mdiMain = true;
        main.mdiChild = false;
        d.desktop().registerForm("Haupt", [this, main](Desktop &desk) {
            return std::make_unique<Logger>(desk, main, log);
        });
        // The name is captured by value, since the loop variable is gone by the time the desktop
        // calls the factory.
        for (std::string name : {"Eins", "Zwei"})
            d.desktop().registerForm(name, [this, name](Desktop &desk) {
                return std::make_unique<Logger>(desk, childDesign(name), log);
            });
        // The tests show this one modally: they give the driver a script for it, and Show comes
        // back once the script has closed or hidden the form.
        FormDesign picker = childDesign("Wahl");
        picker.mdiChild = false;
        d.desktop().registerForm("Wahl", [this, picker](Desktop &desk) {
            return std::make_unique<Logger>(desk, picker, log);
        });
        d.form("Haupt").Show();
    }

    // The cast is unchecked. It holds because every factory registered in the constructor builds a
    // Logger; a form of another type registered there must not be fetched through this function.
    Logger &form(const std::string &name) { return static_cast<Logger &>(d.form(name)); }

    support::Driver d;
    std::vector<std::string> log;
};

TEST_F(WindowSystem, ChangeFiresOnEveryProgrammaticWriteAlsoOfTheSameText)
{
    Logger &f = form("Eins");
    f.Show();
    // Drops what loading and showing wrote, so that the comparison below sees the two writes
    // alone.
    log.clear();
    f.Fld(1).setText("abc");
    f.Fld(1).setText("abc");
    EXPECT_EQ(log, (std::vector<std::string>{"Eins.Change Fld(1) abc", "Eins.Change Fld(1) abc"}));
}

TEST_F(WindowSystem, ChangeHandlerMayWriteItsOwnControlAgain)
{
    Logger &f = form("Eins");
    f.Show();
    // The handler is entered twice: "x" makes it write "y", and the Change of that write finds "y"
    // and stops. Without the condition it would call itself without end.
    f.change = [](Control &c) {
        if (c.Text() == "x")
            c.setText("y");
    };
    f.Fld(1).setText("x");
    EXPECT_EQ(f.Fld(1).Text(), "y");
}

TEST_F(WindowSystem, KeyPressMayReplaceOrDropAKey)
{
    Logger &f = form("Eins");
    f.Show();
    f.keyPress = [](Control &, int &key) {
        if (key == '.')
            key = ',';
        else if (key == 'a')
            key = 0;
    };
    // The point goes in as a comma and the "a" becomes 0 and disappears, so five keys leave
    // "1,52"; backspace then takes the 2.
    d.type(f.Fld(1), "1.5a2");
    EXPECT_EQ(f.Fld(1).Text(), "1,52");
    d.backspace(f.Fld(1));
    EXPECT_EQ(f.Fld(1).Text(), "1,5");
}

TEST_F(WindowSystem, MaxLengthLimitsTypingButNotTheProgram)
{
    Logger &f = form("Eins");
    f.Show();
    d.type(f.Fld(0), "123456");
    EXPECT_EQ(f.Fld(0).Text(), "1234");
    f.Fld(0).setText("123456789");
    EXPECT_EQ(f.Fld(0).Text(), "123456789");
}

// A paste is converted as the keys it stands for and goes in as one piece with one Change.
TEST_F(WindowSystem, PasteGoesThroughKeyPressAndInWholeWithOneChange)
{
    struct Case
    {
        int field; // Fld(0) takes 4 characters
        const char *before;
        int selStart, selLength;
        const char *pasted;
        const char *after;
        int keys; // offered to KeyPress
    };
    // In the second case "1.5" becomes "1,5" and goes in at caret 1 of "ab". In the third all four
    // keys are offered, but only ",5" fits behind "12". In the fourth the selected "23" makes room
    // for two characters, so "yzw" loses its last. In the sixth the count is 2 because offering
    // stops at the refused "x"; the "2" behind it never reaches the hook.
    const Case cases[] = {
        {1, "", 0, 0, "-5e-3", "-5e-3", 5},
        {1, "ab", 1, 0, "1.5\r\nzwei", "a1,5b", 3}, // a one-line box takes the first line
        {0, "12", 2, 0, ".567", "12,5", 4},         // cut to MaxLength after conversion
        {0, "1234", 1, 2, "yzw", "1yz4", 3},
        {0, "1234", 4, 0, "5", "1234", 1}, // full: nothing changes
        {1, "ab", 2, 0, "1x2", "ab", 2},   // a dropped key refuses the paste whole
        {1, "", 0, 0, "Łódź", "ód", 2},    // what the code page lacks is left out
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        Logger &f = form("Eins");
        f.Show();
        std::string offered;
        f.keyPress = [&offered](Control &, int &key) {
            // Recorded before the conversion, so that the count covers keys as they were offered.
            // The text is UTF-8, where "ó" takes two bytes, which is why it is counted with
            // utf8::length below.
            offered += utf8::encode(static_cast<char32_t>(key));
            if (key == '.')
                key = ',';
            else if (key == 'x')
                key = 0;
        };
        Control &field = f.Fld(c.field);
        // The order matters: a focus move may change the selection, so the selection is placed
        // after it, and the log is cleared last because setText raises a Change of its own.
        field.setText(c.before);
        d.focus(field);
        field.setSelStart(c.selStart);
        field.setSelLength(c.selLength);
        log.clear();
        d.paste(field, c.pasted);
        EXPECT_EQ(field.Text(), c.after);
        EXPECT_EQ(static_cast<int>(utf8::length(offered)), c.keys) << offered;
        auto changes = std::count_if(log.begin(), log.end(), [](const std::string &s) {
            return s.find(".Change") != std::string::npos;
        });
        // Only the full field and the refused paste leave the text as it was, and they must raise
        // no Change at all.
        EXPECT_EQ(changes, std::string(c.before) == c.after ? 0 : 1);
        // The hook refers to this pass's local string, so the form must not live on into the next
        // pass, which starts again from the design.
        f.Unload();
    }
}

// Neither typed nor pasted does a text box take a character Windows-1252 has no code for; the
// rest of the text goes in. The program's own texts are not cut.
TEST_F(WindowSystem, TextBoxesHoldOnlyWhatTheCodePageHolds)
{
    Logger &f = form("Eins");
    f.Show();
    // Collected as code points: the hook gets the Unicode value of "€", not its byte in the code
    // page.
    std::u32string offered;
    f.keyPress = [&offered](Control &, int &key) { offered += static_cast<char32_t>(key); };
    d.type(f.Fld(1), "Łódź €");
    EXPECT_EQ(f.Fld(1).Text(), "ód €");
    EXPECT_EQ(offered, U"ód €"); // the others never reach KeyPress
    d.paste(f.Fld(1), " Straße Ω");
    EXPECT_EQ(f.Fld(1).Text(), "ód € Straße ");
    // The edit part of a combo box filters typed characters in the same way.
    Control &art = f.combo("Art");
    d.type(art, "Ω1");
    EXPECT_EQ(art.Text(), "1");
    f.Fld(1).setText("Łódź");
    EXPECT_EQ(f.Fld(1).Text(), "Łódź");
}

// As in the platform's edit controls: a field reached by the keyboard is selected whole, so that
// typing replaces it; a click places the caret; the program's SetFocus leaves it alone.
TEST_F(WindowSystem, KeyboardFocusSelectsTheWholeTextAndAClickPlacesTheCaret)
{
    Logger &f = form("Eins");
    f.Show();
    // Turns Enter into Tab, as a program's own handler might; setting the key to 0 uses up the
    // Enter itself.
    f.keyPress = [this](Control &, int &key) {
        if (key == 13) {
            d.desktop().sendTab();
            key = 0;
        }
    };
    Control &first = f.Fld(0), &second = f.Fld(1);
    // Typing "5", leaving by Tab and coming back with Tab backwards selects that one character, so
    // the "1" replaces it instead of joining it.
    d.click(first);
    d.type(first, "5");
    d.tab();
    d.tab(true);
    EXPECT_EQ(first.SelStart(), 0);
    EXPECT_EQ(first.SelLength(), 1);
    d.type(first, "1");
    EXPECT_EQ(first.Text(), "1");

    // Enter sent on as Tab is the keyboard too.
    second.setText("abc");
    d.enter(first);
    ASSERT_EQ(d.desktop().focus(), &second);
    EXPECT_EQ(second.SelLength(), 3);
    d.type(second, "x");
    EXPECT_EQ(second.Text(), "x");

    // A click: the caret where the user clicked, behind the text when the driver names no place.
    second.setText("abc");
    // Moves the focus away first, so that the click also brings the focus back and still must not
    // select the text. The caret at 1 then turns "abc" into "axbc".
    d.tab(true);
    d.click(second, 1);
    EXPECT_EQ(second.SelStart(), 1);
    EXPECT_EQ(second.SelLength(), 0);
    d.type(second, "x");
    EXPECT_EQ(second.Text(), "axbc");
    d.click(first);
    d.type(first, "2");
    EXPECT_EQ(first.Text(), "12");

    // The program's SetFocus moves the focus and nothing else.
    second.setSelStart(2);
    // The caret was put at 2 while the other field had the focus; it has to be there still.
    second.SetFocus();
    ASSERT_EQ(d.desktop().focus(), &second);
    EXPECT_EQ(second.SelStart(), 2);
    EXPECT_EQ(second.SelLength(), 0);
}

TEST_F(WindowSystem, SetFocusInsideLostFocusIsDeliveredAfterTheHandler)
{
    Logger &f = form("Eins");
    f.Show();
    d.focus(f.Fld(0));
    // SetFocus only queues the move: the line logged after it comes before any GotFocus. The Tab
    // is completed first, so Fld(1) gets the focus and loses it again. The check of the index
    // keeps Fld(1) from asking for the focus back in its turn, which would never end.
    f.lostFocus = [&](Control &c) {
        if (c.index() == 0) {
            c.SetFocus();
            log.push_back("after SetFocus");
        }
    };
    log.clear();
    d.tab();
    EXPECT_EQ(log, (std::vector<std::string>{"Eins.LostFocus Fld(0)", "after SetFocus",
                                             "Eins.GotFocus Fld(1)", "Eins.LostFocus Fld(1)",
                                             "Eins.GotFocus Fld(0)"}));
    EXPECT_EQ(d.desktop().focus(), &f.Fld(0));
}

TEST_F(WindowSystem, AQueuedFocusMoveToAControlGoneMeanwhileGoesOnInTabOrder)
{
    struct Case
    {
        const char *what;
        int from;
        bool backwards;
        bool bySetFocus; // else by Tab
        bool hide;       // else disable
        // Index of the Fld that has the focus in the end. Tab goes on in its own direction past
        // Fld(1): from 0 to 5, or backwards from 5 to 0. A SetFocus meant for Fld(1) goes on
        // forwards to 5, wherever the focus came from.
        int expected;
    };
    // Fld(1) lies between Fld(0) and Fld(5); the old control's LostFocus takes it away.
    const Case cases[] = {
        {"Tab, disabled", 0, false, false, false, 5},
        {"Tab back, hidden", 5, true, false, true, 0},
        {"SetFocus, disabled", 0, false, true, false, 5},
        {"SetFocus, hidden", 5, false, true, true, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Logger &f = form("Eins");
        f.Show();
        d.focus(f.Fld(c.from));
        f.lostFocus = [&f, &c](Control &lost) {
            if (lost.index() != c.from)
                return;
            // The move is asked for while Fld(1) can still take it; SetFocus on a disabled control
            // raises an error instead of queuing anything.
            if (c.bySetFocus)
                f.Fld(1).SetFocus();
            if (c.hide)
                f.Fld(1).setVisible(false);
            else
                f.Fld(1).setEnabled(false);
        };
        log.clear();
        if (c.bySetFocus)
            d.click(f.Knopf(0)); // the option button takes the focus, then SetFocus is due
        else
            d.tab(c.backwards);
        EXPECT_EQ(d.desktop().focus(), &f.Fld(c.expected));
        EXPECT_EQ(log.back(), "Eins.GotFocus Fld(" + std::to_string(c.expected) + ")");
        // Fld(1) must not receive the focus even for a moment, which the final focus alone would
        // not show.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Eins.GotFocus Fld(1)"), 0);
        // The next case needs Fld(1) visible and enabled again, as in the design.
        f.Unload();
    }
}

TEST_F(WindowSystem, DisabledControlsTakeNoFocusAndNoClick)
{
    Logger &f = form("Eins");
    f.Show();
    f.Fld(1).setEnabled(false);
    log.clear();
    d.click(f.Fld(1));
    d.type(f.Fld(1), "x");
    // The click and the typing may touch other controls, but the last event must not belong to the
    // disabled one.
    EXPECT_TRUE(log.empty() || log.back().find("Fld(1)") == std::string::npos);
    EXPECT_EQ(f.Fld(1).Text(), "");
    // User input is ignored silently, while the program's own request is an error.
    EXPECT_THROW(f.Fld(1).SetFocus(), RuntimeError);
}

TEST_F(WindowSystem, ClickComesBeforeDblClick)
{
    Logger &f = form("Eins");
    f.Show();
    // With the focus already there, the double click adds no LostFocus or GotFocus to the expected
    // list.
    d.focus(f.Fld(1));
    log.clear();
    d.dblClick(f.Fld(1));
    EXPECT_EQ(log, (std::vector<std::string>{"Eins.Click Fld(1)", "Eins.DblClick Fld(1)"}));
}

TEST_F(WindowSystem, ADoubleClickDoesNotReachAFormItsClickUnloaded)
{
    // The click closes the form, or closes it and opens it afresh from its design.
    for (bool wiederGeladen : {false, true}) {
        SCOPED_TRACE(wiederGeladen ? "loaded again" : "unloaded");
        Logger &f = form("Eins");
        f.Show();
        // The second variant is the harder one: a form of the same name with the same controls is
        // there again when DblClick would be due, yet it is not the form that was clicked.
        f.click = [this, wiederGeladen](Control &c) {
            c.form().Unload();
            if (wiederGeladen)
                form("Eins").Show();
        };
        log.clear();
        d.dblClick(f.Fld(1));
        // From here on f may refer to a form that is gone, so the checks use only the log, the
        // desktop and the driver.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Eins.Unload"), 1);
        auto doppelklick = [](const std::string &e) {
            return e.find("DblClick") != std::string::npos;
        };
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), doppelklick));
        EXPECT_EQ(d.desktop().isLoaded("Eins"), wiederGeladen);
        EXPECT_TRUE(d.unhandledErrors.empty());
        if (wiederGeladen)
            form("Eins").Unload();
    }
}

TEST_F(WindowSystem, AClickOnAComboBoxGivesItTheFocusAndItsClickComesWithAChoice)
{
    Logger &f = form("Eins");
    f.Show();
    log.clear();
    d.click(f.combo("Art"));
    EXPECT_EQ(d.desktop().focus(), &f.combo("Art"));
    // Taking the focus is not a choice, so no Click may be logged before an entry is chosen.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Eins.Click Art"), 0);
    d.choose(f.combo("Art"), "Rigole");
    EXPECT_EQ(log.back(), "Eins.Click Art");
}

TEST_F(WindowSystem, OptionButtonSetByTheProgramRaisesClickAndClearsItsGroup)
{
    Logger &f = form("Eins");
    f.Show();
    f.Knopf(0).setValue(true);
    log.clear();
    f.Knopf(1).setValue(true);
    // Exactly one Click: the button that is cleared by its group loses its value without an event.
    EXPECT_EQ(log, (std::vector<std::string>{"Eins.Click Knopf(1)"}));
    EXPECT_FALSE(f.Knopf(0).Value());
}

TEST_F(WindowSystem, ControlArraysAreSparseAndNamesCaseInsensitive)
{
    Logger &f = form("Eins");
    EXPECT_EQ(f.control("fld", 5).index(), 5);
    // Compares addresses: both ways must lead to the same object, not merely to one of that name.
    EXPECT_EQ(&f.control("FRAME1", 0), f.Knopf(0).container());
    // Caught by hand, because the error number matters as well as the type.
    try {
        f.Fld(3);
        FAIL() << "missing index gave no error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), RuntimeError::ControlArrayElementMissing);
    }
    EXPECT_THROW(f.control("Zusatz"), RuntimeError);
}

TEST_F(WindowSystem, ChildThatLosesActivationGetsDeactivateAndMayComeBack)
{
    Logger &eins = form("Eins");
    eins.Show();
    // Fetched before it is shown, so that its hook is in place when the two forms compete.
    Logger &zwei = form("Zwei");
    bool keepInFront = true;
    eins.deactivate = [&] {
        if (keepInFront)
            eins.ZOrder();
    };
    zwei.deactivate = [&] { zwei.ZOrder(); }; // both want the front: no loop
    log.clear();
    // Showing Zwei deactivates Eins, whose hook brings it to the front again; that deactivates
    // Zwei, whose hook wants the same. The exchange has to end, and with Eins in front.
    zwei.Show();
    EXPECT_EQ(log.front(), "Eins.Deactivate");
    EXPECT_EQ(d.desktop().activeChild(), &eins);
    // Eins now lets go, so the next activation of Zwei stays.
    keepInFront = false;
    d.activate("Zwei");
    EXPECT_EQ(d.desktop().activeChild(), &zwei);
}

TEST_F(WindowSystem, ModalShowReturnsOnlyAfterTheFormClosed)
{
    Logger &eins = form("Eins");
    eins.Show();
    bool shownWhileOpen = false;
    // The script must be set before Show, since it runs while Show has not returned yet. That
    // "after Show" is the last entry proves that the unload came before the return.
    d.onModal("Wahl", [&](Form &wahl) {
        shownWhileOpen = wahl.Visible();
        d.type(wahl.Fld(1), "7");
        wahl.Unload();
    });
    d.desktop().form("Wahl").Show();
    log.push_back("after Show");
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(d.desktop().isLoaded("Wahl"));
    EXPECT_EQ(log.back(), "after Show");
    EXPECT_NE(std::find(log.begin(), log.end(), "Wahl.Unload"), log.end());
}

TEST_F(WindowSystem, UnloadedFormStartsFromItsDesignAgain)
{
    Logger &eins = form("Eins");
    eins.Show();
    eins.Fld(1).setText("alt");
    eins.Unload();
    // Fetching the form by name builds a new one through its factory; the old reference is not
    // used after Unload.
    EXPECT_EQ(form("Eins").Fld(1).Text(), "");
}

TEST_F(WindowSystem, QueryUnloadCanCancelClosingTheMainWindow)
{
    Logger &main = form("Haupt");
    // True means cancel, so the first attempt leaves the program running and only the second ends
    // it.
    main.queryUnload = [] { return true; };
    d.closeMainWindow();
    EXPECT_FALSE(d.desktop().ended());
    main.queryUnload = [] { return false; };
    d.closeMainWindow();
    EXPECT_TRUE(d.desktop().ended());
}

TEST_F(WindowSystem, MessageBoxAndModalDialogDoNotMoveTheFocus)
{
    Logger &eins = form("Eins");
    eins.Show();
    d.focus(eins.Fld(1));
    log.clear();
    d.desktop().msgBox("Hinweis", 48, "Warnung");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(d.desktop().focus(), &eins.Fld(1));
    // Hiding the dialog ends the modal Show just as unloading does.
    d.onModal("Wahl", [](Form &wahl) { wahl.Hide(); });
    d.desktop().form("Wahl").Show();
    EXPECT_EQ(d.desktop().focus(), &eins.Fld(1));
    // Events of the dialog itself may be in the log by now, so only entries that begin with the
    // name of Eins count.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string &s) { return s.find("Eins.LostFocus") == 0; }),
              0);
}

TEST_F(WindowSystem, UnscriptedQuestionFailsTheTest)
{
    EXPECT_THROW(d.desktop().msgBox("Weiter?", 36, "Frage"), support::UnscriptedError);
    // Scripts the reply to the next question, which msgBox then returns as 7. Without it the same
    // call throws.
    d.answerNo();
    EXPECT_EQ(d.desktop().msgBox("Weiter?", 36, "Frage"), 7);
}

TEST_F(WindowSystem, AnyExceptionFromAHandlerIsReportedAndTheProgramGoesOn)
{
    Logger &eins = form("Eins");
    eins.Show();
    struct
    {
        std::function<void()> wirft;
        // The whole text reported to the user. Running out of memory becomes error 7, another
        // standard exception becomes 51 with its what() text, and a RuntimeError keeps its own
        // number.
        const char *meldung;
    } const faelle[] = {
        {[] { throw std::bad_alloc(); }, "Laufzeitfehler '7':\n\nNicht genügend Speicher"},
        {[] { throw std::length_error("basic_string::_M_create"); },
         "Laufzeitfehler '51':\n\nInterner Fehler: basic_string::_M_create"},
        {[] { throw RuntimeError(RuntimeError::Overflow); },
         "Laufzeitfehler '6':\n\nLaufzeitfehler 6"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.meldung);
        // The list grows with each error, and the comparison below expects exactly one.
        d.unhandledErrors.clear();
        // The focus move the handler asks for comes after it, as without the exception.
        eins.click = [&](Control &) {
            eins.Fld(5).SetFocus();
            f.wirft();
        };
        d.click(eins.Fld(1));
        EXPECT_EQ(d.unhandledErrors, std::vector<std::string>{f.meldung});
        EXPECT_EQ(d.desktop().focus(), &eins.Fld(5));
        EXPECT_FALSE(d.desktop().ended());
    }
    // Still running: the next event is handled as ever.
    eins.click = nullptr;
    log.clear();
    // The last pass left the focus on Fld(5), hence its LostFocus at the head of the list.
    d.click(eins.Fld(0));
    EXPECT_EQ(log, std::vector<std::string>({"Eins.LostFocus Fld(5)", "Eins.GotFocus Fld(0)",
                                             "Eins.Click Fld(0)"}));
    // A question the test did not script still fails the test.
    eins.click = [&](Control &) { d.desktop().msgBox("Weiter?", 36, "Frage"); };
    // The exception has to pass through the reporting of handler errors; if it were only noted
    // there, a forgotten answer would go unnoticed.
    EXPECT_THROW(d.click(eins.Fld(1)), support::UnscriptedError);
}

TEST_F(WindowSystem, FileDialogCancelRaisesTheRuntimeError)
{
    Logger &eins = form("Eins");
    // The answer has to be scripted before ShowOpen asks for it.
    d.cancelFile();
    Control &dialog = eins.Fld(0); // any control stands in for the dialog control here
    try {
        dialog.ShowOpen();
        FAIL() << "cancel gave no error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), RuntimeError::DialogCancelled);
    }
}

TEST_F(WindowSystem, MenuOfTheActiveChildRunsItsHandler)
{
    Logger &eins = form("Eins");
    eins.Show();
    log.clear();
    d.menu("Eins", "TastenD1", 0);
    // The menu itself reports first, then the entry chosen in it. Only the entry carries an index,
    // as only it was designed with one.
    EXPECT_EQ(log, (std::vector<std::string>{"Eins.Menu TastenD", "Eins.Menu TastenD1(0)"}));
}

TEST_F(WindowSystem, RichLabelKeepsItsTextWhileCharactersAreFormatted)
{
    FormDesign f = childDesign("Drei");
    f.controls.push_back(RichLabel("RTB1", 0, 0, 500, 255, "Au :"));
    // Built directly from the design without being registered, since no events are checked here.
    Form form(d.desktop(), f);
    Control &rtb = form.control("RTB1");
    // Start 1 and length 1 select just the "u" of "Au :". The offset must appear in the format of
    // that character, while its neighbours at 0 and 2 keep theirs.
    rtb.setSelStart(1);
    rtb.setSelLength(1);
    rtb.setSelCharOffset(-60);
    EXPECT_EQ(rtb.Text(), "Au :");
    EXPECT_EQ(rtb.charFormats()[0].offset, 0);
    EXPECT_EQ(rtb.charFormats()[1].offset, -60);
    EXPECT_EQ(rtb.charFormats()[2].offset, 0);
}

} // namespace
