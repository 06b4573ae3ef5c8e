// The two programs the outside benchmarks start: the game as the player
// starts it, in the folder of its pictures, and the bare window beside it.
// With no arguments, the Linux program and the Qt bare window (the build
// puts in GAME_PROGRAM, BARE_PROGRAM and ASSETS_DIR); with the arguments
// "WINE GAME.EXE BARE.EXE", the Windows program and the Win32 bare window,
// each started by Wine.
#pragma once

#include "launch.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct Programs {
    Program game;
    std::vector<std::string> bare_command;
    std::string under;    // what the rows' names add: "" or " under Wine"
    double startup_goal;  // the most start-up may take beside the bare window's

    // A window of the game's own size, so that only the content differs.
    Program bare(int width, int height) const
    {
        Program p{bare_command, ".", "bare window"};
        p.argv.insert(p.argv.end(), {"bare window", std::to_string(width), std::to_string(height)});
        return p;
    }
};

inline Programs programs(int argc, char** argv)
{
    if (argc == 1)
        return {{{GAME_PROGRAM}, ASSETS_DIR, "   Mr. Wuzzet"}, {BARE_PROGRAM}, "", 1.10};
    if (argc != 4)
        throw std::runtime_error("arguments: none, or WINE GAME.EXE BARE.EXE");
    // Under Wine the floor is a Win32 window, far lighter than Qt's: the
    // goal leaves the game more room beside it.
    return {{{argv[1], argv[2]}, ASSETS_DIR, "   Mr. Wuzzet"}, {argv[1], argv[3]}, " under Wine", 1.25};
}

}  // namespace bench
