// What the Windows backend's tests share: the message loop, the next
// message box, the player's mouse and keys through the desktop's own input
// queue, and the screen.
#pragma once

#include "design_form.h"
#include "win32/runtime.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Runs the message loop until `done` answers true or `ms` have passed;
// returns done().
bool pump_until(const std::function<bool()>& done, int ms);
void pump(int ms);

// The desktop's dpi, at which the window opens.
int screen_dpi();

// The name of the control whose child window of `window` `h` is, found by
// its place; "nothing" for no window, "another window" for one not a control's.
std::string name_of(HWND window, HWND h);

// Runs `act` on the next message box once it is open: the box waits in its
// own loop, so a test can only reach it from there.
void on_next_box(std::function<void(HWND box)> act);

// A key as the player presses it, to whatever has the focus.
void key(WORD vk);
void key_with_shift(WORD vk);

// The left button as the player uses it, at a point of `window`'s client area.
void move_to(HWND window, POINT p);
void left_down();
void left_up();
void click_at(HWND window, POINT p);
void double_click_at(HWND window, POINT p);

std::wstring text_of(HWND h);
// The captions of a box's buttons, in their order.
std::vector<std::wstring> buttons_of(HWND box);
// Whether a box shows an icon.
bool has_icon(HWND box);

// The client area of a window as the screen shows it.
class Shot {
public:
    explicit Shot(HWND window);
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF at(int x, int y) const;
    int count(RECT r, const std::function<bool(COLORREF)>& is) const;
    int count(RECT r, COLORREF c) const
    {
        return count(r, [c](COLORREF p) { return p == c; });
    }
    bool all(RECT r, COLORREF c) const { return count(r, c) == (r.right - r.left) * (r.bottom - r.top); }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// A rectangle from its place and size, as the design gives them.
inline RECT box(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
