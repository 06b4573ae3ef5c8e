/*
 * Measures how soon a click shows: each repetition ticks the game to get a target, clicks that
 * cell, waits until its repaint has reached the screen and reports the elapsed time itself.
 */
#include "benchmarks.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

void register_click(GameWindow& game)
{
    benchmark::RegisterBenchmark("click", [&game](benchmark::State& state) {
        using Clock = std::chrono::steady_clock;
        Form1& form = game.form();
        for (auto _ : state) {
            // Below the first level's score, whose box would stop the clicks.
            form.txt_score.set_text("0");
            // The move must be on the screen before the clock starts, or its painting would count
            // towards the click.
            game.until_on_screen(game.tick());
            QWidget& cell = game.cell(form.target);

            const auto start = Clock::now();
            QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
            game.until_on_screen({&cell});
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (form.target != 0)
                state.SkipWithError("the click missed the Wuzzet");
        }
    })->Iterations(1)->Repetitions(300)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
