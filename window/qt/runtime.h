// The forms run time on Qt Widgets: the window, its event loop and the
// toolkit's box, made on the middle's runtime (backend.h).
#pragma once

#include "desktop_runtime.h"
#include "surface.h"

#include <QApplication>

#include <memory>

namespace forms::qt {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public PeersOn<DesktopRuntime, Peer, Surface> {
public:
    // Needs the QApplication; installs the classic look for the program.
    explicit Runtime(const design::Design& design);
    ~Runtime() override;

    // The shared opening, handing back the window it showed.
    QWidget& open(Form& form);
    // The window once opened, else null.
    Surface* surface() const { return surface_.get(); }

private:
    Surface& surface_of() override { return *surface_; }
    void frame(const design::Design& d, Window& window) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override { surface_->show(); }
    int loop() override { return QApplication::exec(); }
    int show_box(const BoxRequest& box) override;

    std::unique_ptr<Surface> surface_;  // owns the widgets
};

}  // namespace forms::qt
