// A stub backend for the game's tests: no window, no clock, no chance.
// It keeps a journal of every message box, picture load and property
// change in the order they happen, answers the questions a test scripts,
// draws the numbers a test scripts, and delivers clicks as the layer's
// click rule makes them of a shown control's mouse, and ticks as the
// layer's timer rule makes them of a clock the test winds on.
#pragma once

#include "clicks.h"
#include "forms.h"
#include "timer_rule.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fake {

// The program ended: by end() (status 0) or by a run-time error.
struct Ended : std::runtime_error {
    Ended(int status, const std::string& why) : std::runtime_error(why), status(status) {}
    int status;
};

class Runtime : public forms::Runtime {
public:
    // Journal lines, in order:
    //   "box <prompt>"            an OK box
    //   "ask <prompt>"            a Yes/No box
    //   "load <file>"
    //   "<control>.<property> = <value>"  e.g. "Picture5.picture = wuzzet.bmp"
    std::vector<std::string> journal;

    std::deque<int> answers;    // for Yes/No boxes, in order; OK boxes need none
    std::deque<float> draws;    // for rnd(), in order
    std::set<std::string> unreadable;  // picture files that fail to load
    // Runs while each box is open, given its prompt: what the window shows
    // behind it.
    std::function<void(const std::string& prompt)> while_open;

    int run(forms::Form& form) override;
    int msgbox(const std::string& prompt, forms::Buttons buttons) override;
    forms::Picture load_picture(const std::string& file) override;
    void randomize() override {}
    float rnd() override;
    [[noreturn]] void end() override;
    [[noreturn]] void error(const std::string& message) override;

    // The player's and the clock's input, delivered as a window would:
    // a click, a button's click by the toolkit, the second press of a
    // double-click; the clock on to the timer's next deadline, where it
    // has one.
    void click(forms::Clickable& c);
    void choose(forms::OptionButton& o);
    void dblclick(forms::Clickable& c);
    void tick(forms::Timer& t);

    // The draw that puts the Wuzzet into cell n.
    static float draw_for(int n) { return (n - 1 + 0.5f) / 9; }

    // The journal lines from `mark` on, that begin with `prefix`.
    std::vector<std::string> since(std::size_t mark, const std::string& prefix = "") const;

private:
    forms::Clicks* clicks(forms::Clickable& c);

    class Clock;

    forms::Timers timers_;
    std::vector<std::unique_ptr<forms::Watcher>> peers_;
    std::map<forms::Clickable*, forms::Clicks> clicks_;
    std::map<forms::Timer*, Clock*> clocks_;
};

}  // namespace fake
