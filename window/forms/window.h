// The game's window, the same on every backend: the form bound to the
// backend's peers (binding.h), the player's raw input made into the
// controls' events, the keys as their table says (keys.h), and the
// keyboard focus: the tab order, the focus moved on from a control that is
// hidden or disabled, and given back as the window is activated and as a
// box closes.
#pragma once

#include "accessible.h"
#include "backend.h"
#include "binding.h"
#include "design.h"
#include "forms.h"

#include <memory>
#include <optional>
#include <vector>

namespace forms {

class BaseRuntime;

class Window {
public:
    Window(BaseRuntime& rt, Backend& backend);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Frames the window (Backend::frame), then makes a peer for every
    // control of the form, in the making order.
    void build(Form& form);

    // Tab, or Shift+Tab for `back`, wherever the focus is: on to the next
    // control of the tab order that can take it; a text box is then all
    // selected.
    void tab(bool back);
    // The window was activated: the focus to the control that had it, or
    // to the first of the tab order that can take it.
    void activated();
    // It went inactive: the control with the focus is kept for then.
    void deactivated();
    // A key that came to the window itself, no control having the focus:
    // Tab and Shift+Tab alone do anything.  True where it is taken.
    bool key(Key key);
    // A box opens, which takes the keys: the control with the focus is
    // kept, and has the focus again once the box has closed.
    void box_opened() { deactivated(); }
    void box_closed() { activated(); }
    // The player closed it: the game ends, and no procedure of it runs.
    [[noreturn]] void closed();

    // Which controls a point is looked for among: all, those with a
    // window of their own in front of those drawn on the window's own
    // surface; those with a window alone; or those drawn alone.
    enum class Among { all, windowed, drawn };
    struct Entry;
    // The control in front at `x`, `y` (pixels at `dpi` from the client
    // area's top-left corner) of those shown, or null for none.
    Entry* at(int x, int y, int dpi, Among among) const;

    // For the peers (peers.h).
    // Before the control of `e` is hidden or disabled: the focus moves on.
    void leaving(Entry& e);
    // A press on the control of `e`.
    void pressed(Entry& e);
    // Whether a second press on the control of `e` is a press of its own:
    // the press before it went to another control, or made a double-click.
    bool presses_anew(const Entry& e) const { return after_double_ || (last_pressed_ && last_pressed_ != &e); }
    void double_clicked() { after_double_ = true; }
    // A key on the control of `e`, which has the focus.
    bool key(Entry& e, Key key, bool repeat);
    // A control was shown or hidden: each label tells again what it
    // describes where that changed.
    void described();

private:
    bool can_focus(const Entry& e) const;
    Entry* focused() const;
    Entry* next_focus(const Entry* from, bool back) const;
    void focus(Entry& e);
    // The option of the group before or after the one of `e`, round.
    Entry* next_option(const Entry& e, bool back) const;

    BaseRuntime& rt_;
    Backend& backend_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in the making order
    std::vector<Entry*> tab_order_;                 // the controls that take the focus
    Entry* kept_focus_ = nullptr;
    Entry* last_pressed_ = nullptr;  // the control the last press went to
    bool after_double_ = false;      // that press made a double-click
    std::optional<Binding> binding_;  // the peers, which go after the toolkit's window
    std::unique_ptr<Framed> framed_;  // last: it goes first (backend.h)
};

// One control of the window: its peer, once made, and its input.
struct Window::Entry {
    Control& control;
    const design::Control& design;
    ControlPeer* peer = nullptr;  // the backend's, owned by the binding; null for a timer
    Watcher* mirror = nullptr;        // the middle's side of it (peers.h)
    std::unique_ptr<Input> input;
    access::Node access;
    std::string described = {};  // the description last told to a label's peer
};

}  // namespace forms
