// Start-up and peak memory: the game, the window of its texts alone and
// the bare window started in turn, each timed to its first frame, left a
// moment, then closed.  The game is held to the window of its texts, the
// floor that any window with these words pays in fonts and shaping; the
// bare window's row shows what the words cost.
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

int main()
try {
    Display* d = bench::open_display();
    // One run of each first, not counted: it fills the disk and font caches.
    bench::Program game = bench::game(), texts, bare;
    {
        bench::Launch first(d, game);
        texts = bench::texts(first.width(), first.height());
        bare = bench::bare(first.width(), first.height());
        first.close();
        bench::Launch(d, texts).close();
        bench::Launch(d, bare).close();
    }
    // In turns, the order turned each round, so that drift in the machine
    // falls on all alike.
    Samples g, t, b;
    std::vector<std::pair<const bench::Program*, Samples*>> order{{&game, &g}, {&texts, &t}, {&bare, &b}};
    for (int i = 0; i < rounds; ++i) {
        for (const auto& [program, samples] : order)
            sample(d, *program, *samples);
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }

    const double cpu = bench::median(g.cpu), kib = bench::median(g.kib);
    const double start_ratio = cpu / bench::median(t.cpu), memory_ratio = kib / bench::median(t.kib);
    bench::print({"start-up to first frame", start_up(g), start_up(t) + ", its texts alone",
                  bench::fixed(start_ratio, 2), "ratio <= 1.10", start_ratio <= 1.10});
    bench::print({"start-up to first frame", start_up(g), start_up(b) + ", an empty window",
                  bench::fixed(cpu / bench::median(b.cpu), 2), "-", true});
    bench::print({"peak memory, started", mib(kib), mib(bench::median(t.kib)) + ", its texts alone",
                  bench::fixed(memory_ratio, 2), "ratio <= 1.05", memory_ratio <= 1.05});
    bench::print({"peak memory, started", mib(kib), mib(bench::median(b.kib)) + ", an empty window",
                  bench::fixed(kib / bench::median(b.kib), 2), "-", true});
} catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
}
