/*
 * Compares each press with the one before; a second press clears first_, so a quick third one
 * counts as a first again.
 */
#include "clicks.h"

#include <cmath>

namespace forms::web {

bool ClickTracker::press(int control, double x, double y, double ms)
{
    const bool second = first_ && control == control_ && ms - ms_ <= double_ms && std::fabs(x - x_) <= double_px &&
                        std::fabs(y - y_) <= double_px;
    control_ = control;
    x_ = x;
    y_ = y;
    ms_ = ms;
    first_ = !second;
    return second;
}

}  // namespace forms::web
