// A small form to try the window system and the script language on, without the program.
#include "script/session.h"

namespace script {

namespace {

using namespace platform;

class Probe : public Form
{
public:
    explicit Probe(Desktop &d)
        : Form(d, design())
    {}

    // Static because the constructor passes its result to the base class before the Probe object
    // itself is ready.
    static FormDesign design()
    {
        FormDesign f;
        f.name = "Probe";
        f.caption = "Probe";
        f.width = 4800;
        f.height = 3000;
        f.controls = {
            TextBox("Fld", 0, 120, 120, 1500, 285).maxLen(5),
            TextBox("Fld", 1, 120, 480, 1500, 285),
            Label("Txt", 0, 1800, 120, 2000, 285, ""),
            OptionButton("Knopf", 0, 120, 900, 800, 255, "ja"),
            OptionButton("Knopf", 1, 1000, 900, 800, 255, "nein"),
        };
        f.menus = {Menu("Befehl", "Befehl", {Menu("Hallo", 0, "Hallo")})};
        return f;
    }

    void onKeyPress(Control &c, int &key) override
    {
        if (c.name() != "Fld")
            return;
        // A typed point arrives in either field as a comma, so 1.5 becomes 1,5.
        if (key == '.')
            key = ',';
        // Carriage return moves on like Tab; zeroing the key marks it as used up.
        if (key == 13) {
            desktop().sendTab();
            key = 0;
        }
    }
    void onChange(Control &c) override
    {
        // Only the first field is mirrored in the label, so changes to Fld(1), including the
        // clearing in onLostFocus, leave the label alone.
        if (c.name() == "Fld" && c.index() == 0)
            Txt(0).setCaption("Eingabe " + c.Text());
    }
    void onLostFocus(Control &c) override
    {
        if (c.name() == "Fld" && c.index() == 1 && c.Text() == "x") {
            // The message comes first, while the field still holds the x; then the field is
            // emptied and takes the focus back. Once empty, it can be left without another
            // message.
            desktop().msgBox("Kein x.", 16, "Fehler");
            c.setText("");
            c.SetFocus();
        }
    }
    void onClick(Control &c) override
    {
        // Both buttons share this branch; the label shows ja or nein from the caption.
        if (c.name() == "Knopf")
            Txt(0).setCaption(c.Caption());
    }
    void onMenu(MenuItem &m) override
    {
        if (m.name() == "Hallo")
            desktop().msgBox("Hallo " + Fld(0).Text(), 0, "Hinweis");
    }
};

Register testForm("test-form", "test-form (shows the small form Probe)", [](Session &s, const Args &) {
    // Registration must precede s.form, which looks the form up by name. That call also makes
    // Probe the last named form, so a script can go on with Fld(0) alone.
    s.driver().desktop().registerForm("Probe", [](Desktop &d) { return std::make_unique<Probe>(d); });
    s.form("Probe").Show();
});

} // namespace

} // namespace script
