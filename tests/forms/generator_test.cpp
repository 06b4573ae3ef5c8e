// The draws stay in [0, 1), and reseeds a microsecond apart part ways.
#include "generator.h"
#include "stub_desktop.h"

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

TEST(Generator, RuntimeReseedsFromTheClock)
{
    StubDesktop rt;
    rt.randomize();
    const float a = rt.rnd(), b = rt.rnd();
    const std::uint64_t then = forms::clock_micros();
    while (forms::clock_micros() == then) {
    }
    rt.randomize();
    EXPECT_NE(std::make_pair(a, b), std::make_pair(rt.rnd(), rt.rnd()));
}
