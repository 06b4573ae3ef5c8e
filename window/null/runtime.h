// The forms run time on no toolkit at all: the window's pixels in memory,
// input the test feeds as a desktop delivers it, a clock the test drives,
// boxes the test answers.  It runs the
// conformance suite and the layer's own tests beside the real backends, and is
// where a new backend starts.
#pragma once

#include "desktop_runtime.h"
#include "events.h"
#include "surface.h"
#include "timer_clock.h"

#include <functional>

namespace forms::null {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public PeersOn<DesktopRuntime, Peer, Surface> {
public:
    explicit Runtime(const design::Design& design) : PeersOn(design) {}
    // The clocks go before the time they count on.
    ~Runtime() override { unbind(); }

    Surface& surface() { return surface_; }
    Time& time() { return time_; }
    // The player's raw input.
    Events& events() { return events_; }
    // Answers the next box as it opens, once; without it, a box answers
    // as to Enter.  The box has the keys meanwhile: no element has the
    // focus.
    std::function<int(const BoxRequest&)> on_box;
    // The close box.
    [[noreturn]] void close() { end(); }

private:
    Surface& surface_of() override { return surface_; }
    void frame(const design::Design& d, Window& window) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override { surface_.shown = true; }
    int loop() override { return 0; }
    int show_box(const BoxRequest& box) override;

    Surface surface_;
    Time time_;
    Events events_{surface_, time_};
};

}  // namespace forms::null
