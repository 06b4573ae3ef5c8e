#include "peers.h"

#include "clicks.h"
#include "decoded.h"
#include "desktop_runtime.h"
#include "timer_peer.h"

namespace forms {
namespace {

class ControlInput : public Input {
public:
    ControlInput(Window::Entry& e, Window& w) : entry_(e), window_(w)
    {
        if (auto* c = dynamic_cast<Clickable*>(&e.control))
            clicks_.emplace(*c);
    }
    void press() override
    {
        window_.pressed(entry_);
        if (clicks_)
            clicks_->press();
    }
    void release(bool over) override
    {
        if (clicks_)
            clicks_->release(over);
    }
    // The window takes the double-clicks of all its controls: the second
    // press of one whose first landed on another control is a press here.
    void second_press() override
    {
        if (window_.presses_anew(entry_))
            return press();
        window_.double_clicked();
        if (clicks_)
            clicks_->second_press();
    }
    void lost() override
    {
        if (clicks_)
            clicks_->lost();
    }
    // A press too, for the second press that may follow it.
    void clicked() override
    {
        window_.pressed(entry_);
        if (clicks_)
            clicks_->clicked();
    }
    void typed(const std::string& text) override
    {
        if (auto* box = dynamic_cast<TextBox*>(&entry_.control))
            box->set_text(text);
    }
    bool key(Key key, bool repeat) override { return window_.key(entry_, key, repeat); }

private:
    Window::Entry& entry_;
    Window& window_;
    std::optional<Clicks> clicks_;
};

// Enabled and Visible, which every control with a place has, the focus
// moved on first; the kinds mirror the rest.
template <class C, class P>
class Shown : public Peer {
public:
    Shown(Window::Entry& e, Window& w, std::unique_ptr<P> peer)
        : control_(static_cast<C&>(e.control)), entry_(e), window_(w), peer_(std::move(peer))
    {
        e.peer = peer_.get();
    }
    void changed(Property p) override
    {
        if (p == Property::enabled || p == Property::visible) {
            const bool on = p == Property::enabled ? control_.enabled() : control_.visible();
            if (!on)
                window_.leaving(entry_);
            p == Property::enabled ? peer_->enable(on) : peer_->show(on);
            if (p == Property::visible)
                window_.described();
        } else {
            mirror(p);
        }
    }

protected:
    virtual void mirror(Property) {}
    C& control_;
    Window::Entry& entry_;
    Window& window_;
    std::unique_ptr<P> peer_;
};

class ButtonShown : public Shown<CommandButton, ButtonPeer> {
    using Shown::Shown;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            peer_->caption(control_.caption());
    }
};

class OptionShown : public Shown<OptionButton, OptionPeer> {
    using Shown::Shown;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            peer_->caption(control_.caption());
        else if (p == Property::value)
            peer_->check(control_.value());
    }
};

class TextShown : public Shown<TextBox, TextPeer> {
    using Shown::Shown;
    void mirror(Property p) override
    {
        if (p == Property::text)
            peer_->text(control_.text());
    }
};

class PictureShown : public Shown<PictureBox, PictureBoxPeer> {
public:
    PictureShown(Window::Entry& e, Window& w, std::unique_ptr<PictureBoxPeer> peer)
        : Shown(e, w, std::move(peer)), rule_(*peer_)
    {
    }

private:
    void mirror(Property p) override
    {
        if (p == Property::picture)
            rule_.assigned(control_.picture());
    }
    PictureRule rule_;
};

class LabelShown : public Shown<Label, LabelPeer> {
    using Shown::Shown;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            peer_->caption(control_.caption());
    }
};

template <class S, class C>
std::unique_ptr<Peer> shown(Window::Entry& e, Window& w, Backend& backend)
{
    const Made made{e.design, design::control_name(e.control.name(), e.control.index()), *e.input, e.access};
    return std::make_unique<S>(e, w, backend.peer(static_cast<C&>(e.control), made));
}

}  // namespace

std::unique_ptr<Input> input_of(Window::Entry& e, Window& window) { return std::make_unique<ControlInput>(e, window); }

std::unique_ptr<Peer> peer_of(Window::Entry& e, Window& w, Backend& backend, DesktopRuntime& rt)
{
    switch (e.control.kind()) {
    case Kind::command_button: return shown<ButtonShown, CommandButton>(e, w, backend);
    case Kind::option_button: return shown<OptionShown, OptionButton>(e, w, backend);
    case Kind::text_box: return shown<TextShown, TextBox>(e, w, backend);
    case Kind::picture_box: return shown<PictureShown, PictureBox>(e, w, backend);
    case Kind::label: return shown<LabelShown, Label>(e, w, backend);
    case Kind::image: return shown<Shown<ImageBox, ImagePeer>, ImageBox>(e, w, backend);
    case Kind::line: return shown<Shown<Line, LinePeer>, Line>(e, w, backend);
    case Kind::timer:
        return std::make_unique<TimerPeer>(static_cast<Timer&>(e.control), rt, rt.timers(),
                                           [&backend](std::function<void()> woken) { return backend.clock(std::move(woken)); });
    }
    return nullptr;
}

void PictureRule::assigned(const Picture& picture)
{
    if (told_ && same_pixels(on_screen_, picture))
        return;
    on_screen_ = picture;
    told_ = true;
    auto* decoded = dynamic_cast<const Decoded*>(picture.get());
    shown_.picture(decoded ? &decoded->raster : nullptr);
}

}  // namespace forms
