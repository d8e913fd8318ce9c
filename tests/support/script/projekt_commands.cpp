// Project work from a script: the values of the project form and its project data, and the
// form's mouse pointer.
#include "script/session.h"
#include "script/values.h"

#include "frame/programm.h"

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace script {

namespace {

// Zahl and Text differ in what a script may store: Zahl converts the word to the field's own type
// and throws when it does not fit, leaving the old value in place, while Text stores the word
// unchanged and prints it quoted.
Register statistikAnzeige("StatistikAnzeige", Zahl(RUVO_FELD(blatt.StatistikAnzeige)));
Register auHerkunft("AuHerkunft", Zahl(RUVO_FELD(projekt.AuHerkunft)));
Register auHerkunftText("AuHerkunftText", Text(RUVO_FELD(projekt.AuHerkunftText)));
Register auText("AuText", Text(RUVO_FELD(projekt.AuText)));
Register projektname("Projektname", Text(RUVO_FELD(projekt.Projektname)));
Register regenQuelle("RegenQuelle", Text(RUVO_FELD(projekt.RegenQuelle)));
Register dwdStationText("DwdStationText", Text(RUVO_FELD(projekt.DwdStationText)));
Register fzVorgabe("FzVorgabe", Text(RUVO_FELD(vorgaben.FzVorgabe)));
Register fzMulde("FzMulde", Text(RUVO_FELD(projekt.FzMulde)));

Register mousePointer("mouse-pointer", "mouse-pointer FORM (prints the form's mouse pointer)",
                      [](Session &s, const Args &a) {
                          if (a.empty())
                              throw std::runtime_error("mouse-pointer FORM");
                          // Fetching the form through the session also makes it the form that
                          // later references without a form name resolve on.
                          s.out() << a[0] << ".MousePointer = " << s.form(a[0]).MousePointer()
                                  << "\n";
                      });

// The pointer is only seen while a command runs, so it is printed at every message box.
Register watchPointer(
    "watch-pointer",
    "watch-pointer FORM (prints the form's mouse pointer with every later message box)",
    [](Session &s, const Args &a) {
        if (a.empty())
            throw std::runtime_error("watch-pointer FORM");
        auto &meldungen = s.driver().services().messages;
        // Copy of the handler in place so far, normally the one from the Session constructor that
        // prints the Meldung line. Handlers chain: after watch-pointer A and watch-pointer B, a
        // message prints Meldung, then A, then B.
        auto bisher =
            std::make_shared<std::function<void(const support::ShownMessage &)>>(meldungen.onShown);
        // Copied because the handler outlives the command's argument list.
        const std::string name = a[0];
        meldungen.onShown = [&s, bisher, name](const support::ShownMessage &m) {
            // Calling an empty std::function would throw.
            if (*bisher)
                (*bisher)(m);
            // Looked up on the desktop rather than with s.form, so a message box never changes the
            // last named form. Without a loaded form of that name nothing is printed.
            if (platform::Form *f = s.driver().desktop().loadedForm(name))
                s.out() << name << ".MousePointer = " << f->MousePointer() << "\n";
        };
    });

} // namespace

} // namespace script
