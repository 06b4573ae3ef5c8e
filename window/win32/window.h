// The game's window built from the design: the fixed-frame top-level
// window and, for every control of the form, a peer.  Picture boxes, text
// boxes and buttons are child windows; labels, images and lines are drawn
// on the window's own surface, beneath every child window.
#pragma once

#include "binding.h"
#include "clicks.h"
#include "desktop_runtime.h"
#include "forms.h"
#include "look.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::win32 {

// A control shown by a child window of the form.
class ChildPeer : public Peer {
public:
    HWND hwnd() const { return hwnd_; }
    // A notification the child sent the form (WM_COMMAND).
    virtual void command(WORD) {}
    // Sets the child's colours into `dc` and returns its background brush,
    // or null for the desktop's own (WM_CTLCOLOR*).
    virtual HBRUSH colours(HDC) { return nullptr; }
    // Puts the child where the design puts it, in its font, at the
    // window's dpi.
    virtual void lay_out() = 0;

protected:
    friend class Window;
    HWND hwnd_ = nullptr;
    WNDPROC class_proc_ = nullptr;  // the child window's own procedure
};

// A label, an image or a line, drawn on the form's surface.
class SurfacePeer : public Peer {
public:
    // Where the design puts it at the window's dpi.
    virtual RECT place() const = 0;
    virtual bool shown() const = 0;
    virtual void paint(HDC dc) = 0;
    // The click rule of the control that takes the clicks there, or null
    // for none.
    virtual Clicks* clicks() { return nullptr; }
};

class Ticker;

class Window {
public:
    // `form` holds the design's controls at their design values; `rt`
    // rules the timer's ticks.  `closed` runs when the player closes the
    // window.  The window is made hidden.
    Window(Form& form, DesktopRuntime& rt, std::function<void()> closed);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    HWND hwnd() const { return hwnd_; }

    // For the peers.
    const design::Design& design() const { return design_; }
    Look& look() { return *look_; }
    int pixels(int twips) const;
    RECT place(int left, int top, int width, int height) const;
    // Makes the child window of `peer`, stacked in front of the children
    // made before it, in the tab order at `tab`; it is placed with the
    // window's layout.
    HWND make_child(ChildPeer& peer, const wchar_t* window_class, DWORD style, DWORD ex_style, int tab);
    void add_surface(SurfacePeer& peer) { surface_.push_back(&peer); }
    void repaint(const RECT& r) { InvalidateRect(hwnd_, &r, TRUE); }
    // Before a child is hidden or disabled: the focus moves on from it.
    void leaving(HWND child);
    // The focus to the next control in the tab order, or the one before.
    void tab(HWND from, bool back);
    // A ticker whose ticks the thread's message loop fires.
    std::unique_ptr<Ticker> make_ticker(std::function<void()> tick);

private:
    void register_class();
    void lay_out();
    void rescale(int dpi, const RECT& suggested);
    static LRESULT CALLBACK form_proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK child_proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    ChildPeer* child_peer(HWND h) const;
    SurfacePeer* surface_at(POINT p) const;
    bool can_focus(HWND h) const;
    HWND next_focus(HWND from, bool back) const;
    void focus_in();
    void mouse(UINT message, POINT p);

    DesktopRuntime& rt_;
    const design::Design& design_;
    const std::wstring class_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<Look> look_;  // at the window's dpi
    std::function<void()> closed_;
    std::optional<Binding> binding_;
    std::vector<SurfacePeer*> surface_;          // in design order: later ones in front
    std::vector<std::pair<int, HWND>> tab_order_;  // sorted by place in the tab order
    HWND focus_ = nullptr;          // the child with the focus when the window last went inactive
    SurfacePeer* pressed_ = nullptr;  // a surface control the left button went down on
    SurfacePeer* last_down_ = nullptr;  // the one the last press was on
};

}  // namespace forms::win32
