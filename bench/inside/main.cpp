// The in-process figures: one move beside decoding its pictures, a click to
// the screen, and the timer's precision at three paces.
#include "benchmarks.h"
#include "qt/x_drawing.h"
#include "row.h"
#include "samples.h"
#include "stats.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include <unistd.h>

namespace {

constexpr double frame_ms = 1000.0 / 60;
constexpr int paces[] = {400, 1000, 1400};  // master at level 4, master and beginer at level 1
// Three paces at 25 intervals take about 25 * (0.4 + 1 + 1.4) = 70 seconds.
constexpr int intervals = 25;

void print_move(const bench::Samples& s)
{
    // Samples are in seconds, hence the 1e6 for microseconds. The names must match those given in
    // register_move, since at() throws on an unknown one.
    const double game = bench::median(s.seconds.at("move")), floor = bench::median(s.seconds.at("decode"));
    bench::print({"one move: 10 loads, 9 cells on screen", bench::fixed(game * 1e6, 0) + " us",
                  bench::fixed(floor * 1e6, 0) + " us (decode)", bench::fixed(game / floor, 2), "ratio <= 1.5",
                  game / floor <= 1.5});
    // The screen's part of the floor too: the round trip a move is seen
    // on the screen by.
    const double seen = floor + bench::median(s.seconds.at("round_trip"));
    bench::print({"one move beside decoding and an X round trip", bench::fixed(game * 1e6, 0) + " us",
                  bench::fixed(seen * 1e6, 0) + " us (decode + round trip)", bench::fixed(game / seen, 2),
                  "ratio <= 1.5", game / seen <= 1.5});
    // Timed with the clock paused during painting, so the gap between this figure and the whole
    // move's is the painting and the wait for the X server.
    const double loads = bench::median(s.seconds.at("move_loads"));
    bench::print({"one move's 10 loads, before the painting", bench::fixed(loads * 1e6, 0) + " us",
                  bench::fixed(floor * 1e6, 0) + " us (decode)", bench::fixed(loads / floor, 2), "ratio <= 1.5",
                  loads / floor <= 1.5});
}

// A move with a picture at the limits for the empty cell costs what one
// with the game's own does.
void print_limit_moves(const bench::Samples& s)
{
    const double own = bench::median(s.seconds.at("move"));
    for (const auto& [name, what] : {std::pair{"move_limit_rows", "48 MB 4000 x 4000 24-bit"},
                                     std::pair{"move_limit_runs", "1 KB run-length 4000 x 4000"}}) {
        const double with = bench::median(s.seconds.at(name));
        // Judged by difference, not ratio: with 0.0115 s against 0.0100 s the row shows +1.50 ms
        // and meets the goal.
        bench::print({std::string("one move, a ") + what + " empty cell", bench::fixed(with * 1e6, 0) + " us",
                      bench::fixed(own * 1e6, 0) + " us (the game's own)", bench::fixed((with - own) * 1e3, 2, true) + " ms",
                      "<= +2 ms", with - own <= 2e-3});
    }
}

void print_click(const bench::Samples& s)
{
    const std::vector<double>& clicks = s.seconds.at("click");
    // With 300 clicks the nearest rank is 297, so the three slowest do not decide the result.
    const double p99 = bench::percentile(clicks, 99) * 1e3;
    const std::string game =
        "p99 " + bench::fixed(p99, 2) + " ms (median " + bench::fixed(bench::median(clicks) * 1e3, 2) + ")";
    bench::print({"click to cell on screen", game,
                  bench::fixed(frame_ms, 1) + " ms (frame)", bench::fixed(p99 / frame_ms, 2), "p99 <= 16.7 ms",
                  p99 <= frame_ms});
}

void print_ticks(int pace, const bench::Ticks& t)
{
    bench::print({"tick every " + std::to_string(pace) + " ms, " + std::to_string(intervals) + " intervals",
                  bench::fixed(t.median_ms, 2) + " ms; dev p99 " + bench::fixed(t.p99_deviation_ms, 2) + ", max " +
                      bench::fixed(t.max_deviation_ms, 2) + " ms",
                  std::to_string(pace) + " ms; a sleeping thread: dev max " +
                      bench::fixed(t.machine_max_deviation_ms, 2) + " ms",
                  bench::fixed(t.median_ms / pace, 4), "dev p99 <= 1 ms, max <= 2 ms",
                  t.p99_deviation_ms <= 1 && t.max_deviation_ms <= 2});
}

}  // namespace

int main(int argc, char** argv)
try {
    // As the game draws.
    forms::qt::draw_over_the_connection();
    // Must exist before any widget is made; being declared before the game window, it is also
    // destroyed after it.
    QApplication app(argc, argv);
    // The pictures are opened by bare file name, so the folder must be entered before the window
    // opens and before register_move copies wuzzet.bmp from it.
    if (::chdir(ASSETS_DIR) != 0)
        throw std::runtime_error("cannot enter " ASSETS_DIR);
    // The registered benchmarks hold a reference to this window, so it has to outlive the run.
    bench::GameWindow game;

    bench::register_move(game);
    bench::register_click(game);
    // Shuffles the repetitions of different benchmarks together, so that a slow spell of the
    // machine does not fall on one figure alone. The program's own arguments are not passed on.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char* args[] = {argv[0], interleave};
    int count = 2;
    benchmark::Initialize(&count, args);
    bench::Samples samples;
    // Passing the collector as the reporter keeps the library's usual table off standard output,
    // and the rows are printed from it afterwards.
    benchmark::RunSpecifiedBenchmarks(&samples);
    // A failed repetition leaves a message instead of a sample, so the run ends here before
    // medians are taken from incomplete data.
    if (!samples.errors.empty())
        throw std::runtime_error(samples.errors);
    print_move(samples);
    print_limit_moves(samples);
    print_click(samples);

    // Runs after the benchmarks because it starts the game's real timer, whereas they call its
    // tick directly.
    for (int pace : paces)
        print_ticks(pace, bench::tick_precision(game, pace, intervals));
} catch (const std::exception& e) {
    std::fprintf(stderr, "inside_bench: %s\n", e.what());
    return 1;
}
