#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// The one error type of the program: conversions, divisions, missing controls, file faults and
// cancelled dialogs raise it, and the procedures decide whether a failing statement is skipped or
// ends them.
class RuntimeError : public std::runtime_error
{
public:
    enum Number {
        InvalidCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        BadFileName = 52,
        FileNotFound = 53,
        InputPastEnd = 62,
        PathNotFound = 76,
        ControlArrayElementMissing = 340,
        ControlMissing = 730,
        DialogCancelled = 32755,
    };

    RuntimeError(int number, std::string message)
        : std::runtime_error(std::move(message))
        , number_(number)
    {}
    explicit RuntimeError(int number)
        : RuntimeError(number, "Laufzeitfehler " + std::to_string(number))
    {}

    int number() const { return number_; }

private:
    int number_;
};

// Runs one statement; when it raises the run-time error the statement is skipped and the caller goes
// on with the next one. Returns whether the statement ran through.
template <class Statement>
bool skipOnError(Statement &&statement)
{
    try {
        statement();
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

// The test of a conditional step that fails lets the step run, as if the test had come out true.
template <class Test>
bool testOrTrue(Test &&test)
{
    try {
        return test();
    } catch (const RuntimeError &) {
        return true;
    }
}

} // namespace platform
