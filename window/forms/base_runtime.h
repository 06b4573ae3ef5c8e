// What every backend shares of the run time: the opening of the window,
// chance from the clock, message boxes that hold the ticks back, the end,
// the pictures' loads and the order of the run-time error.  A backend is
// a runtime made on this one, implementing the hooks of backend.h.
#pragma once

#include "backend.h"
#include "bmp.h"
#include "design.h"
#include "forms.h"
#include "generator.h"
#include "picture_loads.h"
#include "timer_rule.h"
#include "window.h"

#include <functional>
#include <optional>
#include <string>

namespace forms {

class BaseRuntime : public Runtime, public Backend {
public:
    // The design of the window the form is opened in: a backend knows no
    // game of its own.
    explicit BaseRuntime(const design::Design& design);
    ~BaseRuntime() override;

    // open(), then the backend's event loop.
    int run(Form& form) final;
    // Gives the form its design values, builds the window, raises the
    // form's load and shows the window: the load runs before the first
    // show, so what it sets is on screen from the first.
    void open(Form& form);

    int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) final;
    void randomize() final;
    float rnd() final;
    [[noreturn]] void end() final;
    // Said on standard error and in a box; then the program ends, status 1.
    [[noreturn]] void error(const std::string& message) final;
    // Read anew from the working folder, no more of it than a picture box
    // shows (picture_loads.h), decoded (decoded.h); a picture that cannot
    // be read is a run-time error naming the file.
    Picture load_picture(const std::string& file) final;

    // What else the player needs to know of a picture that cannot be
    // loaded, added to its sentence, or "": the program's own policy.
    using Hint = std::function<std::string(const std::string& file)>;
    void hint_pictures(Hint hint) { hint_ = std::move(hint); }

    // The timers, whose ticks a box holds back (timer_rule.h).
    Timers& timers() { return timers_; }

    const design::Design& design() const { return design_; }
    // The window once opened, else null.
    Window* window() { return window_ ? &*window_ : nullptr; }

private:
    int box(const std::string& prompt, Buttons buttons, bool fault);

    const design::Design& design_;
    PictureLoads loads_;
    Generator generator_;
    Hint hint_;
    Timers timers_;
    std::optional<Window> window_;
};

}  // namespace forms
