// One row of the table that bench/run.sh prints, written to standard output
// as tab-separated fields after the word "row"; everything else a benchmark
// prints is left out of the table.
#pragma once

#include <cstdio>
#include <string>

namespace bench {

// `value` with `decimals` digits after the point; with its sign, where
// it is a difference.
inline std::string fixed(double value, int decimals, bool signed_ = false)
{
    char s[32];
    std::snprintf(s, sizeof s, signed_ ? "%+.*f" : "%.*f", decimals, value);
    return s;
}

struct Row {
    std::string figure;
    std::string game;   // the game's median, or what stands for it
    std::string floor;  // what it is measured against
    std::string ratio;
    std::string goal;
    bool met;
};

inline void print(const Row& r)
{
    std::printf("row\t%s\t%s\t%s\t%s\t%s\t%s\n", r.figure.c_str(), r.game.c_str(), r.floor.c_str(), r.ratio.c_str(),
                r.goal.c_str(), r.goal == "-" ? "-" : r.met ? "yes" : "NO");
    std::fflush(stdout);
}

}  // namespace bench
