#include "benchmarks.h"
#include "limit_pictures.h"

#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <filesystem>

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
            game.until_on_screen(game.tick());
        }
    }));
    // Nothing painted, the X round trip alone: what seeing to it that any
    // move is on the screen costs beside the decoding.
    sampled(benchmark::RegisterBenchmark("round_trip", [&game](benchmark::State& state) {
        for (auto _ : state)
            game.until_on_screen({});
    }));
    // Its loads alone, up to the painting: what the layer adds to decoding.
    sampled(benchmark::RegisterBenchmark("move_loads", [&game](benchmark::State& state) {
        for (auto _ : state) {
            const std::vector<QWidget*> changed = game.tick();
            state.PauseTiming();
            game.until_on_screen(changed);
            state.ResumeTiming();
        }
    }));
    // The same in a folder whose empty cell is a picture at the limits.
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mrwuzzet-bench-limits";
    for (const auto& [name, bytes] : {std::pair{"move_limit_rows", limits::uncompressed()},
                                      std::pair{"move_limit_runs", limits::run_length()}}) {
        const std::filesystem::path in = folder / name;
        std::filesystem::create_directories(in);
        std::filesystem::copy_file("wuzzet.bmp", in / "wuzzet.bmp", std::filesystem::copy_options::overwrite_existing);
        write_file((in / "nowuzzet.bmp").string(), bytes);
        sampled(benchmark::RegisterBenchmark(name, [&game, in](benchmark::State& state) {
            const std::filesystem::path was = std::filesystem::current_path();
            std::filesystem::current_path(in);
            for (auto _ : state) {
                game.until_on_screen(game.tick());
            }
            std::filesystem::current_path(was);
        }));
    }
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
