// The forms run time in a web page: the window in #Form1 on the shared
// opening, the page's own event loop, and the services only a page gives.
#pragma once

#include "desktop_runtime.h"

#include <memory>

namespace forms::web {

class Window;

class Runtime : public DesktopRuntime {
public:
    explicit Runtime(const design::Design& design);
    ~Runtime() override;

    // The one run time of the page, for its events; null before it is made.
    static Runtime* current();
    // The window once built, else null.
    Window* window() { return window_.get(); }

private:
    void build(Form& form) override;
    void show() override;
    // The page's own: its events drive the game from here on.
    int loop() override { return 0; }
    int show_box(const std::string& prompt, Buttons buttons, bool fault) override;
    Picture picture_of(std::string file, Raster raster) override;

    std::unique_ptr<Window> window_;
};

}  // namespace forms::web
