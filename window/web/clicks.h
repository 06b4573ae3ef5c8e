// Presses of the left button, told apart as the desktop tells them: a
// press on the same control soon after and close to the one before is the
// second press of a double-click.
#pragma once

namespace forms::web {

class ClickTracker {
public:
    // The desktop's own limits: half a second, two pixels either way.
    static constexpr double double_ms = 500;
    static constexpr double double_px = 2;

    // Whether this press is the second of a double-click; a third press
    // starts over.
    bool press(int control, double x, double y, double ms);

private:
    int control_ = -1;
    double x_ = 0, y_ = 0, ms_ = 0;
    bool first_ = false;  // the last press may start a double-click
};

}  // namespace forms::web
