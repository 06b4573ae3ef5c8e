#include "runtime.h"

#include "art.h"
#include "classic_scheme.h"
#include "focus_frame.h"
#include "make_peer.h"

// The null backend's peers: each an element of the surface that keeps
// what it shows and paints it as the classic look draws it.

namespace forms::null {
using namespace design;

// Shown, enabled and the focus, as every element has them; made, it is
// one of the surface's, in front of those made before it.
template <class P>
class PaintedPeer : public P, public Element {
public:
    PaintedPeer(const Making& m, FormWindow& s) : Element(m), form_window_(s) { s.add(*this); }
    void show(bool on) override { visible = on; }
    void enable(bool on) override { enabled = on; }
    bool has_focus() const override { return form_window_.focus == this; }
    void take_focus() override { form_window_.focus = this; }

protected:
    // Over what the control shows, while it has the focus.
    void paint_focus(Canvas& c) const
    {
        const Rect r = place();
        const auto frame = focus_frame(design.kind, r.width, r.height);
        if (!frame || !has_focus())
            return;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (focus_dot(*frame, x, y))
                    c.fill({r.x + x, r.y + y, 1, 1}, window_text);
    }
    FormWindow& form_window_;
};

template <>
class Peer<Kind::command_button> : public PaintedPeer<ButtonPeer> {
public:
    using PaintedPeer::PaintedPeer;
    void caption(const std::string& text) override { words = text; }
    // Raised: white and black outside, Button Face and grey inside.
    void paint(Canvas& c) const override
    {
        const Rect r = place();
        c.fill(r, button_face);
        c.bevel(r, classic::button_highlight, classic::dark_shadow, button_face, classic::button_shadow);
        const int w = Canvas::letters_width(words, design.font);
        c.letters(words, design.font, r.x + (r.width - w) / 2, r.y + r.height / 2 - 6,
                  enabled ? button_text : classic::gray_text);
        paint_focus(c);
    }
};

template <>
class Peer<Kind::option_button> : public PaintedPeer<OptionPeer> {
public:
    using PaintedPeer::PaintedPeer;
    void caption(const std::string& text) override { words = text; }
    void check(bool on) override { checked = on; }
    // The mark alone: the box clips the caption away, as the design has it.
    void paint(Canvas& c) const override
    {
        const Rect r = place();
        c.fill(r, back(design));
        const Rect mark{r.x, r.y + (r.height - 12) / 2, 12, 12};
        c.bevel(mark, classic::button_shadow, classic::button_highlight, classic::dark_shadow, button_face);
        c.fill({mark.x + 2, mark.y + 2, 8, 8}, window_background);
        if (checked)
            c.fill({mark.x + 4, mark.y + 4, 4, 4}, window_text);
        paint_focus(c);
    }
};

template <>
class Peer<Kind::text_box> : public PaintedPeer<TextPeer> {
public:
    using PaintedPeer::PaintedPeer;
    void text(const std::string& t) override
    {
        words = t;
        selected = 0;
    }
    void select_all() override { selected = int(words.size()); }
    // Sunken: grey and black outside, white and Button Face inside.
    void paint(Canvas& c) const override
    {
        const Rect r = place();
        c.fill(r, back(design));
        c.bevel(r, classic::button_shadow, classic::button_highlight, classic::dark_shadow, button_face);
        c.letters(words, design.font, r.x + 3, r.y + 2, fore(design));
    }
};

template <>
class Peer<Kind::picture_box> : public PaintedPeer<PictureBoxPeer> {
public:
    using PaintedPeer::PaintedPeer;
    void picture(const Raster* raster) override { raster_ = raster; }
    void paint(Canvas& c) const override
    {
        c.fill(place(), back(design));
        if (raster_)
            c.picture(*raster_, place());
    }

private:
    const Raster* raster_ = nullptr;
};

template <>
class Peer<Kind::label> : public PaintedPeer<LabelPeer> {
public:
    using PaintedPeer::PaintedPeer;
    void caption(const std::string& text) override { words = text; }
    // No assistive tool reads a window in memory.
    void describe(const std::string&) override {}
    void paint(Canvas& c) const override
    {
        const Rect r = place();
        c.fill(r, back(design));
        c.letters(words, design.font, r.x, r.y, fore(design));
    }
};

template <>
class Peer<Kind::image> : public PaintedPeer<ImagePeer> {
public:
    using PaintedPeer::PaintedPeer;
    void paint(Canvas& c) const override
    {
        Rect inside = place();
        if (design.border == 1) {
            c.bevel(inside, window_text, window_text, window_text, window_text);
            c.fill({inside.x, inside.y + inside.height - 1, inside.width, 1}, window_text);
            c.fill({inside.x + inside.width - 1, inside.y, 1, inside.height}, window_text);
            c.fill({inside.x + 1, inside.y + 1, inside.width - 2, inside.height - 2}, button_face);
            inside = {inside.x + 1, inside.y + 1, inside.width - 2, inside.height - 2};
        }
        c.stretched(art::picture(design.picture, c.scale()), inside);
    }
};

template <>
class Peer<Kind::line> : public PaintedPeer<LinePeer> {
public:
    using PaintedPeer::PaintedPeer;
    void paint(Canvas& c) const override { c.fill(place(), fore(design)); }
};

std::unique_ptr<ControlPeer> Runtime::peer(const Making& m) { return make_peer<Peer>(m, *form_window_); }

}  // namespace forms::null
