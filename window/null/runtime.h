// The forms run time on no toolkit at all: the window's pixels in memory,
// input the test feeds as a desktop delivers it, a clock the test drives,
// boxes the test answers.  It runs the
// conformance suite and the layer's own tests beside the real backends, and is
// where a new backend starts.
#pragma once

#include "base_runtime.h"
#include "events.h"
#include "form_window.h"
#include "timer_clock.h"

#include <functional>
#include <memory>

namespace forms::null {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public BaseRuntime {
public:
    explicit Runtime(const design::Design& design) : BaseRuntime(design) {}

    // The window once opened.
    FormWindow& form_window() { return *form_window_; }
    bool shown() const { return form_window_ && form_window_->shown; }
    Time& time() { return *time_; }
    // The player's raw input, from the window's framing on.
    Events& events() { return *events_; }
    // Answers the next box as it opens, once; without it, a box answers
    // as to Enter.  The box has the keys meanwhile: no element has the
    // focus.
    std::function<int(const BoxRequest&)> on_box;

private:
    std::unique_ptr<Framed> frame(const design::Design& d, Window& window) override;
    std::unique_ptr<ControlPeer> peer(const Making& m) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override { form_window_->shown = true; }
    int loop() override { return 0; }
    int show_box(const BoxRequest& box) override;

    FormWindow* form_window_ = nullptr;  // the middle's, from frame() on
    // Shared with the clocks, which go after the runtime's members.
    std::shared_ptr<Time> time_ = std::make_shared<Time>();
    std::unique_ptr<Events> events_;
};

}  // namespace forms::null
