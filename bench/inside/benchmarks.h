// The in-process benchmarks on the game's window, registered with Google
// Benchmark, and the tick precision, which the event loop paces.
#pragma once

#include "game_window.h"

namespace bench {

// "move": one tick of the game, ten pictures loaded and the cells whose
// pixels changed repainted on the screen; "decode": the same ten files
// read and decoded with nothing else; "round_trip": an X round trip, by
// which a move is known to be on the screen.
void register_move(GameWindow& game);

// "click": a click on the cell that holds the Wuzzet to the end of the
// repaint that shows it gone, one sample a repetition.
void register_click(GameWindow& game);

struct Ticks {
    double median_ms;         // interval between moves
    double p99_deviation_ms;  // from the requested interval
    double max_deviation_ms;
    // The same, of a thread that sleeps to the same pace meanwhile.
    double machine_max_deviation_ms;
};

// Runs the game's timer at `interval_ms` until `intervals` intervals
// between moves have passed.
Ticks tick_precision(GameWindow& game, int interval_ms, int intervals);

}  // namespace bench
