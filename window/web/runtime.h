// The forms run time in a web page: the window in #Form1, the page's own
// event loop, and the run-time services the game relies on.
#pragma once

#include "forms.h"
#include "generator.h"

#include <memory>

namespace forms::web {

class Window;

class Runtime : public forms::Runtime {
public:
    Runtime();
    ~Runtime() override;

    // Builds the window from the design, raises the form's load and shows
    // the window; then returns, and the page's events drive the game.
    int run(Form& form) override;

    int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) override;
    Picture load_picture(const std::string& file) override;
    void randomize() override;
    float rnd() override;
    [[noreturn]] void end() override;
    // Said on the console and in a box; then the game ends.
    [[noreturn]] void error(const std::string& message) override;

    // The one run time of the page, for its events; null before run().
    static Runtime* current();
    Window* window() { return window_.get(); }

private:
    std::unique_ptr<Window> window_;
    Generator generator_;
    // While a box is open: the game's procedures are not written to be
    // entered again while one of them waits on a box, so ticks are dropped.
    int boxes_open_ = 0;
};

}  // namespace forms::web
