// What the desktop backends share of the run time: chance from the clock,
// message boxes that hold the ticks back, the end, and the order of the
// run-time error.
#pragma once

#include "forms.h"
#include "generator.h"

namespace forms {

class DesktopRuntime : public Runtime {
public:
    int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) final;
    void randomize() final;
    float rnd() final;
    [[noreturn]] void end() final;
    // Said on standard error and in a box; then the program ends, status 1.
    [[noreturn]] void error(const std::string& message) final;

protected:
    // While a box is open: the game's procedures are not written to be
    // entered again while one of them waits on a box, so ticks are dropped.
    bool ticks_held() const { return boxes_open_ > 0; }

    // The toolkit's own modal boxes.
    virtual int show_box(const std::string& prompt, Buttons buttons) = 0;
    virtual void show_error(const std::string& message) = 0;

private:
    Generator generator_;
    int boxes_open_ = 0;
};

}  // namespace forms
