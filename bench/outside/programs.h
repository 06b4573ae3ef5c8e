// The programs the outside benchmarks start: the game as the player starts
// it, in the folder of its pictures, and beside it the windows it is held
// to.  With no arguments, the Linux program beside the Qt window of the
// game's texts alone and the bare Qt window (the build puts in
// GAME_PROGRAM, TEXT_PROGRAM, BARE_PROGRAM and ASSETS_DIR); with the
// arguments "WINE GAME.EXE BARE.EXE", the Windows program and the Win32
// bare window, each started by Wine.
#pragma once

#include "launch.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// A window the game's start-up and memory are set beside.
struct Floor {
    std::vector<std::string> command;
    std::string title;  // its window's, and its first argument
    std::string shown;  // what its rows say of it
    // The most the game may take beside it; 0 where its row is only shown.
    double startup_goal, memory_goal;

    // A window of the game's own size, so that only the content differs.
    Program at(int width, int height) const
    {
        Program p{command, ".", title};
        p.argv.insert(p.argv.end(), {title, std::to_string(width), std::to_string(height)});
        return p;
    }
};

struct Programs {
    Program game;
    std::vector<Floor> floors;
    std::string under;  // what the rows' names add: "" or " under Wine"
};

inline Programs programs(int argc, char** argv)
{
    const Program game{{GAME_PROGRAM}, ASSETS_DIR, "   Mr. Wuzzet"};
    if (argc == 1)
        return {game,
                {{{TEXT_PROGRAM}, "text window", "its texts alone", 1.10, 1.05},
                 {{BARE_PROGRAM}, "bare window", "an empty window", 0, 0}},
                ""};
    if (argc != 4)
        throw std::runtime_error("arguments: none, or WINE GAME.EXE BARE.EXE");
    // Under Wine the floor is a Win32 window, far lighter than Qt's: the
    // goal leaves the game more room beside it.
    return {{{argv[1], argv[2]}, ASSETS_DIR, game.title},
            {{{argv[1], argv[3]}, "bare window", "an empty window", 1.25, 1.10}},
            " under Wine"};
}

}  // namespace bench
