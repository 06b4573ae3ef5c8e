// The forms run time on the native Windows API: the window, its event loop
// and the desktop's box, made on the middle's runtime (backend.h).
#pragma once

#include "base_runtime.h"
#include "form_window.h"
#include "timer_clock.h"

#include <windows.h>

#include <memory>

namespace forms::win32 {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public BaseRuntime {
public:
    explicit Runtime(const design::Design& design) : BaseRuntime(design) {}

    // The shared opening, handing back the window it showed.
    HWND open(Form& form);
    // The window once opened, else null.
    HWND window() const { return form_window_ ? form_window_->hwnd() : nullptr; }

private:
    std::unique_ptr<Framed> frame(const design::Design& d, Window& window) override;
    std::unique_ptr<ControlPeer> peer(const Making& m) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override;
    int loop() override { return run_messages(); }
    int show_box(const BoxRequest& box) override;

    FormWindow* form_window_ = nullptr;  // the middle's, from frame() on
};

}  // namespace forms::win32
