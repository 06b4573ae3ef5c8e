// What the player may say on the command line, read before anything of a
// desktop is touched: the help and the version need none.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
    // Set: the program has said what it had to, and ends with this status.
    std::optional<int> done;
    // The folder whose pictures the player asked for; empty for the
    // installed ones.
    std::string pictures;
};

// Writes the help or the version to standard output, and a bad option's
// one line to standard error.
CommandLine read_command_line(int argc, char** argv);
