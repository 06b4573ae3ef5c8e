// The game's window on the window API: the fixed-frame top-level window
// and, for every control of the form, a peer.  Picture boxes, text boxes
// and buttons are child windows; labels, images and lines are drawn on the
// window's own surface, beneath every child window.
#pragma once

#include "backend.h"
#include "design.h"
#include "look.h"
#include "window.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace forms::win32 {

// A control shown by a child window of the form: shown, enabled and the
// focus as the window API has them.
class ChildPeer {
public:
    virtual ~ChildPeer() = default;
    HWND hwnd() const { return hwnd_; }
    // A notification the child sent the form (WM_COMMAND).
    virtual void command(WORD) {}
    // Sets the child's colours into `dc` and returns its background brush,
    // or null for the desktop's own (WM_CTLCOLOR*).
    virtual HBRUSH colours(HDC) { return nullptr; }
    // Puts the child where the design puts it, in its font, at the
    // window's dpi.
    virtual void lay_out() = 0;
    // Where the player's keys go on it.
    virtual Input& input() = 0;

protected:
    friend class FormWindow;
    HWND hwnd_ = nullptr;
    WNDPROC class_proc_ = nullptr;  // the child window's own procedure
    // The middle's focus frame, in pixels of the design, drawn over the
    // control's own painting while it has the focus.
    std::optional<design::Rect> focus_frame_;
    std::set<WPARAM> taken_;  // the keys the middle took as they went down
};

// A label, an image or a line, drawn on the form's surface.
class DrawnControl {
public:
    virtual ~DrawnControl() = default;
    // Where the design puts it at the window's dpi.
    virtual RECT place() const = 0;
    virtual bool shown() const = 0;
    virtual void paint(HDC dc) = 0;
};

// The left button on the window `h`, which holds the mouse from a press
// to its release: `under`, the input of the control at the point, or null;
// `pressed`, the one the button went down on.  False for another message.
bool left_button(HWND h, UINT message, Input* under, Input*& pressed);

class FormWindow : public Framed {
public:
    // Made hidden, as the design frames it; `window` takes its
    // activation, its close box and the presses on its own surface, and
    // the keys come to it through its controls (key_taken).
    FormWindow(const design::Design& design, forms::Window& window, BaseRuntime& rt);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow() override;

    HWND hwnd() const { return hwnd_; }
    // Once the peers are made: every child at its place.
    void lay_out();

    // For the peers.
    const design::Design& design() const { return design_; }
    Look& look() { return *look_; }
    int pixels(int twips) const;
    RECT place(const design::Control& d) const;
    // Makes the child window of `peer`, stacked in front of the children
    // made before it; it is placed with the window's layout.
    HWND make_child(ChildPeer& peer, const wchar_t* window_class, DWORD style, DWORD ex_style);
    void add_drawn(DrawnControl& peer) { drawn_.push_back(&peer); }
    void repaint(const RECT& r) { InvalidateRect(hwnd_, &r, TRUE); }

private:
    void register_class();
    void rescale(int dpi, const RECT& suggested);
    static LRESULT CALLBACK form_proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK child_proc(HWND, UINT, WPARAM, LPARAM);
    // A key message the middle takes, kept from the child's own procedure.
    bool key_taken(ChildPeer& peer, UINT message, WPARAM w, LPARAM l);
    void paint_focus(const ChildPeer& peer) const;
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    ChildPeer* child_peer(HWND h) const;

    forms::Window& window_;
    BaseRuntime& rt_;
    const design::Design& design_;
    const std::wstring class_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<Look> look_;  // at the window's dpi
    std::vector<DrawnControl*> drawn_;  // in design order: later ones in front
    std::vector<ChildPeer*> children_;
    Input* pressed_ = nullptr;  // a surface control the left button went down on
};

}  // namespace forms::win32
