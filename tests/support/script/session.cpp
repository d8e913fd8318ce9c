/*
 * Joins the program, its driver and the script's text output into one session, and holds the
 * tables through which script words reach code. Static Register objects fill the command and value
 * tables before a script runs; a line is then split into words, and the command found under the
 * first one gets the session and the arguments. References to controls and menus are parsed here
 * and resolved through the form, which the session remembers so that later references may leave it
 * out. Errors are reported by throwing std::runtime_error.
 */
#include "script/session.h"

#include <charconv>
#include <ostream>
#include <stdexcept>

namespace script {

Session::Session(std::ostream &out)
    : out_(out)
    , programm_(std::make_unique<ruvo::Programm>(driver_.desktop()))
{
    // The forms must be registered before a script can ask for one by name.
    ruvo::FormulareAnmelden(*programm_);
    // Prints each message box with the answer it got, in one line because quoted escapes line
    // breaks. A command may wrap this handler, as watch-pointer does.
    driver_.services().messages.onShown = [this](const support::ShownMessage &m) {
        out_ << "Meldung [" << m.title << "|" << m.style << "]: " << quoted(m.prompt)
             << " -> " << m.answer << "\n";
    };
}

Session::~Session()
{
    // Released first, while the driver and the desktop the program was built on still exist.
    programm_.reset();
}

platform::Form &Session::form(const std::string &name)
{
    lastForm_ = name;
    return driver_.form(name);
}

namespace {

struct Reference
{
    std::string form, name;
    // Stays -1 when the reference has no brackets.
    int index = -1;
};

// Probe.Fld(1) gives form Probe, name Fld and index 1; Fld(1) takes the form from lastForm and
// throws if none has been named yet.
Reference parse(const std::string &text, const std::string &lastForm)
{
    Reference r;
    std::string rest = text;
    auto dot = rest.find('.');
    if (dot != std::string::npos) {
        r.form = rest.substr(0, dot);
        rest = rest.substr(dot + 1);
    } else {
        r.form = lastForm;
    }
    auto open = rest.find('(');
    if (open != std::string::npos) {
        auto close = rest.find(')', open);
        r.index = toInt(rest.substr(open + 1, close - open - 1));
        rest = rest.substr(0, open);
    }
    r.name = rest;
    if (r.form.empty())
        throw std::runtime_error("kein Formular genannt: " + text);
    return r;
}

} // namespace

platform::Control &Session::control(const std::string &reference)
{
    Reference r = parse(reference, lastForm_);
    return form(r.form).control(r.name, r.index);
}

platform::MenuItem &Session::menu(const std::string &reference)
{
    Reference r = parse(reference, lastForm_);
    return form(r.form).menu(r.name, r.index);
}

std::map<std::string, CommandInfo> &commands()
{
    // A local static is built on first use, so Register objects in other files can fill it
    // whatever order the files are initialized in.
    static std::map<std::string, CommandInfo> all;
    return all;
}

std::map<std::string, ValueInfo> &values()
{
    static std::map<std::string, ValueInfo> all;
    return all;
}

Register::Register(const std::string &name, const std::string &usage, Command command)
{
    // Assignment means that a second registration under the same name replaces the first.
    commands()[name] = CommandInfo{std::move(command), usage};
}

Register::Register(const std::string &valueName, ValueInfo value)
{
    values()[valueName] = std::move(value);
}

Args splitLine(const std::string &line)
{
    Args words;
    std::string word;
    bool inWord = false, inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < line.size()) {
                char n = line[++i];
                word += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // Setting inWord here lets "" count as an empty word. Quotes may also begin inside a
            // word: ab"c d" is the single word abc d.
            inQuotes = inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            // A # starts a comment only between words; a#b stays one word.
            inWord = false;
        } else if (c == '#' && !inWord) {
            break;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

int toInt(const std::string &text)
{
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: 12x, an empty text, a leading blank or plus sign and a
    // value beyond int all throw.
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw std::runtime_error("keine ganze Zahl: " + text);
    return value;
}

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

} // namespace script
