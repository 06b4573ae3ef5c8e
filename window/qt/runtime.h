// The forms run time on Qt Widgets: the window, its event loop and the
// toolkit's box, made on the middle's runtime (backend.h).
#pragma once

#include "base_runtime.h"
#include "form_window.h"

#include <QApplication>

#include <memory>

namespace forms::qt {

// The peer of each kind (peers.cpp).
template <Kind>
class Peer;

class Runtime : public BaseRuntime {
public:
    // Needs the QApplication; installs the classic look for the program.
    explicit Runtime(const design::Design& design);

    // The shared opening, handing back the window it showed.
    QWidget& open(Form& form);
    // The window once opened, else null.
    FormWindow* form_window() const { return form_window_; }

private:
    std::unique_ptr<Framed> frame(const design::Design& d, Window& window) override;
    std::unique_ptr<ControlPeer> peer(const Making& m) override;
    std::unique_ptr<Clock> clock(std::function<void()> woken) override;
    void show() override { form_window_->show(); }
    int loop() override { return QApplication::exec(); }
    int show_box(const BoxRequest& box) override;

    FormWindow* form_window_ = nullptr;  // the middle's, which owns the widgets
};

}  // namespace forms::qt
