// The peers: each an element of the page, made whole in one call as the
// window opens with some forty of them; what changes after is told to the
// page.
#include "runtime.h"

#include "art_name.h"
#include "classic_scheme.h"
#include "focus_frame.h"
#include "look.h"
#include "make_peer.h"
#include "page.h"

namespace forms::web {

using page::Element;

namespace {

// The middle's focus frame as the page draws it: its dots in Window Text,
// the pixels between clear, to the bytes red, green, blue and alpha.
std::vector<std::uint8_t> focus_pixels(const design::Rect& frame)
{
    const std::uint32_t ink = classic::rgb(design::window_text);
    std::vector<std::uint8_t> rgba;
    for (int y = frame.y; y < frame.y + frame.height; ++y)
        for (int x = frame.x; x < frame.x + frame.width; ++x) {
            const bool dot = focus_dot(frame, x, y);
            for (std::uint8_t byte : {std::uint8_t(ink >> 16), std::uint8_t(ink >> 8), std::uint8_t(ink), std::uint8_t(255)})
                rgba.push_back(dot ? byte : 0);
        }
    return rgba;
}

// The table's roles as the page's elements take them (accessible.h): a
// command button and a text box are the page's own elements, an option a
// radio of the group, a cell a picture the mouse clicks, named by its
// place; what is out of the tree is hidden from the tools.
void read_as(const access::Node& n, page::Dress& made)
{
    switch (n.role()) {
    case access::Role::radio_button:
        made.role = "radio";
        made.grouped = true;
        break;
    case access::Role::image:
        made.role = "img";
        made.label = n.name();
        break;
    // A label that tells a count, the lives left, reads as a meter of it.
    case access::Role::static_text:
        if (n.most()) {
            made.role = "meter";
            made.label = n.name();
            made.most = n.most();
        }
        break;
    case access::Role::none: made.unread = true; break;
    default: break;
    }
}

// The element where the design puts it, dressed as `made` says, taking the
// focus and showing it as the middle says, read by a tool as the table
// says; numbered by the surface.
int make(Elements& s, const Making& m, Element kind, page::Dress made)
{
    read_as(m.access, made);
    const design::Rect r = design::place(m.design);
    const int id = s.add(m.design, m.input);
    made.focusable = design::takes_focus(m.design.kind);
    if (const auto frame = focus_frame(m.design.kind, r.width, r.height)) {
        made.focus = *frame;
        made.focus_rgba = focus_pixels(*frame);
    }
    page::make(id, kind, m.name, r.x, r.y, r.width, r.height, made);
    return id;
}

// In the design's colours and font.
page::Dress dressed(const Elements& s, const design::Control& d)
{
    page::Dress made;
    made.css = "background:" + css_colour(design::back(d)) + ";color:" + css_colour(design::fore(d)) +
               ";font:" + css_font(s.design(), d.font) + ";";
    return made;
}

}  // namespace

// Shown and enabled, the focus, and the words, as every element has them.
template <class P>
class ElementPeer : public P {
public:
    ElementPeer(const Making& m, Elements& s, Element kind, const page::Dress& made) : id_(make(s, m, kind, made)) {}
    void show(bool on) override { page::shown(id_, on); }
    void enable(bool on) override { page::enabled(id_, on); }
    bool has_focus() const override { return page::focused(id_); }
    void take_focus() override { page::focus(id_); }

protected:
    const int id_;
};

template <>
class Peer<Kind::command_button> : public ElementPeer<ButtonPeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::button, dressed(s, m.design)) {}
    void caption(const std::string& text) override { page::text(id_, text); }
};

namespace {

// Dressed, and named by its label (access::label_of), made before it.
page::Dress labelled(const Making& m, Elements& s)
{
    page::Dress made = dressed(s, m.design);
    made.caption = s.id_of(access::label_of(s.design(), m.design));
    return made;
}

page::Dress text_box(const Making& m, Elements& s)
{
    page::Dress made = labelled(m, s);
    made.editable = !m.design.locked;
    return made;
}

}  // namespace

template <>
class Peer<Kind::option_button> : public ElementPeer<OptionPeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::option, labelled(m, s)) {}
    void caption(const std::string& text) override { page::text(id_, text); }
    void check(bool on) override { page::checked(id_, on); }
};

template <>
class Peer<Kind::text_box> : public ElementPeer<TextPeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::text, text_box(m, s)) {}
    void text(const std::string& t) override { page::text(id_, t); }
    void select_all() override { page::select(id_); }
};

template <>
class Peer<Kind::picture_box> : public ElementPeer<PictureBoxPeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::picture, dressed(s, m.design)) {}
    // 0xFFRRGGBB to the bytes red, green, blue, opaque, as the canvas's
    // image data holds them: the page's memory is little-endian.
    void picture(const Raster* raster) override
    {
        if (!raster)
            return page::picture(id_, nullptr, 0, 0);
        rgba_ = raster->pixels;
        for (std::uint32_t& p : rgba_)
            p = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
        page::picture(id_, reinterpret_cast<const std::uint8_t*>(rgba_.data()), raster->width, raster->height);
    }

private:
    std::vector<std::uint32_t> rgba_;
};

template <>
class Peer<Kind::label> : public ElementPeer<LabelPeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::label, dressed(s, m.design)) {}
    void caption(const std::string& text) override { page::text(id_, text); }
    void describe(const std::string& text) override { page::described(id_, text); }
};

namespace {

// The art is the page's own, by its name.
page::Dress image(const design::Control& d)
{
    page::Dress made;
    if (d.border == 1)
        made.css = "border:var(--px) solid " + css_colour(design::window_text) + ";";
    made.art = art::name_of(d.picture);
    return made;
}

}  // namespace

template <>
class Peer<Kind::image> : public ElementPeer<ImagePeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::image, image(m.design)) {}
};

namespace {

page::Dress line(const design::Control& d)
{
    page::Dress made;
    made.css = "background:" + css_colour(design::fore(d)) + ";";
    return made;
}

}  // namespace

template <>
class Peer<Kind::line> : public ElementPeer<LinePeer> {
public:
    Peer(const Making& m, Elements& s) : ElementPeer(m, s, Element::line, line(m.design)) {}
};

std::unique_ptr<ControlPeer> Runtime::peer(const Making& m) { return make_peer<Peer>(m, *elements_); }

}  // namespace forms::web
