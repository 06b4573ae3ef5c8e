// The game's chance: a generator reseeded from the time of day before
// every draw, shared by the backends.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace forms {

class Generator {
public:
    // `micros` is the time of day in microseconds, so that two reseeds a
    // tick apart start from different states.
    void reseed(std::uint64_t micros)
    {
        std::seed_seq seq{std::uint32_t(micros), std::uint32_t(micros >> 32)};
        engine_.seed(seq);
    }

    // 0 <= r < 1 strictly: 24 random bits over 2^24, exact in a float.
    float draw() { return float(engine_() >> 8) / 16777216.0f; }

private:
    std::mt19937 engine_;
};

// The clock, in microseconds: what the generator is reseeded from.
inline std::uint64_t clock_micros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace forms
