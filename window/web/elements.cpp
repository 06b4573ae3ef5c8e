/*
 * Numbers inputs and clocks by their place in two separate lists, so a control and a clock may
 * share a number.
 */
#include "elements.h"

namespace forms::web {

int Elements::add(const design::Control& d, Input& input)
{
    inputs_.push_back(&input);
    return ids_[&d] = int(inputs_.size()) - 1;
}

int Elements::id_of(const design::Control* d) const
{
    const auto it = ids_.find(d);
    return it == ids_.end() ? -1 : it->second;
}

int Elements::add(TimerClock& clock)
{
    clocks_.push_back(&clock);
    return int(clocks_.size()) - 1;
}

}  // namespace forms::web
