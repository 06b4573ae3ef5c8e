// The forms run time in a web page: the window in #Form1, the page's own
// event loop, and the services only a page gives; the boxes, chance, the
// end and the run-time error are every backend's.
#pragma once

#include "desktop_runtime.h"

#include <memory>

namespace forms::web {

class Window;

class Runtime : public DesktopRuntime {
public:
    Runtime();
    ~Runtime() override;

    // Builds the window from the design, raises the form's load and shows
    // the window; then returns, and the page's events drive the game.
    int run(Form& form) override;

    Picture load_picture(const std::string& file) override;

    // The one run time of the page, for its events; null before it is made.
    static Runtime* current();
    // The window once built, else null.
    Window* window() { return window_.get(); }

private:
    int show_box(const std::string& prompt, Buttons buttons) override;
    void show_error(const std::string& message) override;

    std::unique_ptr<Window> window_;
};

}  // namespace forms::web
