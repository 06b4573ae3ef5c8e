// The draws stay in [0, 1), reseeds a microsecond apart part ways, and the
// cell a tick picks is as likely any of the nine.
#include "generator.h"
#include "null/runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace {

std::array<float, 3> first_draws(forms::Generator& g, std::uint64_t seed)
{
    g.reseed(seed);
    return {g.draw(), g.draw(), g.draw()};
}

}  // namespace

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

TEST(Generator, ReseedsAMicrosecondApartDiffer)
{
    forms::Generator g;
    const std::uint64_t now = forms::clock_micros();
    for (std::uint64_t t = now; t < now + 1000; ++t)
        ASSERT_NE(first_draws(g, t), first_draws(g, t + 1)) << t;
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

TEST(Generator, RuntimeReseedsFromTheClock)
{
    forms::null::Runtime rt{forms::design::form1()};
    rt.randomize();
    const float a = rt.rnd(), b = rt.rnd();
    const std::uint64_t then = forms::clock_micros();
    while (forms::clock_micros() == then) {
    }
    rt.randomize();
    EXPECT_NE(std::make_pair(a, b), std::make_pair(rt.rnd(), rt.rnd()));
}
