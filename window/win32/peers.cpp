#include "peers.h"

#include "art.h"
#include "bitmap.h"
#include "peer_kinds.h"
#include "picture_box.h"
#include "text.h"
#include "ticker.h"

namespace forms::win32 {
namespace {

RECT place_of(const Window& w, const design::Control& d) { return w.place(d.left, d.top, d.width, d.height); }

// Enabled and Visible, which every control with a child window has; the
// kinds mirror the rest.
template <class C>
class WindowPeer : public ChildPeer {
public:
    WindowPeer(C& c, const design::Control& d, Window& w) : control_(c), design_(d), window_(w) {}
    void changed(Property p) override
    {
        if (p == Property::enabled) {
            if (!control_.enabled())
                window_.leaving(hwnd_);
            EnableWindow(hwnd_, control_.enabled());
        } else if (p == Property::visible) {
            if (!control_.visible())
                window_.leaving(hwnd_);
            ShowWindow(hwnd_, control_.visible() ? SW_SHOWNA : SW_HIDE);
        } else {
            mirror(p);
        }
    }

protected:
    virtual void mirror(Property) {}
    void make(const wchar_t* window_class, DWORD style, DWORD ex_style = 0)
    {
        window_.make_child(*this, window_class, style, ex_style, design_.tab);
    }
    void lay_out() override
    {
        const RECT r = place_of(window_, design_);
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(window_.look().font(design_.font)), FALSE);
    }
    // The design's colours, or the kind's defaults.
    HBRUSH own_colours(HDC dc)
    {
        const COLORREF back = colour(design::back(design_));
        SetTextColor(dc, colour(design::fore(design_)));
        SetBkColor(dc, back);
        return window_.look().brush(back);
    }
    void set_text(const std::string& s) { SetWindowTextW(hwnd_, wide(s).c_str()); }

    C& control_;
    const design::Control& design_;
    Window& window_;
};

class CommandButtonPeer : public WindowPeer<CommandButton> {
public:
    CommandButtonPeer(CommandButton& c, const design::Control& d, Window& w) : WindowPeer(c, d, w), clicks_(c)
    {
        make(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    }
    // A double-click reaches a push button as two presses: two clicks.
    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            clicks_.clicked();
    }

protected:
    void mirror(Property p) override
    {
        if (p == Property::caption)
            set_text(control_.caption());
    }

private:
    Clicks clicks_;
};

std::unique_ptr<Peer> peer_for(CommandButton& c, const design::Control& d, Window& w)
{
    return std::make_unique<CommandButtonPeer>(c, d, w);
}

class OptionButtonPeer : public WindowPeer<OptionButton> {
public:
    // The group is the model's, not the desktop's: a plain radio button,
    // checked by the control's Value alone.  Its label is a picture, and
    // it has none: the caption is its text but never drawn, so that where
    // the mark leaves room in the box (at a high dpi the mark grows less
    // than the box) no sliver of the caption shows.
    OptionButtonPeer(OptionButton& c, const design::Control& d, Window& w) : WindowPeer(c, d, w), clicks_(c)
    {
        make(L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON | BS_BITMAP);
    }
    // The second press of a double-click comes as BN_DOUBLECLICKED.
    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            clicks_.clicked();
        else if (code == BN_DOUBLECLICKED)
            clicks_.second_press();
    }
    HBRUSH colours(HDC dc) override { return own_colours(dc); }

protected:
    void mirror(Property p) override
    {
        if (p == Property::caption)
            set_text(control_.caption());
        else if (p == Property::value)
            SendMessageW(hwnd_, BM_SETCHECK, control_.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    }

private:
    Clicks clicks_;
};

std::unique_ptr<Peer> peer_for(OptionButton& c, const design::Control& d, Window& w)
{
    return std::make_unique<OptionButtonPeer>(c, d, w);
}

class TextBoxPeer : public WindowPeer<TextBox> {
public:
    // Locked: the player may focus and select, never type.
    TextBoxPeer(TextBox& c, const design::Control& d, Window& w) : WindowPeer(c, d, w)
    {
        make(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (d.locked ? ES_READONLY : 0), WS_EX_CLIENTEDGE);
    }
    // Typed text comes back through the control; a text set by the game
    // comes here too and, being the control's already, changes nothing.
    void command(WORD code) override
    {
        if (code == EN_CHANGE)
            control_.set_text(utf8(window_text()));
    }
    // A read-only box asks as a static one does: its own colours still.
    HBRUSH colours(HDC dc) override { return own_colours(dc); }

protected:
    void mirror(Property p) override
    {
        if (p == Property::text && utf8(window_text()) != control_.text())
            set_text(control_.text());
    }

private:
    std::wstring window_text() const
    {
        std::wstring t(GetWindowTextLengthW(hwnd_) + 1, L'\0');
        t.resize(GetWindowTextW(hwnd_, t.data(), int(t.size())));
        return t;
    }
};

std::unique_ptr<Peer> peer_for(TextBox& c, const design::Control& d, Window& w)
{
    return std::make_unique<TextBoxPeer>(c, d, w);
}

class PictureBoxPeer : public WindowPeer<forms::PictureBox>, public PictureBoxView {
public:
    PictureBoxPeer(forms::PictureBox& c, const design::Control& d, Window& w) : WindowPeer(c, d, w), clicks_(c)
    {
        make(picture_box_class(wide(design::class_name(w.design(), "Picture"))), WS_TABSTOP);
    }
    void paint(HDC dc) override
    {
        RECT all;
        GetClientRect(hwnd_, &all);
        FillRect(dc, &all, window_.look().brush(colour(design::back(design_))));
        if (auto* dib = dynamic_cast<const Dib*>(control_.picture().get()))
            dib->draw(dc, all, window_.look().dpi());
    }
    Clicks& clicks() override { return clicks_; }

protected:
    void mirror(Property p) override
    {
        if (p == Property::picture)
            InvalidateRect(hwnd_, nullptr, FALSE);
    }

private:
    Clicks clicks_;
};

std::unique_ptr<Peer> peer_for(forms::PictureBox& c, const design::Control& d, Window& w)
{
    return std::make_unique<PictureBoxPeer>(c, d, w);
}

// The surface's controls: drawn by the window in its own painting.
template <class C>
class DrawnPeer : public SurfacePeer {
public:
    DrawnPeer(C& c, const design::Control& d, Window& w) : control_(c), design_(d), window_(w) { w.add_surface(*this); }
    RECT place() const override { return place_of(window_, design_); }
    bool shown() const override { return control_.visible(); }
    void changed(Property p) override
    {
        if (p == Property::visible || p == Property::caption)
            window_.repaint(place());
    }

protected:
    C& control_;
    const design::Control& design_;
    Window& window_;
};

// Opaque in its own colours, the caption at the top left, no border, never
// sized to its caption.
class LabelPeer : public DrawnPeer<Label> {
public:
    LabelPeer(Label& c, const design::Control& d, Window& w) : DrawnPeer(c, d, w), clicks_(c) {}
    void paint(HDC dc) override
    {
        Look& look = window_.look();
        RECT r = place();
        FillRect(dc, &r, look.brush(colour(design::back(design_))));
        HGDIOBJ old = SelectObject(dc, look.font(design_.font));
        SetTextColor(dc, colour(design::fore(design_)));
        SetBkMode(dc, TRANSPARENT);
        const std::wstring caption = wide(control_.caption());
        DrawTextW(dc, caption.c_str(), int(caption.size()), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
    }
    Clicks* clicks() override { return &clicks_; }

private:
    Clicks clicks_;
};

std::unique_ptr<Peer> peer_for(Label& c, const design::Control& d, Window& w)
{
    return std::make_unique<LabelPeer>(c, d, w);
}

// The built-in picture stretched to fill the box, inside a one-pixel
// border in Window Text when it has one.
class ImagePeer : public DrawnPeer<ImageBox> {
public:
    ImagePeer(ImageBox& c, const design::Control& d, Window& w) : DrawnPeer(c, d, w) {}
    void paint(HDC dc) override
    {
        RECT inside = place();
        if (design_.border == 1) {
            FrameRect(dc, &inside, window_.look().brush(colour(design::window_text)));
            InflateRect(&inside, -1, -1);
        }
        draw_stretched(dc, design_.picture, inside, window_.look().dpi());
    }
};

std::unique_ptr<Peer> peer_for(ImageBox& c, const design::Control& d, Window& w)
{
    return std::make_unique<ImagePeer>(c, d, w);
}

// The design's lines lie level or upright: each a rectangle one pixel
// across, both end points inside.
RECT line_place(const Window& w, const design::Control& d)
{
    const int x1 = w.pixels(d.x1), y1 = w.pixels(d.y1), x2 = w.pixels(d.x2), y2 = w.pixels(d.y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

class LinePeer : public DrawnPeer<Line> {
public:
    LinePeer(Line& c, const design::Control& d, Window& w) : DrawnPeer(c, d, w) {}
    RECT place() const override { return line_place(window_, design_); }
    void paint(HDC dc) override
    {
        const RECT r = place();
        FillRect(dc, &r, window_.look().brush(colour(design::fore(design_))));
    }
};

std::unique_ptr<Peer> peer_for(Line& c, const design::Control& d, Window& w)
{
    return std::make_unique<LinePeer>(c, d, w);
}

}  // namespace

std::unique_ptr<Peer> make_peer(Control& control, const design::Control& d, Window& window, DesktopRuntime& rt)
{
    return peer_by_kind(
        control, d, rt, [&](auto& c, const design::Control& d) { return peer_for(c, d, window); },
        [&](std::function<void()> woken) { return window.make_ticker(std::move(woken)); });
}

}  // namespace forms::win32
