#include "window.h"

#include "design.h"
#include "look.h"
#include "page.h"
#include "page_clock.h"
#include "peer_kinds.h"
#include "picture.h"

#include <type_traits>

namespace forms::web {
namespace {

using design::pixels;
using page::Element;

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

std::string element_name(const Control& c)
{
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// The element where the design puts it, in its font and colours.
void make(int id, const Control& c, const design::Control& d, const design::Design& design)
{
    if (d.kind == Kind::line) {
        // Level or upright, one pixel across, both ends drawn.
        const int x = pixels(std::min(d.x1, d.x2)), y = pixels(std::min(d.y1, d.y2));
        page::make(id, Element::line, element_name(c), x, y, pixels(std::max(d.x1, d.x2)) - x + 1,
                   pixels(std::max(d.y1, d.y2)) - y + 1, -1);
        page::style(id, "background:" + css_colour(design::fore(d)) + ";");
        return;
    }
    page::make(id, element(d.kind), element_name(c), pixels(d.left), pixels(d.top), pixels(d.width),
               pixels(d.height), takes_focus(d.kind) ? d.tab : -1);
    if (d.kind == Kind::image) {
        if (d.border == 1)
            page::style(id, "border:1px solid " + css_colour(design::window_text) + ";");
        if (d.picture == design::Art::startup)
            page::art(id, "startup");
        else if (d.picture == design::Art::heart)
            page::art(id, "heart");
        return;
    }
    if (d.kind == Kind::text_box && !d.locked)
        page::editable(id);
    page::style(id, "background:" + css_colour(design::back(d)) + ";color:" + css_colour(design::fore(d)) +
                        ";font:" + css_font(design, d.font) + ";");
}

class ElementPeer : public Peer {
public:
    ElementPeer(int id, const Control& c) : id_(id), control_(c) {}
    void changed(Property p) override
    {
        switch (p) {
        case Property::enabled: page::enabled(id_, control_.enabled()); break;
        case Property::visible: page::shown(id_, control_.visible()); break;
        case Property::caption: caption(); break;
        case Property::value:
            if (auto* o = dynamic_cast<const OptionButton*>(&control_))
                page::checked(id_, o->value());
            break;
        case Property::text:
            if (auto* t = dynamic_cast<const TextBox*>(&control_))
                page::text(id_, t->text());
            break;
        case Property::picture: picture(); break;
        case Property::interval: break;
        }
    }

private:
    void caption()
    {
        if (auto* b = dynamic_cast<const CommandButton*>(&control_))
            page::text(id_, b->caption());
        else if (auto* o = dynamic_cast<const OptionButton*>(&control_))
            page::text(id_, o->caption());
        else if (auto* l = dynamic_cast<const Label*>(&control_))
            page::text(id_, l->caption());
    }
    void picture()
    {
        auto* box = dynamic_cast<const PictureBox*>(&control_);
        if (!box)
            return;
        auto* bitmap = dynamic_cast<const Bitmap*>(box->picture().get());
        if (bitmap)
            page::picture(id_, reinterpret_cast<const std::uint8_t*>(bitmap->rgba.data()), bitmap->width,
                          bitmap->height);
        else
            page::picture(id_, nullptr, 0, 0);
    }

    int id_;
    const Control& control_;
};

}  // namespace

Window::Window(Form& form, DesktopRuntime& rt)
{
    const design::Design& design = rt.design();
    page::frame(design.window.caption, design.window.pointer == design::Pointer::crosshair);
    auto shown = [&](auto& control, const design::Control& d) -> std::unique_ptr<Peer> {
        const int id = int(elements_.size());
        make(id, control, d, design);
        std::unique_ptr<Clicks> clicks;
        if constexpr (std::is_base_of_v<Clickable, std::remove_reference_t<decltype(control)>>)
            clicks = std::make_unique<Clicks>(control);
        elements_.push_back({&control, std::move(clicks)});
        return std::make_unique<ElementPeer>(id, control);
    };
    auto clock = [&](std::function<void()> expired) -> std::unique_ptr<Clock> {
        auto c = std::make_unique<PageClock>(int(clocks_.size()), std::move(expired));
        clocks_.push_back(c.get());
        return c;
    };
    binding_.emplace(form, design, [&](Control& c, const design::Control& d) {
        return peer_by_kind(c, d, rt, shown, clock);
    });
}

Window::~Window() = default;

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

void Window::key(int id)
{
    if (Clicks* c = elements_.at(id).clicks.get())
        c->clicked();
}

void Window::typed(int id, const std::string& text)
{
    if (auto* box = dynamic_cast<TextBox*>(elements_.at(id).control))
        box->set_text(text);
}

void Window::wake(int id, bool held)
{
    PageClock* c = clocks_.at(id);
    held ? c->held() : c->woken();
}

}  // namespace forms::web
