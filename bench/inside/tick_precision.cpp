#include "benchmarks.h"
#include "stats.h"

#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// |interval - `interval_ms`| between each two of `times`.
std::vector<double> deviations(const std::vector<Clock::time_point>& times, int interval_ms,
                               std::vector<double>* lengths = nullptr)
{
    std::vector<double> d;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count();
        if (lengths)
            lengths->push_back(ms);
        d.push_back(std::abs(ms - interval_ms));
    }
    return d;
}

// A thread that sleeps to the same pace meanwhile: how precisely the
// machine wakes a waiting thread at all, whatever the game does.
class Sleeper {
public:
    explicit Sleeper(int interval_ms) : interval_ms_(interval_ms), thread_([this] { run(); }) {}
    double stop()
    {
        done_ = true;
        thread_.join();
        return percentile(deviations(wakes_, interval_ms_), 100);
    }

private:
    void run()
    {
        auto next = Clock::now();
        while (!done_) {
            next += std::chrono::milliseconds(interval_ms_);
            std::this_thread::sleep_until(next);
            wakes_.push_back(Clock::now());
        }
    }

    const int interval_ms_;
    std::atomic<bool> done_ = false;
    std::vector<Clock::time_point> wakes_;
    std::thread thread_;
};

}  // namespace

Ticks tick_precision(GameWindow& game, int interval_ms, int intervals)
{
    Form1& form = game.form();
    std::vector<Clock::time_point> moves;
    QEventLoop loop;
    // The move runs as the count's change: its start is taken there, and
    // the game's own move follows.
    const forms::Handler move = form.Text1.on_change;
    form.Text1.on_change = [&] {
        moves.push_back(Clock::now());
        move();
        if (moves.size() > std::size_t(intervals)) {
            form.Timer1.set_enabled(false);
            loop.quit();
        }
    };
    Sleeper sleeper(interval_ms);
    // What go! and the score watch set for a pace.
    form.Timer1.set_interval(interval_ms);
    form.Timer1.set_enabled(true);
    loop.exec();
    form.Text1.on_change = move;
    const double machine = sleeper.stop();

    std::vector<double> lengths;
    const std::vector<double> d = deviations(moves, interval_ms, &lengths);
    return {median(lengths), percentile(d, 99), percentile(d, 100), machine};
}

}  // namespace bench
