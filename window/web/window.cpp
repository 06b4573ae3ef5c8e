#include "window.h"

#include "design.h"
#include "look.h"
#include "page.h"
#include "picture.h"
#include "ticker.h"

#include <stdexcept>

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
    case Kind::line: break;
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
void make(int id, const Control& c, const design::Control& d)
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
            page::art(id, "/art/startup.bmp", "image/bmp");
        else if (d.picture == design::Art::heart)
            page::art(id, "/art/heart.ico", "image/x-icon");
        return;
    }
    if (d.kind == Kind::text_box && !d.locked)
        page::editable(id);
    page::style(id, "background:" + css_colour(design::back(d)) + ";color:" + css_colour(design::fore(d)) +
                        ";font:" + css_font(d.font) + ";");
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
            page::picture(id_, bitmap->rgba.data(), bitmap->width, bitmap->height);
        else
            page::picture(id_, nullptr, 0, 0);
    }

    int id_;
    const Control& control_;
};

class TimerPeer : public Peer {
public:
    TimerPeer(int id, Timer& t, const std::function<bool()>& ticks_held)
        : timer_(t), ticker_([id](double delay) { page::wake(id, delay); }, [&t, ticks_held] {
              if (!ticks_held())
                  t.tick();
          })
    {
    }
    void changed(Property p) override
    {
        if (p != Property::enabled && p != Property::interval)
            return;
        if (timer_.enabled() && timer_.interval() > 0)
            ticker_.start(page::now(), timer_.interval());
        else
            ticker_.stop();
    }
    Ticker& ticker() { return ticker_; }

private:
    Timer& timer_;
    Ticker ticker_;
};

}  // namespace

Window::Window(Form& form, std::function<bool()> ticks_held)
{
    for (const design::Control* d : design::making_order()) {
        Control* c = form.find(d->name, d->index);
        if (!c)
            throw std::logic_error(std::string("the form has no ") + d->name);
        const int id = int(controls_.size());
        controls_.push_back(c);
        std::unique_ptr<Peer> p;
        if (d->kind == Kind::timer) {
            p = std::make_unique<TimerPeer>(id, static_cast<Timer&>(*c), ticks_held);
        } else {
            make(id, *c, *d);
            p = std::make_unique<ElementPeer>(id, *c);
        }
        for (Property prop : {Property::caption, Property::enabled, Property::visible, Property::value,
                              Property::text, Property::interval, Property::picture})
            p->changed(prop);
        c->attach(p.get());
        peers_.push_back(std::move(p));
    }
}

Window::~Window()
{
    for (Control* c : controls_)
        c->attach(nullptr);
}

// On a picture box, a label or an option button the second press of a
// double-click is a double-click and makes no click; a command button
// takes it as a press like any other.
void Window::press(int id, bool second)
{
    Control& c = *controls_.at(id);
    pressed_ = -1;
    auto* clickable = dynamic_cast<Clickable*>(&c);
    if (!clickable || !c.enabled())
        return;
    if (second && c.kind() != Kind::command_button) {
        clickable->dblclick();
        return;
    }
    pressed_ = id;
}

void Window::release(int id, bool inside)
{
    const bool mine = pressed_ == id;
    pressed_ = -1;
    if (mine && inside && controls_.at(id)->enabled())
        click(*controls_[id]);
}

void Window::key(int id)
{
    Control& c = *controls_.at(id);
    if (c.enabled() && (c.kind() == Kind::command_button || c.kind() == Kind::option_button))
        click(c);
}

void Window::click(Control& c)
{
    if (auto* o = dynamic_cast<OptionButton*>(&c))
        o->set_value(true);
    if (auto* clickable = dynamic_cast<Clickable*>(&c))
        clickable->click();
}

void Window::typed(int id, const std::string& text)
{
    if (auto* box = dynamic_cast<TextBox*>(controls_.at(id)))
        box->set_text(text);
}

void Window::wake(int id, bool held)
{
    auto& ticker = static_cast<TimerPeer&>(*peers_.at(id)).ticker();
    if (held)
        ticker.held(page::now());
    else
        ticker.woken(page::now());
}

}  // namespace forms::web
