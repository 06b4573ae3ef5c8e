// What every backend shares of the run time: the opening of the window,
// chance from the clock, message boxes that hold the ticks back, the end,
// and the order of the run-time error.  A backend supplies its window, its
// event loop and its toolkit's boxes through the hooks below.
#pragma once

#include "bmp.h"
#include "design.h"
#include "forms.h"
#include "generator.h"
#include "picture_loads.h"

#include <vector>

namespace forms {

class TimerPeer;

class DesktopRuntime : public Runtime {
public:
    // The design of the window the form is opened in: a backend knows no
    // game of its own.
    explicit DesktopRuntime(const design::Design& design);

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
    // shows (picture_loads.h); a picture that cannot be read is a run-time
    // error naming the file.
    Picture load_picture(const std::string& file) final;

    // While a box is open: the game's procedures are not written to be
    // entered again while one of them waits on a box, so ticks are dropped.
    bool ticks_held() const { return boxes_open_ > 0; }
    // The timers, told when the last open box closes (timer_rule.h).
    void watch(TimerPeer& timer) { timers_.push_back(&timer); }
    void unwatch(TimerPeer& timer) { std::erase(timers_, &timer); }

    const design::Design& design() const { return design_; }

protected:
    // The window, hidden, with a bound peer for every control of the form.
    virtual void build(Form& form) = 0;
    virtual void show() = 0;
    // Runs the events until the program ends; a backend whose loop is the
    // host's own (a browser's) returns at once.
    virtual int loop() = 0;

    // The toolkit's own modal box, titled with the design's title: a
    // `fault` shows the toolkit's error icon.
    virtual int show_box(const std::string& prompt, Buttons buttons, bool fault) = 0;

    // The one part of a picture load that is a backend's: `raster`, read,
    // checked, decoded and cut to the corner a cell shows by this layer,
    // turned into what the toolkit draws, under the name of its `file`.
    virtual Picture picture_of(std::string file, Raster raster) = 0;
    // Added to the sentence of a picture that cannot be loaded: what else
    // the player needs to know, or "".
    virtual std::string picture_hint(const std::string&) const { return {}; }

private:
    const design::Design& design_;
    PictureLoads loads_;
    Generator generator_;
    int boxes_open_ = 0;
    std::vector<TimerPeer*> timers_;
};

}  // namespace forms
