// The window in the page (#Form1), as the program knows it: its design,
// its elements by number, their place in the making order, for the page's
// events, and the timers' clocks by number, for their wake-ups.
#pragma once

#include "backend.h"
#include "design.h"

#include <map>
#include <vector>

namespace forms::web {

class TimerClock;

class Elements : public Framed {
public:
    explicit Elements(const design::Design& d) : design_(d) {}
    const design::Design& design() const { return design_; }

    // The number of the element of `d`, made now.
    int add(const design::Control& d, Input& input);
    // The number of the element of `d`, or -1 where it has none yet.
    int id_of(const design::Control* d) const;
    Input& input(int id) { return *inputs_.at(id); }

    int add(TimerClock& clock);
    TimerClock& clock(int id) { return *clocks_.at(id); }

private:
    const design::Design& design_;
    std::vector<Input*> inputs_;
    std::map<const design::Control*, int> ids_;
    std::vector<TimerClock*> clocks_;
};

}  // namespace forms::web
