// The user's actions and what a script may look at: usable on every form.
#include "script/session.h"

#include <ostream>
#include <stdexcept>

namespace script {

namespace {

// Guards the a[0] and a[1] accesses of the commands, since indexing past the end of a vector is
// undefined. Surplus arguments are accepted and ignored.
void need(const Args &a, std::size_t n, const char *usage)
{
    if (a.size() < n)
        throw std::runtime_error(std::string("zu wenige Angaben: ") + usage);
}

void printControl(Session &s, const std::string &ref)
{
    // Resolving the reference may change the last named form, and it throws before anything is
    // printed if no form is known.
    platform::Control &c = s.control(ref);
    s.out() << ref << " = " << quoted(c.Text()) << " enabled=" << c.Enabled()
            << " visible=" << c.Visible() << " border=" << c.BorderStyle();
    // The value is added for option buttons only; for other kinds the line ends with the border.
    if (c.kind() == platform::ControlKind::OptionButton)
        s.out() << " value=" << c.Value();
    s.out() << "\n";
}

Register click("click", "click REF", [](Session &s, const Args &a) {
    need(a, 1, "click REF");
    s.driver().click(s.control(a[0]));
});
Register dblclick("dblclick", "dblclick REF", [](Session &s, const Args &a) {
    need(a, 1, "dblclick REF");
    s.driver().dblClick(s.control(a[0]));
});
Register focus("focus", "focus REF", [](Session &s, const Args &a) {
    need(a, 1, "focus REF");
    s.driver().focus(s.control(a[0]));
});
// TEXT is one word, so text with blanks needs quotes: type Probe.Fld(0) "a b". Unquoted, only the
// a would be typed.
Register type("type", "type REF TEXT", [](Session &s, const Args &a) {
    need(a, 2, "type REF TEXT");
    s.driver().type(s.control(a[0]), a[1]);
});
Register paste("paste", "paste REF TEXT", [](Session &s, const Args &a) {
    need(a, 2, "paste REF TEXT");
    s.driver().paste(s.control(a[0]), a[1]);
});
Register key("key", "key REF CODE", [](Session &s, const Args &a) {
    need(a, 2, "key REF CODE");
    // CODE is the decimal character number, such as 13 for carriage return; a letter in its place
    // is refused by toInt.
    s.driver().key(s.control(a[0]), static_cast<char32_t>(toInt(a[1])));
});
Register enter("enter", "enter REF", [](Session &s, const Args &a) {
    need(a, 1, "enter REF");
    s.driver().enter(s.control(a[0]));
});
Register backspace("backspace", "backspace REF", [](Session &s, const Args &a) {
    need(a, 1, "backspace REF");
    s.driver().backspace(s.control(a[0]));
});
Register selectAll("select-all", "select-all REF", [](Session &s, const Args &a) {
    need(a, 1, "select-all REF");
    s.driver().selectAll(s.control(a[0]));
});
// Tab and backtab take no reference: they start from wherever the focus is, so a script usually
// sets it with focus first.
Register tab("tab", "tab", [](Session &s, const Args &) { s.driver().tab(); });
Register backtab("backtab", "backtab", [](Session &s, const Args &) { s.driver().tab(true); });
Register choose("choose", "choose REF ITEM", [](Session &s, const Args &a) {
    need(a, 2, "choose REF ITEM");
    s.driver().choose(s.control(a[0]), a[1]);
});
Register menu("menu", "menu REF", [](Session &s, const Args &a) {
    need(a, 1, "menu REF");
    // s.menu resolves the reference in the same way as a control, including the form named last;
    // the driver then carries out the choice.
    s.driver().menu(s.menu(a[0]));
});
Register activate("activate", "activate FORM", [](Session &s, const Args &a) {
    need(a, 1, "activate FORM");
    // The name goes straight to the driver, so unlike show this does not change the form that
    // short references resolve on.
    s.driver().activate(a[0]);
});
Register show("show", "show FORM", [](Session &s, const Args &a) {
    need(a, 1, "show FORM");
    s.form(a[0]).Show();
});
Register closeMain("close-main", "close-main", [](Session &s, const Args &) {
    s.driver().closeMainWindow();
    // The line appears only if the desktop has really ended, so its absence tells a script that
    // the program is still running.
    if (s.driver().desktop().ended())
        s.out() << "Programm beendet\n";
});

// Answers are given in advance, before the action that raises the message boxes. They are handed
// over one by one from the left: with answer 6 x the 6 is already passed on when the x throws.
Register answer("answer", "answer N [N ...]", [](Session &s, const Args &a) {
    need(a, 1, "answer N");
    for (const auto &n : a)
        s.driver().answer(toInt(n));
});
Register file("file", "file PATH", [](Session &s, const Args &a) {
    need(a, 1, "file PATH");
    // The path is used as written; document-file is the variant that works from the documents
    // folder.
    s.driver().chooseFile(a[0]);
});
Register cancelFile("cancel-file", "cancel-file",
                    [](Session &s, const Args &) { s.driver().cancelFile(); });
Register printer("printer", "printer DEVICE", [](Session &s, const Args &a) {
    need(a, 1, "printer DEVICE");
    s.driver().choosePrinter(a[0]);
});
Register cancelPrinter("cancel-printer", "cancel-printer",
                       [](Session &s, const Args &) { s.driver().cancelPrinter(); });

Register print("print", "print REF [REF ...]", [](Session &s, const Args &a) {
    need(a, 1, "print REF");
    // Goes from left to right, so a form named once holds for the rest: print Probe.Fld(0) Txt(0)
    // finds both on Probe.
    for (const auto &ref : a)
        printControl(s, ref);
});
Register caption("caption", "caption FORM", [](Session &s, const Args &a) {
    need(a, 1, "caption FORM");
    // Also makes FORM the last named form, because it is fetched through the session.
    s.out() << a[0] << ".Caption = " << quoted(s.form(a[0]).Caption()) << "\n";
});
Register shownFocus("print-focus", "print-focus", [](Session &s, const Args &) {
    platform::Control *c = s.driver().desktop().focus();
    // No control may have the focus, and then keiner is printed instead of form and control name.
    s.out() << "Fokus = " << (c ? c->form().name() + "." + c->displayName() : "keiner") << "\n";
});
Register windows("windows", "windows", [](Session &s, const Args &) {
    auto &d = s.driver().desktop();
    s.out() << "Fenster:";
    // Lists the child windows in the desktop's stacking order and marks the active one with a
    // star.
    for (platform::Form *f : d.childrenInZOrder())
        s.out() << " " << f->name() << (f == d.activeChild() ? "*" : "");
    s.out() << "\n";
});
Register value("value", "value NAME [NAME ...]", [](Session &s, const Args &a) {
    need(a, 1, "value NAME");
    for (const auto &name : a) {
        // Searched with find because operator[] would add an empty entry for a misspelt name.
        // Names before the unknown one have already been printed when the error is thrown.
        auto it = values().find(name);
        if (it == values().end())
            throw std::runtime_error("unbekannter Wert: " + name);
        s.out() << name << " = " << it->second.get(s.programm()) << "\n";
    }
});
Register set("set", "set NAME VALUE", [](Session &s, const Args &a) {
    need(a, 2, "set NAME VALUE");
    auto it = values().find(a[0]);
    // Unknown names and print-only values end in the same error; calling the empty setter would
    // throw a less helpful one.
    if (it == values().end() || !it->second.set)
        throw std::runtime_error("Wert kann nicht gesetzt werden: " + a[0]);
    it->second.set(s.programm(), a[1]);
});
Register page("page", "page [DEVICE]", [](Session &s, const Args &a) {
    // Without an argument an empty device name is passed on to the driver.
    const auto &pages = s.driver().pages(a.empty() ? "" : a[0]);
    if (pages.empty()) {
        s.out() << "Keine Seite gedruckt\n";
        return;
    }
    // The number is the count of pages so far, but only the last page is listed: after three pages
    // it prints Seite 3 and the texts of the third. Each line gives x, y, font name, font size,
    // fett for bold, and the quoted text.
    s.out() << "Seite " << pages.size() << ":\n";
    for (const auto &t : pages.back())
        s.out() << "  " << t.x << " " << t.y << " " << t.fontName << " " << t.fontSize
                << (t.bold ? " fett " : " ") << quoted(t.text) << "\n";
});
Register help("help", "help", [](Session &s, const Args &) {
    // The table is a std::map, so the usages come out sorted by command name, not in order of
    // registration.
    for (const auto &[name, info] : commands())
        s.out() << info.usage << "\n";
});

} // namespace

} // namespace script
