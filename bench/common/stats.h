// The few statistics the benchmarks report, over samples of one figure.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest sample that at least `p` percent of the
// samples do not exceed, so p99 of fewer than 100 samples is their maximum.
inline double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * v.size()));
    return v[std::max<std::size_t>(rank, 1) - 1];
}

}  // namespace bench
