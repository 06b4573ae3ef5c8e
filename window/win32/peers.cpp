// The peers: each builds its control's child window or surface drawing as
// the design places and dresses it, feeds the player's input to the
// middle and shows what the middle tells it at once.
#include "runtime.h"

#include "bitmap.h"
#include "built_in_art.h"
#include "focus_frame.h"
#include "make_peer.h"
#include "picture_box.h"
#include "form_window.h"
#include "utf16.h"

namespace forms::win32 {
// What every control with a child window has.
template <class P>
class WindowPeer : public P, public ChildPeer {
public:
    WindowPeer(const Making& m, FormWindow& s) : design_(m.design), input_(m.input), form_window_(s) {}
    void show(bool on) override { ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE); }
    void enable(bool on) override { EnableWindow(hwnd_, on); }
    bool has_focus() const override { return GetFocus() == hwnd_; }
    void take_focus() override { SetFocus(hwnd_); }
    Input& input() override { return input_; }

protected:
    void make(const wchar_t* window_class, DWORD style, DWORD ex_style = 0)
    {
        const design::Rect r = design::place(design_);
        focus_frame_ = focus_frame(design_.kind, r.width, r.height);
        form_window_.make_child(*this, window_class, style, ex_style);
    }
    void lay_out() override
    {
        const RECT r = form_window_.place(design_);
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_window_.look().font(design_.font)), FALSE);
    }
    // The design's colours, or the kind's defaults.
    HBRUSH own_colours(HDC dc)
    {
        const COLORREF back = colour(design::back(design_));
        SetTextColor(dc, colour(design::fore(design_)));
        SetBkColor(dc, back);
        return form_window_.look().brush(back);
    }
    void set_text(const std::string& s) { SetWindowTextW(hwnd_, wide(s).c_str()); }

    const design::Control& design_;
    Input& input_;
    FormWindow& form_window_;
};

template <>
class Peer<Kind::command_button> : public WindowPeer<forms::ButtonPeer> {
public:
    Peer(const Making& m, FormWindow& s) : WindowPeer(m, s) { make(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON); }
    // A double-click reaches a push button as two presses: two clicks.
    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            input_.clicked();
    }
    void caption(const std::string& text) override { set_text(text); }
};

template <>
class Peer<Kind::option_button> : public WindowPeer<forms::OptionPeer> {
public:
    // A plain radio button, checked by the control's Value alone.  Its
    // label is a picture, and it has none: the caption is its text but
    // never drawn, so that where the mark leaves room in the box (at a
    // high dpi the mark grows less than the box) no sliver of the caption
    // shows.
    Peer(const Making& m, FormWindow& s) : WindowPeer(m, s) { make(L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON | BS_BITMAP); }
    // The second press of a double-click comes as BN_DOUBLECLICKED.
    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            input_.clicked();
        else if (code == BN_DOUBLECLICKED)
            input_.second_press();
    }
    HBRUSH colours(HDC dc) override { return own_colours(dc); }
    void caption(const std::string& text) override { set_text(text); }
    void check(bool on) override { SendMessageW(hwnd_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
};

template <>
class Peer<Kind::text_box> : public WindowPeer<forms::TextPeer> {
public:
    // Locked: the player may focus and select, never type.
    Peer(const Making& m, FormWindow& s) : WindowPeer(m, s)
    {
        make(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (m.design.locked ? ES_READONLY : 0), WS_EX_CLIENTEDGE);
    }
    // Typed text goes to the middle, and so does a text it sets, which
    // the box shows already.
    void command(WORD code) override
    {
        if (code == EN_CHANGE)
            input_.typed(utf8(window_text()));
    }
    // A read-only box asks as a static one does: its own colours still.
    HBRUSH colours(HDC dc) override { return own_colours(dc); }
    void text(const std::string& t) override { set_text(t); }
    void select_all() override { SendMessageW(hwnd_, EM_SETSEL, 0, -1); }

private:
    std::wstring window_text() const
    {
        std::wstring t(GetWindowTextLengthW(hwnd_) + 1, L'\0');
        t.resize(GetWindowTextW(hwnd_, t.data(), int(t.size())));
        return t;
    }
};

template <>
class Peer<Kind::picture_box> : public WindowPeer<forms::PictureBoxPeer>, public PictureBoxView {
public:
    // It has no text of its own: its window text is the name a tool reads
    // (accessible.h), which it never draws.
    Peer(const Making& m, FormWindow& s) : WindowPeer(m, s)
    {
        make(picture_box_class(wide(design::class_name(s.design(), "Picture"))), WS_TABSTOP);
        set_text(m.access.name());
    }
    void paint(HDC dc) override
    {
        RECT all;
        GetClientRect(hwnd_, &all);
        FillRect(dc, &all, form_window_.look().brush(colour(design::back(design_))));
        if (raster_)
            draw(dc, *raster_, all, form_window_.look().dpi());
    }
    Input& input() override { return input_; }
    void picture(const Raster* raster) override
    {
        raster_ = raster;
        InvalidateRect(hwnd_, nullptr, FALSE);
    }

private:
    const Raster* raster_ = nullptr;
};

// The surface's controls: drawn by the window in its own painting.
template <class P>
class DrawnPeer : public P, public DrawnControl {
public:
    DrawnPeer(const Making& m, FormWindow& s) : design_(m.design), form_window_(s) { s.add_drawn(*this); }
    RECT place() const override { return form_window_.place(design_); }
    bool shown() const override { return shown_; }
    void show(bool on) override
    {
        shown_ = on;
        form_window_.repaint(place());
    }
    void enable(bool) override {}
    bool has_focus() const override { return false; }
    void take_focus() override {}

protected:
    const design::Control& design_;
    FormWindow& form_window_;
    bool shown_ = true;
};

// Opaque in its own colours, the caption at the top left, no border, never
// sized to its caption.
template <>
class Peer<Kind::label> : public DrawnPeer<forms::LabelPeer> {
public:
    using DrawnPeer::DrawnPeer;
    void caption(const std::string& text) override
    {
        caption_ = wide(text);
        form_window_.repaint(place());
    }
    // Drawn on the window, a label has no window of its own for a tool to
    // read.
    void describe(const std::string&) override {}
    void paint(HDC dc) override
    {
        Look& look = form_window_.look();
        RECT r = place();
        FillRect(dc, &r, look.brush(colour(design::back(design_))));
        HGDIOBJ old = SelectObject(dc, look.font(design_.font));
        SetTextColor(dc, colour(design::fore(design_)));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, caption_.c_str(), int(caption_.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
    }

private:
    std::wstring caption_;
};

// The built-in picture stretched to fill the box, inside a one-pixel
// border in Window Text when it has one.
template <>
class Peer<Kind::image> : public DrawnPeer<forms::ImagePeer> {
public:
    using DrawnPeer::DrawnPeer;
    void paint(HDC dc) override
    {
        RECT inside = place();
        if (design_.border == 1) {
            FrameRect(dc, &inside, form_window_.look().brush(colour(design::window_text)));
            InflateRect(&inside, -1, -1);
        }
        draw_stretched(dc, design_.picture, inside, form_window_.look().dpi());
    }
};

template <>
class Peer<Kind::line> : public DrawnPeer<forms::LinePeer> {
public:
    using DrawnPeer::DrawnPeer;
    void paint(HDC dc) override
    {
        const RECT r = place();
        FillRect(dc, &r, form_window_.look().brush(colour(design::fore(design_))));
    }
};

std::unique_ptr<ControlPeer> Runtime::peer(const Making& m) { return make_peer<Peer>(m, *form_window_); }

}  // namespace forms::win32
