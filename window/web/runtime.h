// The forms run time in a web page: the window in #Form1 on the shared
// opening, the page's own event loop, and the services only a page gives,
// made on the middle's runtime (backend.h).
#pragma once

#include "base_runtime.h"
#include "elements.h"

#include <memory>

namespace forms::web {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public BaseRuntime {
public:
    explicit Runtime(const design::Design& design);
    ~Runtime() override;

    // The one run time of the page, for its events; null before it is made.
    static Runtime* current();
    // The window once opened.
    Elements& elements() { return *elements_; }

private:
    std::unique_ptr<Framed> frame(const design::Design& d, Window& window) override;
    std::unique_ptr<ControlPeer> peer(const Making& m) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override;
    // The page's own: its events drive the game from here on.
    int loop() override { return 0; }
    int show_box(const BoxRequest& box) override;

    Elements* elements_ = nullptr;  // the middle's, from frame() on
};

}  // namespace forms::web
