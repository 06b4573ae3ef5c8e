// The two programs the outside benchmarks start: the game as the player
// starts it, in the folder of its pictures, and the bare window beside it.
// The build puts in GAME_PROGRAM, BARE_PROGRAM and ASSETS_DIR.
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

}  // namespace bench
