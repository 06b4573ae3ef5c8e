// The conformance suite's driver on the Windows backend: the player's
// mouse and keys through the desktop's own input queue, the screen read
// back, under Wine on a display of its own.
#pragma once

#include "driver.h"
#include "win32/runtime.h"

#include <windows.h>

namespace conformance {

class Win32Driver : public Driver {
public:
    // The desktop's own: the loop, the input queue, the boxes.
    forms::BaseRuntime& runtime() override { return rt_; }
    bool pump_until(const std::function<bool()>& done, int ms) override;
    void on_next_box(std::function<Key(const Box&)> act) override;
    void key(Key k) override;
    void hold(Key k) override;
    void press(Point p) override;
    void release(Point p) override;
    void click(Point p) override;
    void double_click(Point p) override;
    void close() override;

    // The window and its child windows, found where the design puts them.
    void open(forms::Form& form) override;
    Frame frame() override;
    Shot shoot() override;
    Painted painted(const forms::LoadedPicture& picture) override;
    Rgb system_colour(int index) override;
    Pointer window_pointer() override;
    bool any_window_shown() override;
    std::string control_at(Point p) override;
    Shown shown(const std::string& name, int index) override;
    Words words(const std::string& name, int index) override;
    Pointer pointer(const std::string& name, int index) override;
    std::string focus() override;
    void focus_on(const std::string& name) override;

    // For the backend's own tests: a control's child window is found where
    // the design puts it at the desktop's dpi.
    HWND window() const { return window_; }
    HWND child(const std::string& name, int index = -1) const;

private:
    forms::win32::Runtime rt_{forms::design::form1()};
    HWND window_ = nullptr;
};

}  // namespace conformance
