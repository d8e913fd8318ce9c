#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace script {

// Runs a shell command (a ruvo-script call, perhaps fed by a pipe) and returns what it printed.
inline std::string run(const std::string &command)
{
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    pclose(pipe);
    return out;
}

} // namespace script
