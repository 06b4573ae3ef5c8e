// The programs the outside benchmarks start: the game as the player starts
// it, in the folder of its pictures, and beside it the bare window and the
// window of the game's texts alone.  The build puts in GAME_PROGRAM,
// BARE_PROGRAM, TEXT_PROGRAM and ASSETS_DIR.
#pragma once

#include "launch.h"

#include <string>

namespace bench {

inline Program game() { return {{GAME_PROGRAM}, ASSETS_DIR, "   Mr. Wuzzet"}; }

// A window of the game's own size, so that only the content differs.
inline Program bare(int width, int height)
{
    return {{BARE_PROGRAM, "bare window", std::to_string(width), std::to_string(height)}, ".", "bare window"};
}

inline Program texts(int width, int height)
{
    return {{TEXT_PROGRAM, "text window", std::to_string(width), std::to_string(height)}, ".", "text window"};
}

}  // namespace bench
