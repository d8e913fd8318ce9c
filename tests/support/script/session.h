#pragma once

#include "support/driver.h"

#include "frame/programm.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace script {

// One user session run from a script: the headless program, its driver and the output.
class Session
{
public:
    explicit Session(std::ostream &out);
    ~Session();

    support::Driver &driver() { return driver_; }
    ruvo::Programm &programm() { return *programm_; }
    std::ostream &out() { return out_; }

    // "Form.Name(3)", "Form.Name" or "Name(3)" on the form last named.
    platform::Control &control(const std::string &reference);
    platform::MenuItem &menu(const std::string &reference);
    platform::Form &form(const std::string &name);

    int line = 0;
    bool failed = false;

private:
    std::ostream &out_;
    support::Driver driver_;
    std::unique_ptr<ruvo::Programm> programm_;
    std::string lastForm_;
};

using Args = std::vector<std::string>;
using Command = std::function<void(Session &, const Args &)>;

struct CommandInfo
{
    Command run;
    std::string usage;
};

std::map<std::string, CommandInfo> &commands();

// A shared value that scripts may print and set, by its name in the program.
struct ValueInfo
{
    std::function<std::string(ruvo::Programm &)> get;
    std::function<void(ruvo::Programm &, const std::string &)> set; // may be empty
};

std::map<std::string, ValueInfo> &values();

// Each file of commands registers them with one static object.
struct Register
{
    Register(const std::string &name, const std::string &usage, Command command);
    Register(const std::string &valueName, ValueInfo value);
};

// Splits a script line into words; double quotes keep blanks, \" and \n stand for themselves.
Args splitLine(const std::string &line);
int toInt(const std::string &text);
std::string quoted(const std::string &text);

} // namespace script
