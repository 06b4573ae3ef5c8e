// The draws stay in [0, 1), each seed gives its own, the cell a tick picks
// is as likely any of the nine, and the run time reseeds from the time of
// day in microseconds.
#include "generator.h"
#include "null/runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <limits>

TEST(Generator, DrawsStayInTheUnitRange)
{
    forms::Generator g;
    const std::uint64_t now = forms::clock_micros();
    for (std::uint64_t seed : {std::uint64_t(0), std::uint64_t(1) << 32, std::numeric_limits<std::uint64_t>::max(), now}) {
        g.reseed(seed);
        for (int i = 0; i < 100'000; ++i) {
            const float r = g.draw();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
        }
    }
}

// A draw is the top 24 bits of the stirred counter's next value over 2^24:
// the draws of these seeds were worked out apart from the game (seed 0's
// are the stirrer's published first outputs, 0xE220A8397B1DCDAF, ...).
TEST(Generator, EachSeedGivesItsOwnDraws)
{
    struct Case {
        std::uint64_t seed;
        std::array<std::uint32_t, 3> bits;  // of the first three draws
        const char* what;
    };
    const Case cases[] = {
        {0, {0xE220A8, 0x6E789E, 0x06C45D}, "seed 0"},
        {1, {0x910A2D, 0xBEEB8D, 0xF893A2}, "a microsecond later"},
        {1735689600000000, {0xCE9805, 0x1301CA, 0x332278}, "1 January 2025, 00:00 UTC, in microseconds"},
        {1735689600000001, {0x781FDD, 0x2DB9AC, 0x555FCE}, "a microsecond later"},
        {1735689609180057, {0xFFFFFF, 0x205E01, 0x330CAD}, "the largest draw first: still under 1"},
        {1735689620317559, {0x000000, 0x00B20A, 0xAACCE6}, "the smallest draw first: 0"},
    };
    forms::Generator g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.reseed(c.seed);
        for (std::uint32_t bits : c.bits) {
            const float r = g.draw();
            EXPECT_EQ(r * 16777216.0f, float(bits)) << "the draw " << std::setprecision(9) << r << " is not 0x" << std::hex
                                                     << bits << " / 2^24";
            EXPECT_LT(r, 1.0f);
        }
    }
}

// The tick reseeds from the clock before its one draw, so the cells that
// seeds a microsecond apart pick must spread evenly, not in runs.
TEST(Generator, FirstDrawsOfSeedsInARowPickEveryCellAlike)
{
    forms::Generator g;
    constexpr int seeds = 90'000;
    const std::uint64_t now = forms::clock_micros();
    std::array<int, 9> picked{};
    int same_as_before = 0, before = -1;
    for (std::uint64_t t = now; t < now + seeds; ++t) {
        g.reseed(t);
        const int cell = int(g.draw() * 9);
        ++picked[cell];
        same_as_before += cell == before;
        before = cell;
    }
    for (int n : picked)
        EXPECT_NEAR(n, seeds / 9, seeds / 90) << "one cell is picked far more or less often than 1 in 9";
    EXPECT_NEAR(same_as_before, seeds / 9, seeds / 90) << "seeds in a row pick the same cell in runs";
}

// The run time's first draw after a reseed is the generator's from a seed
// the time of day took, in microseconds, while it reseeded: a clock in
// milliseconds, even counted in thousands, gives other draws.
TEST(Generator, TheRuntimeReseedsFromTheTimeOfDayInMicroseconds)
{
    using namespace std::chrono;
    auto micros = [] { return std::uint64_t(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()); };
    forms::null::Runtime rt{forms::design::form1()};
    forms::Generator g;
    for (int reseed = 0; reseed < 20; ++reseed) {
        const std::uint64_t before = micros();
        rt.randomize();
        const std::uint64_t after = micros();
        const float drawn = rt.rnd();
        bool seeded_then = false;
        for (std::uint64_t t = before; t <= after && !seeded_then; ++t) {
            g.reseed(t);
            seeded_then = g.draw() == drawn;
        }
        ASSERT_TRUE(seeded_then) << "no time from " << before << " to " << after << " us gives the draw " << drawn;
    }
}
