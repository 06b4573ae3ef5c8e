#include "benchmarks.h"

#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

// What one move loads: every cell emptied, then the Wuzzet in one.
constexpr const char* move_pictures[] = {"nowuzzet.bmp", "nowuzzet.bmp", "nowuzzet.bmp", "nowuzzet.bmp",
                                         "nowuzzet.bmp", "nowuzzet.bmp", "nowuzzet.bmp", "nowuzzet.bmp",
                                         "nowuzzet.bmp", "wuzzet.bmp"};

// Fifteen samples of each, their turns shuffled together by the run.
benchmark::internal::Benchmark* sampled(benchmark::internal::Benchmark* b)
{
    return b->Repetitions(15)->MinTime(0.2)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

void register_move(GameWindow& game)
{
    sampled(benchmark::RegisterBenchmark("move", [&game](benchmark::State& state) {
        for (auto _ : state) {
            game.form().Timer1.tick();
            game.until_on_screen(game.cells());
        }
    }));
    sampled(benchmark::RegisterBenchmark("decode", [](benchmark::State& state) {
        for (auto _ : state)
            for (const char* file : move_pictures) {
                QImageReader reader(QString::fromLatin1(file), "bmp");
                QImage image = reader.read();
                benchmark::DoNotOptimize(image.constBits());
            }
    }));
}

}  // namespace bench
