/*
 * Drives the form in a browser page for the conformance suite and reads back what the page shows.
 * Input leaves as small JSON requests, while state comes back through text() and number(), which
 * call a function of the page's Suite object by name. Waits go through pump_until(), which lets
 * the page run and then wakes the due timers on the driver's own stack. A message box is answered
 * by the handler left in next_box, which on_next_box() sets and box_opened() uses once.
 */
#include "web_driver.h"

#include "web/look.h"
#include "decoded.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

// The page's side of each call is in suite_page.js.
EM_ASYNC_JS(void, suite_input, (const char* request), { await Suite.input(UTF8ToString(request)); });
// `size` must have room for three ints; the buffer returned is the caller's to free.
EM_ASYNC_JS(unsigned char*, suite_shoot, (int* size), { return await Suite.shoot(size); });
// `query` is the name of the Suite function to call. The string returned is the caller's to free,
// which text() does.
EM_JS(char*, suite_text, (const char* query, const char* name), {
    return Suite.string(Suite[UTF8ToString(query)](UTF8ToString(name)));
});
EM_JS(int, suite_number, (const char* query, const char* name), {
    return Suite[UTF8ToString(query)](UTF8ToString(name));
});
EM_ASYNC_JS(char*, suite_icon_sizes, (), { return Suite.string(await Suite.iconSizes()); });
EM_JS(char*, suite_control_at, (int x, int y), { return Suite.string(Suite.controlAt(x, y)); });
EM_JS(void, suite_clear, (), { Suite.clear(); });
// The driver's waits take the timers' wake-ups in themselves: a tick the
// page called inside a wait could not wait on a box of its own, as a
// run-time error's box does, since a page waits on one thing at a time.
EM_ASYNC_JS(void, suite_nap, (int ms), { await Suite.nap(ms); });
// Takes the oldest waiting id off the queue, or gives -1 when none is left, so 0 counts as an id.
EM_JS(int, suite_woken, (), { return Suite.woken.length ? Suite.woken.shift() : -1; });
extern "C" void web_wake(int id);

namespace conformance {
namespace {

// Kept outside the driver because box_opened() is static and has no object to look in.
std::function<Key(const Box&)> next_box;

std::string text(const char* query, const std::string& name = "")
{
    char* s = suite_text(query, name.c_str());
    std::string out(s);
    std::free(s);
    return out;
}

int number(const char* query, const std::string& name = "") { return suite_number(query, name.c_str()); }

// A negative index means a control outside any array: ("go", -1) gives "go", ("cell", 2) gives
// "cell(2)".
std::string element_name(const std::string& name, int index)
{
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

// A request to the runner, which answers it once the page has taken the input.
void input(const std::string& what, Point p)
{
    // Nothing is escaped, so `what` must be a plain word. A click at 3,4 becomes
    // {"op":"click","x":3,"y":4}.
    const std::string request =
        "{\"op\":\"" + what + "\",\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
    suite_input(request.c_str());
}

// The names are those of a browser's KeyboardEvent.code, which stand for physical keys. Both tabs
// are therefore "Tab", and press_key() tells them apart by its shift flag.
const char* key_name(Key k)
{
    switch (k) {
    case Key::enter: return "Enter";
    case Key::keypad_enter: return "NumpadEnter";
    case Key::escape: return "Escape";
    case Key::space: return "Space";
    case Key::tab:
    case Key::shift_tab: return "Tab";
    case Key::backspace: return "Backspace";
    case Key::del: return "Delete";
    case Key::nine: return "Digit9";
    case Key::five: return "Digit5";
    case Key::y: return "KeyY";
    case Key::n: return "KeyN";
    case Key::up: return "ArrowUp";
    case Key::down: return "ArrowDown";
    case Key::left: return "ArrowLeft";
    case Key::right: return "ArrowRight";
    }
    return "";
}

void press_key(Key k, const char* op = "key")
{
    suite_input((std::string("{\"op\":\"") + op + "\",\"key\":\"" + key_name(k) + "\",\"shift\":" +
              (k == Key::shift_tab ? "true" : "false") + "}")
                 .c_str());
}

Pointer pointer_of(const std::string& cursor)
{
    if (cursor == "crosshair")
        return Pointer::crosshair;
    if (cursor == "default")
        return Pointer::arrow;
    if (cursor == "text")
        return Pointer::ibeam;
    return Pointer::other;
}

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<WebDriver>(); }

// The page outlives every window: the next test finds it bare.
WebDriver::~WebDriver() { suite_clear(); }

void WebDriver::open(forms::Form& form)
{
    rt_.open(form);
    ASSERT_TRUE(pump_until([this] { return any_window_shown(); }, 5000));
}

// The condition is tested before the clock, so one that already holds succeeds even with `ms` at
// 0, and it gets a last test once time is up. The clock is read only between rounds, so a slow
// tick can overrun the limit.
bool WebDriver::pump_until(const std::function<bool()>& done, int ms)
{
    const double end = emscripten_get_now() + ms;
    while (!done()) {
        if (emscripten_get_now() >= end)
            return done();
        suite_nap(5);
        // Empties the whole queue before `done` is asked again, ticks queued meanwhile included.
        for (int id; (id = suite_woken()) >= 0;)
            web_wake(id);
    }
    return true;
}

void WebDriver::click(Point p) { input("click", p); }
void WebDriver::double_click(Point p) { input("double_click", p); }
void WebDriver::press(Point p) { input("press", p); }
void WebDriver::release(Point p) { input("release", p); }
void WebDriver::key(Key k) { press_key(k); }
void WebDriver::hold(Key k) { press_key(k, "hold"); }

void WebDriver::on_next_box(std::function<Key(const Box&)> act) { next_box = std::move(act); }

void WebDriver::box_opened()
{
    if (!next_box)
        return;
    // Taken out and cleared before it is called, so that it answers one box only and may itself
    // set the handler for the next.
    const auto act = std::move(next_box);
    next_box = nullptr;
    Box seen{text("boxTitle"), text("boxText"), {}, number("boxIcon") != 0, number("boxOverWindow") != 0,
             number("windowBlocked") != 0};
    // One caption to a line; an empty answer leaves the list empty.
    std::istringstream buttons(text("boxButtons"));
    for (std::string b; std::getline(buttons, b);)
        seen.buttons.push_back(b);
    // The key goes last: the box has been read in full while it is still up.
    press_key(act(seen));
}

Shown WebDriver::shown(const std::string& name, int index)
{
    const std::string n = element_name(name, index);
    // Three yes-or-no answers packed in one number: 5 sets the first and third and leaves the
    // second false.
    const int flags = number("flags", n);
    return {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, text("text", n), number("selected", n)};
}

Pointer WebDriver::pointer(const std::string& name, int index)
{
    return pointer_of(text("cursor", element_name(name, index)));
}

void WebDriver::focus_on(const std::string& name) { number("focusOn", name); }

std::string WebDriver::control_at(Point p)
{
    char* s = suite_control_at(p.x, p.y);
    std::string name(s);
    std::free(s);
    // Controls drawn on the surface can have elements of their own in the page, yet count here as
    // the surface.
    for (const auto& c : forms::design::form1().controls)
        if (element_name(c.name, c.index) == name && forms::design::on_surface(c.kind))
            return "the surface";
    return name.empty() ? "the surface" : name;
}

std::string WebDriver::focus() { return text("focus"); }

// The frame the page draws around the client area, its icon the page's.
Frame WebDriver::frame()
{
    Frame f{text("title"), number("frameFixed") != 0, number("frameIcon") != 0, number("frameBoxes") > 1,
            number("frameBoxes") > 1, {0, 0, number("clientWidth"), number("clientHeight")}, {}, false};
    char* s = suite_icon_sizes();
    // The stream holds its own copy, so the page's string can be freed before it is read.
    std::istringstream sizes(s);
    std::free(s);
    for (int size; sizes >> size;)
        f.icon_sizes.push_back(size);
    // Sorted, so that the page's order does not matter to a comparison.
    std::sort(f.icon_sizes.begin(), f.icon_sizes.end());
    return f;
}

Pointer WebDriver::window_pointer() { return pointer_of(text("cursor", "")); }

bool WebDriver::any_window_shown() { return number("windowShown") != 0; }

Shot WebDriver::shoot()
{
    // Width, height and a third number that goes into the Shot as it is.
    int size[3] = {};
    unsigned char* rgb = suite_shoot(size);
    Shot s{size[0], size[1], size[2], {}};
    s.pixels.reserve(std::size_t(s.width) * s.height);
    // Three bytes a pixel with no padding between rows: pixel 2 starts at byte 6.
    for (std::size_t i = 0; i < std::size_t(s.width) * s.height; ++i)
        s.pixels.push_back({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    std::free(rgb);
    return s;
}

Painted WebDriver::painted(const forms::LoadedPicture& picture)
{
    // The decoded pixels, which a cell's peer hands the page's canvas.
    const forms::Raster& r = dynamic_cast<const forms::Decoded&>(picture).raster;
    return {r.width, r.height, r.pixels};
}

// The classic scheme the page is drawn in.
Words WebDriver::words(const std::string& name, int index)
{
    Words w;
    std::istringstream(text("words", element_name(name, index))) >> w.width >> w.height >> w.room_width >> w.room_height;
    return w;
}

Rgb WebDriver::system_colour(int index)
{
    // The top bit marks the number as an index into the system colours. The text's first character
    // is dropped and the rest read as hex: "#0A80FF" gives 10, 128, 255.
    const unsigned rgb = std::stoul(forms::web::css_colour(0x80000000u | unsigned(index)).substr(1), nullptr, 16);
    return {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
}

void WebDriver::close() { suite_input("{\"op\":\"close\"}"); }

}  // namespace conformance
