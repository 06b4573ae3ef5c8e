// The game's chance: a generator reseeded from the time of day before
// every draw, shared by the backends.
#pragma once

#include <chrono>
#include <cstdint>

namespace forms {

// A 64-bit counter stirred at each step, so that seeds a microsecond apart
// start far apart, and a reseed costs nothing beside the move it picks:
// the tick reseeds before each of its draws.
class Generator {
public:
    // `micros` is the time of day in microseconds, so that two reseeds a
    // tick apart start from different states.
    void reseed(std::uint64_t micros) { state_ = micros; }

    // 0 <= r < 1 strictly: 24 random bits over 2^24, exact in a float.
    float draw() { return float(next() >> 40) / 16777216.0f; }

private:
    std::uint64_t next()
    {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    std::uint64_t state_ = 0;
};

// The clock, in microseconds: what the generator is reseeded from.
inline std::uint64_t clock_micros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace forms
