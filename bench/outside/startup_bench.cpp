// Start-up and peak memory: the game and the bare window started in turn,
// each timed to its first frame, left a moment, then closed.
#include "programs.h"
#include "row.h"
#include "stats.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

namespace {

constexpr int rounds = 15;
// Time for whatever a program does just after its first frame to count
// towards its peak memory.
constexpr auto linger = std::chrono::milliseconds(300);

struct Samples {
    std::vector<double> seconds, kib;
};

void sample(Display* d, const bench::Program& p, Samples& s)
{
    bench::Launch run(d, p);
    s.seconds.push_back(run.seconds_to_frame());
    std::this_thread::sleep_for(linger);
    s.kib.push_back(double(run.close()));
}

}  // namespace

int main(int argc, char** argv)
try {
    const bench::Programs programs = bench::programs(argc, argv);
    Display* d = bench::open_display();
    // One run of each first, not counted: it fills the disk and font caches.
    const bench::Program game = programs.game;
    bench::Program bare;
    {
        bench::Launch first(d, game);
        bare = programs.bare(first.width(), first.height());
        first.close();
        bench::Launch(d, bare).close();
    }
    // In turns, the order swapped each round, so that drift in the machine
    // falls on both alike.
    Samples g, b;
    for (int i = 0; i < rounds; ++i) {
        if (i % 2) {
            sample(d, game, g);
            sample(d, bare, b);
        } else {
            sample(d, bare, b);
            sample(d, game, g);
        }
    }

    const double gs = bench::median(g.seconds), bs = bench::median(b.seconds);
    const double start_ratio = gs / bs;
    bench::print({"start-up to first frame" + programs.under, bench::fixed(gs * 1e3, 1) + " ms",
                  bench::fixed(bs * 1e3, 1) + " ms", bench::fixed(start_ratio, 2),
                  "ratio <= " + bench::fixed(programs.startup_goal, 2), start_ratio <= programs.startup_goal});
    const double gk = bench::median(g.kib), bk = bench::median(b.kib);
    const double memory_ratio = gk / bk;
    bench::print({"peak memory, started" + programs.under, bench::fixed(gk / 1024, 1) + " MiB",
                  bench::fixed(bk / 1024, 1) + " MiB", bench::fixed(memory_ratio, 2), "ratio <= 1.10",
                  memory_ratio <= 1.10});
} catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
}
