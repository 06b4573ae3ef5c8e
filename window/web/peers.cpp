// The peers: each an element of the page, made whole in one call with
// the control as it stands; what changes after is told to the page, and
// what it shows already, as made or as last told, costs no call.
#include "runtime.h"

#include "art_name.h"
#include "classic_scheme.h"
#include "focus_frame.h"
#include "look.h"
#include "page.h"

namespace forms::web {
namespace {

using page::Element;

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
void read_as(const access::Node& n, page::Made& made)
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

// The element where the design puts it, in its font and colours, showing
// `made`, taking the focus and showing it as the middle says; numbered by
// the surface.
int make(Surface& s, const Made& m, Element kind, page::Made made)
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

page::Made dressed(const Control& c, const design::Design& d, const design::Control& m, std::string text)
{
    page::Made made;
    made.text = std::move(text);
    made.enabled = c.enabled();
    made.shown = c.visible();
    made.css = "background:" + css_colour(design::back(m)) + ";color:" + css_colour(design::fore(m)) +
               ";font:" + css_font(d, m.font) + ";";
    return made;
}

// Shown and enabled, the focus, and the words, as every element has them.
template <class P>
class ElementPeer : public P {
public:
    ElementPeer(int id, const page::Made& made)
        : id_(id), text_(made.text), enabled_(made.enabled), shown_(made.shown)
    {
    }
    void show(bool on) override
    {
        if (on != shown_)
            page::shown(id_, shown_ = on);
    }
    void enable(bool on) override
    {
        if (on != enabled_)
            page::enabled(id_, enabled_ = on);
    }
    bool has_focus() const override { return page::focused(id_); }
    void take_focus() override { page::focus(id_); }

protected:
    void words(const std::string& w)
    {
        if (w != text_)
            page::text(id_, text_ = w);
    }
    const int id_;

private:
    std::string text_;
    bool enabled_, shown_;
};

class ButtonPeer : public ElementPeer<forms::ButtonPeer> {
public:
    using ElementPeer::ElementPeer;
    void caption(const std::string& text) override { words(text); }
};

class OptionPeer : public ElementPeer<forms::OptionPeer> {
public:
    OptionPeer(int id, const page::Made& made) : ElementPeer(id, made), checked_(made.checked) {}
    void caption(const std::string& text) override { words(text); }
    void check(bool on) override
    {
        if (on != checked_)
            page::checked(id_, checked_ = on);
    }

private:
    bool checked_;
};

class TextPeer : public ElementPeer<forms::TextPeer> {
public:
    using ElementPeer::ElementPeer;
    void text(const std::string& t) override { words(t); }
    void select_all() override { page::select(id_); }
};

class PictureBoxPeer : public ElementPeer<forms::PictureBoxPeer> {
public:
    using ElementPeer::ElementPeer;
    // 0xFFRRGGBB to the bytes red, green, blue, opaque, as the canvas's
    // image data holds them: the page's memory is little-endian.
    void picture(const Raster* raster) override
    {
        if (!raster) {
            if (pictured_)
                page::picture(id_, nullptr, 0, 0);
            pictured_ = false;
            return;
        }
        rgba_ = raster->pixels;
        for (std::uint32_t& p : rgba_)
            p = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
        page::picture(id_, reinterpret_cast<const std::uint8_t*>(rgba_.data()), raster->width, raster->height);
        pictured_ = true;
    }

private:
    std::vector<std::uint32_t> rgba_;
    bool pictured_ = false;  // the page shows a picture in the box
};

class LabelPeer : public ElementPeer<forms::LabelPeer> {
public:
    using ElementPeer::ElementPeer;
    void caption(const std::string& text) override { words(text); }
    void describe(const std::string& text) override { page::described(id_, text); }
};

class ImagePeer : public ElementPeer<forms::ImagePeer> {
public:
    using ElementPeer::ElementPeer;
};

class LinePeer : public ElementPeer<forms::LinePeer> {
public:
    using ElementPeer::ElementPeer;
};

}  // namespace

std::unique_ptr<forms::ButtonPeer> Runtime::peer(CommandButton& c, const Made& m)
{
    const page::Made made = dressed(c, design(), m.design, c.caption());
    return std::make_unique<ButtonPeer>(make(surface_, m, Element::button, made), made);
}

// `caption`: the element of the label that names it, made before it.
std::unique_ptr<forms::OptionPeer> Runtime::peer(OptionButton& c, const Made& m)
{
    page::Made made = dressed(c, design(), m.design, c.caption());
    made.checked = c.value();
    made.caption = surface_.id_of(access::label_of(design(), m.design));
    return std::make_unique<OptionPeer>(make(surface_, m, Element::option, made), made);
}

// `caption`, here too.
std::unique_ptr<forms::TextPeer> Runtime::peer(TextBox& c, const Made& m)
{
    page::Made made = dressed(c, design(), m.design, c.text());
    made.editable = !m.design.locked;
    made.caption = surface_.id_of(access::label_of(design(), m.design));
    return std::make_unique<TextPeer>(make(surface_, m, Element::text, made), made);
}

std::unique_ptr<forms::PictureBoxPeer> Runtime::peer(PictureBox& c, const Made& m)
{
    const page::Made made = dressed(c, design(), m.design, "");
    return std::make_unique<PictureBoxPeer>(make(surface_, m, Element::picture, made), made);
}

std::unique_ptr<forms::LabelPeer> Runtime::peer(Label& c, const Made& m)
{
    const page::Made made = dressed(c, design(), m.design, c.caption());
    return std::make_unique<LabelPeer>(make(surface_, m, Element::label, made), made);
}

// The art is the page's own, by its name.
std::unique_ptr<forms::ImagePeer> Runtime::peer(ImageBox& c, const Made& m)
{
    page::Made made;
    made.enabled = c.enabled();
    made.shown = c.visible();
    if (m.design.border == 1)
        made.css = "border:var(--px) solid " + css_colour(design::window_text) + ";";
    made.art = art::name_of(m.design.picture);
    return std::make_unique<ImagePeer>(make(surface_, m, Element::image, made), made);
}

std::unique_ptr<forms::LinePeer> Runtime::peer(Line& c, const Made& m)
{
    page::Made made;
    made.enabled = c.enabled();
    made.shown = c.visible();
    made.css = "background:" + css_colour(design::fore(m.design)) + ";";
    return std::make_unique<LinePeer>(make(surface_, m, Element::line, made), made);
}

}  // namespace forms::web
