// A backend's whole contract, as forms.h is the game's.  A backend is a
// runtime made on `BaseRuntime` (base_runtime.h) that implements the
// hooks of `Backend` below and nothing more: its toolkit's window, one
// peer for every kind of control, a clock, its event loop and its modal
// box.  Every rule of the window is the middle's, written once: the
// design's places and names, what a property change shows, the clicks and
// double-clicks, the focus and the tab order, the close box, the control
// under a point, the timer's pace, the answers of a box, the pictures
// read, decoded and cut, the built-in art chosen by density (art.h).  A
// backend keeps only its toolkit's calls.
//
// What goes before what, alike for every backend, as the middle keeps it:
// first the backend runtime's own members (C++ frees a derived class's
// before its base's), so that no peer, clock or event of the window counts
// on them; then the toolkit's window that frame() made, which the middle
// owns, so that its last events still reach the peers; then the peers and
// the clocks.
//
// The null backend (null/) implements this header with no toolkit at all:
// a new backend starts from a copy of it.
#pragma once

#include "accessible.h"
#include "bmp.h"
#include "design.h"
#include "forms.h"
#include "keys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// The backend's clock on the user-interface thread: it tells the time and
// wakes the timer at a deadline, the most precise it can; the timer's rule
// (timer_rule.h) is the middle's.  Single-threaded and asynchronous: a
// wake-up is a call from the event loop, never from inside wake_at() or
// cancel().
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;
    // Milliseconds on a steady count of the clock's own.
    virtual double now() = 0;
    // One wake-up at `deadline` on that count (at once where it has
    // passed), in place of any asked for before.  False where the desktop
    // gives no timer.
    virtual bool wake_at(double deadline) = 0;
    // No wake-up after this, not even one already due.
    virtual void cancel() = 0;
};

// The player's raw input on one control, which the backend feeds as its
// toolkit reports it; the middle makes it into clicks, double-clicks and
// text.  Never make a click of the toolkit's own.
class Input {
public:
    virtual ~Input() = default;
    // The left button went down over the control.
    virtual void press() = 0;
    // It came up; `over`: over the control that took the press.
    virtual void release(bool over) = 0;
    // The second press of a double-click, over the control: a press again
    // where the first press was on another control.
    virtual void second_press() = 0;
    // The toolkit took the mouse away between press and release.
    virtual void lost() = 0;
    // A button the toolkit tracks itself was clicked, by the mouse or a key.
    virtual void clicked() = 0;
    // The player typed into a text box: its whole text now.
    virtual void typed(const std::string& text) = 0;
    // A key of keys.h came to the control with the focus, `repeat` where
    // it is held down: the middle does what the keys' table says.  False
    // where the key is the toolkit's own (a text box's), to pass on to it;
    // true where it is taken, and the toolkit must do nothing of its own
    // with it, on its release neither.
    virtual bool key(Key key, bool repeat) = 0;
};

// What the middle tells every control with a place on the window.  A peer
// is made showing its kind's default: shown, enabled, unchecked, with no
// words and no picture.  The middle then tells it at once what of the
// control differs, and after that each change: never what it shows
// already.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void show(bool visible) = 0;
    virtual void enable(bool enabled) = 0;
    // The keyboard focus, for the tab order and for moving it off a
    // control that is hidden or disabled; a backend whose host keeps the
    // focus itself answers false and ignores take_focus().
    virtual bool has_focus() const = 0;
    virtual void take_focus() = 0;
};

// A button or an option with the focus shows the middle's focus frame
// (focus_frame.h) over what it draws, and no focus rectangle of the
// toolkit's own.
class ButtonPeer : public ControlPeer {
public:
    virtual void caption(const std::string& text) = 0;
};

// The checked mark is the control's Value alone: the toolkit never toggles
// it, and the group is the middle's.
class OptionPeer : public ControlPeer {
public:
    virtual void caption(const std::string& text) = 0;
    virtual void check(bool on) = 0;
};

class TextPeer : public ControlPeer {
public:
    // The control's text; what the player typed (Input::typed()) it shows
    // already, and is not told again.
    virtual void text(const std::string& text) = 0;
    // Tabbed into, a text box is all selected.
    virtual void select_all() = 0;
};

// A picture box: the picture from its top-left corner, one picture pixel
// to a pixel of the design, clipped at the box, on the design's colour.
// Told only of a picture whose pixels differ from those it shows; the
// raster lives as long as the picture set on the control.
class PictureBoxPeer : public ControlPeer {
public:
    // Null: none.
    virtual void picture(const Raster* raster) = 0;
};

// Opaque in its colours, the caption at the top left, never sized to it.
class LabelPeer : public ControlPeer {
public:
    virtual void caption(const std::string& text) = 0;
    // What an assistive tool reads beside its caption (access::Node's
    // description: the lives left beside "Lifes"), at every change.
    virtual void describe(const std::string& text) = 0;
};

// The design's art stretched over the box (art.h gives it, by density),
// inside a one-pixel border in Window Text where the design has one.
class ImagePeer : public ControlPeer {};

// Filled over design::place(), one pixel across, in the line's colour.
class LinePeer : public ControlPeer {};

// What the middle hands a backend with each control it makes.
struct Making {
    const design::Control& design;
    std::string name;  // design::control_name(): the toolkit's name for it, "Label1(2)"
    Input& input;
    const access::Node& access;  // what an assistive tool reads of it (accessible.h)
};

// The toolkit's window as a backend frames it, which the middle owns and
// frees before the peers.
class Framed {
public:
    virtual ~Framed() = default;
};

// A message box as the middle asks for it.
struct BoxRequest {
    std::string title;  // the design's
    std::string prompt;
    Buttons buttons;
    bool fault;       // a run-time error: the toolkit's error icon
    int enter;        // the answer of Enter and of the default button
    int escape;       // the answer of Escape and of the close box
};

class Window;

// The hooks a backend implements.
class Backend {
public:
    virtual ~Backend() = default;

    // The window, hidden: the frame the design gives it, its client area
    // at the design's size and place, its icon (art.h), its pointer.
    // `window` takes the keys that come to no control (Window::key), the
    // close box (Window::closed), the presses on what the window draws
    // itself (Window::at) and, where the desktop does not, the window's
    // activation (Window::activated, Window::deactivated).
    virtual std::unique_ptr<Framed> frame(const design::Design& d, Window& window) = 0;

    // The peer of a control, made in the making order, each in front of
    // those made before it: of the kind's class above (a ButtonPeer for a
    // command button, ...; a timer has none).  make_peer() (make_peer.h)
    // makes it of a backend's class template of peers.
    virtual std::unique_ptr<ControlPeer> peer(const Making& m) = 0;
    // A clock for a timer, which calls `woken` at every wake-up.
    virtual std::unique_ptr<Clock> clock(std::function<void()> woken) = 0;

    virtual void show() = 0;
    // Runs the events until the program ends; a backend whose loop is the
    // host's own (a browser's) returns at once.
    virtual int loop() = 0;
    // The toolkit's own modal box over the window: OK, or Yes and No.
    // Returns answer_ok, answer_yes or answer_no.  The box has the keys
    // while it is open; the middle gives the focus back after
    // (Window::box_closed), the window being active again.
    virtual int show_box(const BoxRequest& box) = 0;
};

}  // namespace forms
