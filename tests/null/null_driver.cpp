// The conformance suite's driver on the null backend: the player's raw
// input fed to the null desktop, the clock moved on by the waits, the
// boxes answered by the middle's keys.
#include "driver.h"

#include "art.h"
#include "classic_scheme.h"
#include "decoded.h"
#include "null/runtime.h"

#include <algorithm>
#include <cstdlib>

namespace conformance {
namespace {

using forms::null::Element;

// Each input call is handed to the runtime's event queue or window, and each query reads the
// window's current elements. So what a test sees always follows the input it has just given, with
// no copy of the state kept here.
class NullDriver : public Driver {
public:
    NullDriver()
    {
        // Text that is not a number reads as 0 and is raised to 1, so "3" gives 3, while "0", "-2"
        // and an unset variable all give 1.
        const char* scale = std::getenv("NULL_SCALE");
        scale_ = scale ? std::max(1, std::atoi(scale)) : 1;
    }
    forms::BaseRuntime& runtime() override { return rt_; }
    void open(forms::Form& form) override { rt_.open(form); }
    bool pump_until(const std::function<bool()>& done, int ms) override
    {
        // The condition is asked before each single step, so the clock stops at the first moment
        // it holds, and one already met costs no time at all.
        for (int passed = 0; passed < ms && !done(); ++passed)
            rt_.time().pass(1);
        // Asked once more because the last step may be the one that met it.
        return done();
    }

    // As the player's hands give it, the null desktop's input makes of it
    // what any desktop's does.
    void click(Point p) override
    {
        press(p);
        release(p);
    }
    void double_click(Point p) override
    {
        // No wait is made between the two clicks: pairing them into a double-click is left to the
        // event side, and time passed here could separate them.
        click(p);
        click(p);
    }
    void press(Point p) override { events().press(p.x, p.y); }
    void release(Point p) override { events().release(p.x, p.y); }
    void key(Key k) override
    {
        // Digits go in as characters and both deleting keys as one erase; the remaining keys go
        // through forms_key.
        switch (k) {
        case Key::nine: return events().type('9');
        case Key::five: return events().type('5');
        case Key::backspace:
        case Key::del: return events().erase();
        default: return events().key(forms_key(k));
        }
    }

    void hold(Key k) override
    {
        // One first press and then two auto-repeats, as a key held down delivers them. No release
        // follows.
        for (bool repeat : {false, true, true})
            events().key(forms_key(k), repeat);
    }

    // The box's buttons and keys are the middle's, its default button
    // focused as it opens.
    void on_next_box(std::function<Key(const Box&)> act) override
    {
        // The action is captured by value, since it runs later, when a box opens, and the caller's
        // function may be gone by then.
        rt_.on_box = [this, act](const forms::BoxRequest& r) {
            Box seen{r.title, r.prompt, {}, r.fault, rt_.shown(), true};
            for (const forms::BoxButton& b : forms::box_buttons(r.buttons))
                seen.buttons.push_back(b.caption);
            // A letter picks a button by its character, while other keys are answered as keys, for
            // which the request's own enter setting matters too.
            const Key k = act(seen);
            return k == Key::y || k == Key::n ? forms::box_answer(r, k == Key::y ? 'y' : 'n')
                                              : forms::box_answer(r, forms_key(k), r.enter);
        };
    }

    Shown shown(const std::string& name, int index) override
    {
        const Element& e = named(name, index);
        return {e.visible, e.enabled, e.checked, e.words, e.selected};
    }
    Pointer pointer(const std::string& name, int index) override
    {
        // Read from the kind of control in the design, so a disabled or hidden control gives the
        // same pointer as before.
        return forms::design::pointer(named(name, index).design.kind) == forms::design::Pointer::ibeam ? Pointer::ibeam
                                                                                                     : Pointer::arrow;
    }
    // Sets the focus directly, without any key or mouse event on the way.
    void focus_on(const std::string& name) override { form_window().focus = &named(name, -1); }
    std::string control_at(Point p) override
    {
        Element* e = form_window().at(p.x, p.y, true);
        return e ? e->name : "the surface";
    }
    std::string focus() override { return form_window().focus ? form_window().focus->name : "nothing"; }
    Words words(const std::string& name, int index) override
    {
        // The measured width of the text stands beside the size of its control, so a test can tell
        // whether the words fit.
        const Element& e = named(name, index);
        const forms::design::Rect r = e.place();
        return {forms::null::Canvas::letters_width(e.words, e.design.font), forms::design::font_pixels(e.design.font),
                r.width, r.height};
    }

    Frame frame() override
    {
        const auto& f = form_window().settings();
        using forms::design::pixels;
        // The two fixed trues are not read from the settings; position and client size are
        // converted to pixels first.
        Frame out{f.caption, true, true, f.max_button, f.min_button,
                  {pixels(f.left), pixels(f.top), pixels(f.client_width), pixels(f.client_height)}, {}};
        for (const forms::Raster* r : forms::art::icon(f.icon, scale_))
            out.icon_sizes.push_back(r->width);
        // Sorted so that a comparison does not depend on the order in which the icon's rasters are
        // stored.
        std::sort(out.icon_sizes.begin(), out.icon_sizes.end());
        return out;
    }
    Pointer window_pointer() override
    {
        return form_window().settings().pointer == forms::design::Pointer::crosshair ? Pointer::crosshair : Pointer::arrow;
    }
    bool any_window_shown() override { return rt_.shown(); }
    Shot shoot() override
    {
        const forms::null::Canvas c = form_window().paint(scale_);
        Shot s{c.width(), c.height(), c.scale(), {}};
        // Splits a packed colour into its channels: 0x8003FC becomes 128, 3, 252.
        for (std::uint32_t p : c.pixels())
            s.pixels.push_back({int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)});
        return s;
    }
    Painted painted(const forms::LoadedPicture& picture) override
    {
        // A cast to a reference throws std::bad_cast when the picture is of another type, so the
        // raster is never read from a wrong object.
        const forms::Raster& r = dynamic_cast<const forms::Decoded&>(picture).raster;
        return {r.width, r.height, r.pixels};
    }
    Rgb system_colour(int index) override
    {
        // The high bit marks a system colour number rather than a plain colour: index 5 is asked
        // for as 0x80000005.
        const std::uint32_t c = forms::classic::rgb(0x80000000u | unsigned(index));
        return {int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF)};
    }
    void close() override { form_window().close(); }

private:
    static forms::Key forms_key(Key k)
    {
        // A key not listed comes out as right. That is why key() takes out digits and deleting
        // keys first, and the box handler y and n.
        switch (k) {
        case Key::enter:
        case Key::keypad_enter: return forms::Key::enter;
        case Key::escape: return forms::Key::escape;
        case Key::space: return forms::Key::space;
        case Key::tab: return forms::Key::tab;
        case Key::shift_tab: return forms::Key::back_tab;
        case Key::up: return forms::Key::up;
        case Key::down: return forms::Key::down;
        case Key::left: return forms::Key::left;
        default: return forms::Key::right;
        }
    }
    forms::null::FormWindow& form_window() { return rt_.form_window(); }
    forms::null::Events& events() { return rt_.events(); }
    Element* at(Point p) { return form_window().at(p.x, p.y, false); }
    Element& named(const std::string& name, int index)
    {
        Element* e = form_window().named(forms::design::control_name(name, index));
        // Throwing makes a misspelt name fail at once with that name in the message, and lets the
        // callers use the result without a null check.
        if (!e)
            throw std::logic_error("no element for " + name);
        return *e;
    }

    forms::null::Runtime rt_{forms::design::form1()};
    int scale_ = 1;
};

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<NullDriver>(); }

}  // namespace conformance
