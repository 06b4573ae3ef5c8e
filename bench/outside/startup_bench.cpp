// Start-up and peak memory: the game and its floors (programs.h) started in
// turn, each timed to its first frame, left a moment, then closed.  On
// Linux the game is held to the window of its texts, the floor that any
// window with these words pays in fonts and shaping; the bare window's row
// shows what the words cost.  Under Wine it is held to the bare window.
#include "programs.h"
#include "row.h"
#include "stats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int rounds = 15;
// Time for whatever a program does just after its first frame to count
// towards its peak memory.
constexpr auto linger = std::chrono::milliseconds(300);

struct Samples {
    std::vector<double> cpu, seconds, kib;
};

void sample(Display* d, const bench::Program& p, Samples& s)
{
    bench::Launch run(d, p);
    s.cpu.push_back(run.cpu_seconds_to_frame());
    s.seconds.push_back(run.seconds_to_frame());
    std::this_thread::sleep_for(linger);
    s.kib.push_back(double(run.close()));
}

std::string ms(double seconds) { return bench::fixed(seconds * 1e3, 1) + " ms"; }
std::string mib(double kib) { return bench::fixed(kib / 1024, 1) + " MiB"; }

// Processor time is what is held: other programs on the machine lengthen
// the time on the clock, shown beside it.
std::string start_up(const Samples& s)
{
    return ms(bench::median(s.cpu)) + " CPU (" + ms(bench::median(s.seconds)) + " wall)";
}

}  // namespace

int main(int argc, char** argv)
try {
    const bench::Programs programs = bench::programs(argc, argv);
    Display* d = bench::open_display();
    // One run of each first, not counted: it fills the disk and font caches.
    const bench::Program game = programs.game;
    std::vector<bench::Program> floors;
    {
        bench::Launch first(d, game);
        for (const bench::Floor& f : programs.floors)
            floors.push_back(f.at(first.width(), first.height()));
        first.close();
        for (const bench::Program& f : floors)
            bench::Launch(d, f).close();
    }
    // In turns, the order turned each round, so that drift in the machine
    // falls on all alike.
    Samples g;
    std::vector<Samples> f(floors.size());
    std::vector<std::pair<const bench::Program*, Samples*>> order{{&game, &g}};
    for (std::size_t i = 0; i < floors.size(); ++i)
        order.emplace_back(&floors[i], &f[i]);
    for (int i = 0; i < rounds; ++i) {
        for (const auto& [program, samples] : order)
            sample(d, *program, *samples);
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }

    // A row beside each floor, held to the floor's goal where it has one.
    auto row = [&](const std::string& figure, const std::string& game_figure, const bench::Floor& floor,
                   const std::string& floor_figure, double ratio, double goal) {
        bench::print({figure + programs.under, game_figure, floor_figure + ", " + floor.shown, bench::fixed(ratio, 2),
                      goal > 0 ? "ratio <= " + bench::fixed(goal, 2) : "-", ratio <= goal});
    };
    const double cpu = bench::median(g.cpu), kib = bench::median(g.kib);
    for (std::size_t i = 0; i < floors.size(); ++i)
        row("start-up to first frame", start_up(g), programs.floors[i], start_up(f[i]), cpu / bench::median(f[i].cpu),
            programs.floors[i].startup_goal);
    for (std::size_t i = 0; i < floors.size(); ++i)
        row("peak memory, started", mib(kib), programs.floors[i], mib(bench::median(f[i].kib)),
            kib / bench::median(f[i].kib), programs.floors[i].memory_goal);
} catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
}
