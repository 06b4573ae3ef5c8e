// The conformance suite's view of a backend: its window opened on a form,
// the player's mouse and keys, the message boxes, and the screen.  Each
// backend's tests supply make_driver(); the same test bodies then run on
// every backend.  Single-threaded: the bodies run on the user-interface
// thread and wait only through pump_until(), which a driver on a host loop
// of its own (a browser's) may turn into yielding to that loop.
#pragma once

#include "base_runtime.h"
#include "forms.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace conformance {

// In pixels of the window's client area at 96 dpi (a toolkit's logical
// pixels), from its top-left corner.
struct Point {
    int x, y;
};
struct Rect {
    int x, y, width, height;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

enum class Key { enter, keypad_enter, escape, space, tab, shift_tab, backspace, del, nine, five, y, n, up, down, left, right };

// A message box as the player sees it.
struct Box {
    std::string title, text;
    std::vector<std::string> buttons;  // captions in their order, no mnemonic marks
    bool icon = false;
    bool over_window = false;     // owned by the game's window
    bool window_blocked = false;  // modal: the window takes no input while it waits
};

// What the screen shows of a control that has a window or widget of its own.
struct Shown {
    bool visible = false, enabled = false, checked = false;
    std::string text;
    int selected = 0;  // characters of a text box's selection
};

// The words a control shows, in the font the desktop gave it, beside the
// room the control leaves them, in pixels.
struct Words {
    int width = 0, height = 0;
    int room_width = 0, room_height = 0;
};

struct Frame {
    std::string title;
    bool fixed_size = false, system_menu = false, max_box = false, min_box = false;
    Rect client;  // on the screen
    std::vector<int> icon_sizes;
    // A desktop puts the window where the design says; a page lays it out
    // in its own flow, and client's corner there is the page's.
    bool placed = true;
};

enum class Pointer { crosshair, arrow, ibeam, other };

// The client area as the screen shows it, `scale` device pixels to a pixel.
struct Shot {
    int width = 0, height = 0, scale = 1;  // device pixels
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }  // device pixels
};

// A loaded picture as the backend will paint it: its size and its pixels,
// 0xAARRGGBB, top row first.
struct Painted {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual forms::BaseRuntime& runtime() = 0;
    // Opens `form`'s window and waits until it is shown and active.
    virtual void open(forms::Form& form) = 0;
    // Runs the events until `done` answers true or `ms` have passed;
    // returns done().
    virtual bool pump_until(const std::function<bool()>& done, int ms) = 0;

    // The player's left button.
    virtual void click(Point p) = 0;
    virtual void double_click(Point p) = 0;
    virtual void press(Point p) = 0;
    virtual void release(Point p) = 0;
    // A key to whatever has the focus.
    virtual void key(Key k) = 0;
    // A key held down till it repeats twice, then let go.
    virtual void hold(Key k) = 0;

    // Once the next message box is open, `act` sees it, may pump, and
    // returns the key that answers it.
    virtual void on_next_box(std::function<Key(const Box&)> act) = 0;

    // By the control's name and index, as the design has them.
    virtual Shown shown(const std::string& name, int index = -1) = 0;
    virtual Pointer pointer(const std::string& name, int index = -1) = 0;
    virtual void focus_on(const std::string& name) = 0;
    // The control in front at `p` of those with a window of their own, or
    // "the surface" where none is: the window's own, with its labels,
    // images and lines.
    virtual std::string control_at(Point p) = 0;
    // The name of the control with the focus, or "nothing".
    virtual std::string focus() = 0;

    virtual Frame frame() = 0;
    virtual Pointer window_pointer() = 0;
    virtual bool any_window_shown() = 0;
    virtual Shot shoot() = 0;
    // A picture that runtime() loaded, as a cell paints it.
    virtual Painted painted(const forms::LoadedPicture& picture) = 0;
    // A system colour of the desktop by its index.
    virtual Rgb system_colour(int index) = 0;
    virtual Words words(const std::string& name, int index = -1) = 0;
    // The close box.
    virtual void close() = 0;
};

std::unique_ptr<Driver> make_driver();

}  // namespace conformance
