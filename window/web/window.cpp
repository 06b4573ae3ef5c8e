/*
 * Builds the page's elements from the design and carries changes both ways between the controls
 * and the page. An element's number is its index in elements_ and a clock's is its index in
 * clocks_, so the page's events find their target by number alone. In the other direction an
 * ElementPeer hears of a changed property and calls the page only where its record of what is
 * shown differs; pictures are sent without such a comparison.
 */
#include "window.h"

#include "design.h"
#include "look.h"
#include "page.h"
#include "page_clock.h"
#include "peer_kinds.h"
#include "picture.h"

#include <map>
#include <type_traits>

namespace forms::web {
namespace {

using design::pixels;
using page::Element;

// make() gives lines their element itself, so the fallback at the end is there for kinds that have
// no case of their own.
Element element(Kind k)
{
    switch (k) {
    case Kind::command_button: return Element::button;
    case Kind::option_button: return Element::option;
    case Kind::text_box: return Element::text;
    case Kind::picture_box: return Element::picture;
    case Kind::label: return Element::label;
    case Kind::image: return Element::image;
    case Kind::line:
    case Kind::timer: break;
    }
    return Element::line;
}

bool takes_focus(Kind k)
{
    return k == Kind::command_button || k == Kind::option_button || k == Kind::text_box || k == Kind::picture_box;
}

// A negative index marks a control outside any control array; index 0 is a real member and gives a
// name ending in "(0)".
std::string element_name(const Control& c)
{
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// The words a control shows: its caption, or a text box's text.
std::string words(const Control& c)
{
    // The casts are tried in turn, and a control of none of these types, such as a line, has no
    // words.
    if (auto* b = dynamic_cast<const CommandButton*>(&c))
        return b->caption();
    if (auto* o = dynamic_cast<const OptionButton*>(&c))
        return o->caption();
    if (auto* l = dynamic_cast<const Label*>(&c))
        return l->caption();
    if (auto* t = dynamic_cast<const TextBox*>(&c))
        return t->text();
    return {};
}

bool checked(const Control& c)
{
    auto* o = dynamic_cast<const OptionButton*>(&c);
    return o && o->value();
}

// The element where the design puts it, in its font and colours, showing
// the control as it is; `caption`: the element of the label that names it.
page::Made make(int id, const Control& c, const design::Control& d, const design::Design& design, int caption)
{
    page::Made made;
    made.caption = caption;
    made.text = words(c);
    made.enabled = c.enabled();
    made.shown = c.visible();
    made.checked = checked(c);
    // A line has end points instead of a place and size, and they may come in either order, hence
    // min and max. The + 1 counts both end pixels: from x 10 to x 50 is 41 wide, and a level line
    // is 1 high.
    if (d.kind == Kind::line) {
        // Level or upright, one pixel across, both ends drawn.
        const int x = pixels(std::min(d.x1, d.x2)), y = pixels(std::min(d.y1, d.y2));
        made.css = "background:" + css_colour(design::fore(d)) + ";";
        page::make(id, Element::line, element_name(c), x, y, pixels(std::max(d.x1, d.x2)) - x + 1,
                   pixels(std::max(d.y1, d.y2)) - y + 1, -1, made);
        return made;
    }
    if (d.kind == Kind::image) {
        if (d.border == 1)
            made.css = "border:var(--px) solid " + css_colour(design::window_text) + ";";
        // Any other picture value leaves art null, and the element starts without an image.
        if (d.picture == design::Art::startup)
            made.art = "startup";
        else if (d.picture == design::Art::heart)
            made.art = "heart";
    } else {
        made.editable = d.kind == Kind::text_box && !d.locked;
        made.css = "background:" + css_colour(design::back(d)) + ";color:" + css_colour(design::fore(d)) +
                   ";font:" + css_font(design, d.font) + ";";
    }
    // A control that cannot take the focus gets -1, whatever tab place the design holds for it.
    page::make(id, element(d.kind), element_name(c), pixels(d.left), pixels(d.top), pixels(d.width),
               pixels(d.height), takes_focus(d.kind) ? d.tab : -1, made);
    return made;
}

// Tells the page what changed; what it shows already, as made or as last
// told, costs no call.
class ElementPeer : public Peer {
public:
    ElementPeer(int id, const Control& c, const page::Made& made)
        : id_(id), control_(c), text_(made.text), enabled_(made.enabled), shown_(made.shown), checked_(made.checked)
    {
    }
    void changed(Property p) override
    {
        switch (p) {
        case Property::enabled:
            // The record is updated inside the call's argument, so it changes exactly when the
            // page is told.
            if (control_.enabled() != enabled_)
                page::enabled(id_, enabled_ = control_.enabled());
            break;
        case Property::visible:
            if (control_.visible() != shown_)
                page::shown(id_, shown_ = control_.visible());
            break;
        case Property::caption:
        case Property::text:
            if (std::string w = words(control_); w != text_) {
                text_ = std::move(w);
                page::text(id_, text_);
            }
            break;
        case Property::value:
            if (checked(control_) != checked_)
                page::checked(id_, checked_ = checked(control_));
            break;
        case Property::picture: picture(); break;
        case Property::interval: break;
        }
    }

private:
    void picture()
    {
        auto* box = dynamic_cast<const PictureBox*>(&control_);
        if (!box)
            return;
        // The cast gives null both for a box without a picture and for one not made by this
        // backend.
        auto* data = dynamic_cast<const PictureData*>(box->picture().get());
        // The bytes of each word already lie in memory as red, green, blue and alpha, so the words
        // can be passed as plain bytes.
        if (data)
            page::picture(id_, reinterpret_cast<const std::uint8_t*>(data->rgba.data()), data->raster.width, data->raster.height);
        else if (pictured_)
            page::picture(id_, nullptr, 0, 0);
        // Remembers whether there is something to clear, so that emptying an empty box costs no
        // call.
        pictured_ = data;
    }

    int id_;
    const Control& control_;
    std::string text_;
    bool enabled_, shown_, checked_;
    bool pictured_ = false;  // the page shows a picture in the box
};

}  // namespace

Window::Window(Form& form, DesktopRuntime& rt)
{
    const design::Design& design = rt.design();
    page::frame(design.window.caption, design.window.pointer == design::Pointer::crosshair);
    // Each element's number by its design, for the text boxes' captions,
    // which are made before them, on the window's surface.
    std::map<const design::Control*, int> ids;
    auto shown = [&](auto& control, const design::Control& d) -> std::unique_ptr<Peer> {
        // The number is the index the push_back below will fill; nothing may be added to elements_
        // in between, or events would reach the wrong control.
        const int id = ids[&d] = int(elements_.size());
        const design::Control* caption = d.kind == Kind::text_box ? design::caption_of(design, d) : nullptr;
        // A label not made yet has no number, and the text box then goes without one (-1); looking
        // with count() first keeps ids[] from adding it as 0.
        const page::Made made = make(id, control, d, design, caption && ids.count(caption) ? ids[caption] : -1);
        std::unique_ptr<Clicks> clicks;
        // Settled at compile time by the control's type; any other type keeps a null clicks, which
        // the event methods test for.
        if constexpr (std::is_base_of_v<Clickable, std::remove_reference_t<decltype(control)>>)
            clicks = std::make_unique<Clicks>(control);
        elements_.push_back({&control, std::move(clicks)});
        // The peer starts from the same Made the page was given, so its record matches the page
        // from the first change on.
        return std::make_unique<ElementPeer>(id, control, made);
    };
    auto clock = [&](std::function<void()> woken) -> std::unique_ptr<Clock> {
        auto c = std::make_unique<PageClock>(int(clocks_.size()), std::move(woken));
        // Only a plain pointer is kept here; the returned unique_ptr owns the clock, so the
        // pointer is good only while that owner lives.
        clocks_.push_back(c.get());
        return c;
    };
    // Comes last, since making the peers calls the two functions above, which fill elements_ and
    // clocks_.
    binding_.emplace(form, design, [&](Control& c, const design::Control& d) {
        return peer_by_kind(c, d, rt, shown, clock);
    });
}

Window::~Window() = default;

// An element without clicks ignores the press, while a number that was never given out makes at()
// throw.
void Window::press(int id, bool second)
{
    if (Clicks* c = elements_.at(id).clicks.get())
        second ? c->second_press() : c->press();
}

void Window::release(int id, bool over)
{
    if (Clicks* c = elements_.at(id).clicks.get())
        c->release(over);
}

// A key counts as a whole click at once, with no press or release around it.
void Window::key(int id)
{
    if (Clicks* c = elements_.at(id).clicks.get())
        c->clicked();
}

void Window::typed(int id, const std::string& text)
{
    // The cast gives null for a control that is no text box, and the text is then dropped.
    if (auto* box = dynamic_cast<TextBox*>(elements_.at(id).control))
        box->set_text(text);
}

void Window::wake(int id) { clocks_.at(id)->woken(); }

}  // namespace forms::web
