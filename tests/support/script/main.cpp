// ruvo-script: runs a user session written as a script against the program's logic on the
// headless window system and prints what the script asks for. See tests/support/README.md.
#include "script/session.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A "modal FORM" block holds the lines the user types while that modal window is open.
struct Block
{
    std::string form;
    // Each line keeps its number from the whole script, so an error inside a block is reported at
    // its true place.
    std::vector<std::pair<int, std::string>> lines;
};

void run(script::Session &s, const std::vector<std::pair<int, std::string>> &lines);

// Runs one line as a command; blank ones do nothing. Errors leave as exceptions, which run()
// catches and reports with the line number.
void runLine(script::Session &s, int number, const std::string &line)
{
    s.line = number;
    script::Args words = script::splitLine(line);
    if (words.empty())
        return;
    auto it = script::commands().find(words[0]);
    if (it == script::commands().end())
        throw std::runtime_error("unbekannter Befehl: " + words[0]);
    it->second.run(s, script::Args(words.begin() + 1, words.end()));
}

void run(script::Session &s, const std::vector<std::pair<int, std::string>> &lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &[number, line] = lines[i];
        script::Args words = script::splitLine(line);
        // Handled here and not as a registered command, because it takes the lines after it as
        // well.
        if (!words.empty() && words[0] == "modal") {
            if (words.size() < 2)
                throw std::runtime_error("modal braucht ein Formular");
            auto block = std::make_shared<Block>();
            block->form = words[1];
            // Counts open blocks so that the right "end" closes this one. For modal A, modal B,
            // end, end the depth goes 1, 2, 1, 0: the inner pair stays in the block and is handled
            // when the block runs; the last "end" is dropped.
            int depth = 1;
            for (++i; i < lines.size(); ++i) {
                script::Args w = script::splitLine(lines[i].second);
                if (!w.empty() && w[0] == "modal")
                    ++depth;
                if (!w.empty() && w[0] == "end" && --depth == 0)
                    break;
                block->lines.push_back(lines[i]);
            }
            // Only queued here; it runs when the program opens the form, so a block must stand
            // before the command that opens it. The shared pointer keeps the lines alive until
            // then.
            s.driver().onModal(block->form, [&s, block](platform::Form &) { run(s, block->lines); });
            continue;
        }
        if (s.driver().desktop().ended())
            return;
        try {
            runLine(s, number, line);
        } catch (const std::exception &e) {
            // A failing line does not stop the session; the next ones still run, and the exit code
            // becomes 1.
            s.out() << "Fehler in Zeile " << number << ": " << e.what() << "\n";
            s.failed = true;
        }
        for (const auto &err : s.driver().unhandledErrors)
            s.out() << "Unbehandelt: " << err << "\n";
        // Emptied after each command, so an error is printed once, right after the command that
        // caused it.
        s.driver().unhandledErrors.clear();
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::ifstream file;
    std::istream *in = &std::cin;
    if (argc > 1 && std::string(argv[1]) != "-") {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "ruvo-script: kann " << argv[1] << " nicht lesen\n";
            return 2;
        }
        in = &file;
    }
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    for (int n = 1; std::getline(*in, line); ++n) {
        // Scripts with Windows line ends would otherwise carry a carriage return in their last
        // word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.emplace_back(n, line);
    }
    script::Session session(std::cout);
    run(session, lines);
    return session.failed ? 1 : 0;
}
