// The conformance suite's driver on the web backend: the suite runs in the
// game's own page, its waits yield to the page's event loop, and the
// player's mouse and keys come as real browser input from the runner
// (suite.js), which also takes the window's screenshots.
#pragma once

#include "driver.h"
#include "web/runtime.h"

namespace conformance {

class WebDriver : public Driver {
public:
    ~WebDriver() override;

    forms::BaseRuntime& runtime() override { return rt_; }
    void open(forms::Form& form) override;
    bool pump_until(const std::function<bool()>& done, int ms) override;
    void click(Point p) override;
    void double_click(Point p) override;
    void press(Point p) override;
    void release(Point p) override;
    void key(Key k) override;
    void hold(Key k) override;
    void on_next_box(std::function<Key(const Box&)> act) override;
    Shown shown(const std::string& name, int index) override;
    Pointer pointer(const std::string& name, int index) override;
    void focus_on(const std::string& name) override;
    std::string control_at(Point p) override;
    std::string focus() override;
    Frame frame() override;
    Pointer window_pointer() override;
    bool any_window_shown() override;
    Shot shoot() override;
    Painted painted(const forms::LoadedPicture& picture) override;
    Rgb system_colour(int index) override;
    Words words(const std::string& name, int index) override;
    void close() override;

    // The box has come onto the page: the answer asked for, if any.
    static void box_opened();

private:
    forms::web::Runtime rt_{forms::design::form1()};
};

}  // namespace conformance
