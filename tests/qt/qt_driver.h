// The conformance suite's driver on the Qt backend: the offscreen
// platform, Qt's own test input, widgets found by their controls' names.
#pragma once

#include "driver.h"
#include "qt/runtime.h"

#include <QWidget>

namespace conformance {

// Pairs a runtime, built from the design, with the window that open() gets from it, and answers
// the suite's calls out of the two. open() must come before any call that touches the window.
// Tests of the backend itself can step past the interface through window() and widget().
class QtDriver : public Driver {
public:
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

    // For the backend's own tests.
    QWidget& window() const { return *window_; }
    // The default index finds a control outside any array; throws std::logic_error where no widget
    // bears the name.
    QWidget& widget(const std::string& name, int index = -1) const;

private:
    forms::qt::Runtime rt_{forms::design::form1()};
    // Null until open(), and never deleted here.
    QWidget* window_ = nullptr;
};

}  // namespace conformance
