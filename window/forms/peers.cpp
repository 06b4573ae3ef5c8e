#include "peers.h"

#include "clicks.h"
#include "decoded.h"
#include "base_runtime.h"
#include "timer_rule.h"

#include <stdexcept>
#include <string>

namespace forms {
namespace {

// Tells the backend's peer `now` where what it shows is another value,
// which it shows from then on.  Set first: the telling may come back as
// input (a toolkit's text box reports every text it is given).
template <class T, class Tell>
void tell(T& shows, const T& now, Tell tell)
{
    if (shows != now)
        tell(shows = now);
}

// Enabled and Visible, which every control with a place has, the focus
// moved on first; the kinds mirror the rest.  The peer is told only what
// differs from what it shows: at first its kind's default, shown and
// enabled, unchecked, with no words and no picture.
template <class C, class P>
class Mirror : public Watcher {
public:
    Mirror(Window::Entry& e, Window& w, std::unique_ptr<P> peer)
        : control_(static_cast<C&>(e.control)), entry_(e), window_(w), peer_(std::move(peer))
    {
        e.peer = peer_.get();
        e.mirror = this;
    }
    void changed(Property p) override
    {
        if (p != Property::enabled && p != Property::visible)
            return mirror(p);
        const bool enabled = p == Property::enabled;
        tell(enabled ? enabled_ : visible_, enabled ? control_.enabled() : control_.visible(), [&](bool on) {
            if (!on)
                window_.leaving(entry_);
            enabled ? peer_->enable(on) : peer_->show(on);
            if (!enabled)
                window_.described();
        });
    }

protected:
    virtual void mirror(Property) {}
    C& control_;
    Window::Entry& entry_;
    Window& window_;
    std::unique_ptr<P> peer_;
    std::string words_;  // the caption or the text the peer shows

private:
    bool enabled_ = true, visible_ = true;
};

class ButtonMirror : public Mirror<CommandButton, ButtonPeer> {
    using Mirror::Mirror;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            tell(words_, control_.caption(), [this](const std::string& s) { peer_->caption(s); });
    }
};

class OptionMirror : public Mirror<OptionButton, OptionPeer> {
    using Mirror::Mirror;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            tell(words_, control_.caption(), [this](const std::string& s) { peer_->caption(s); });
        else if (p == Property::value)
            tell(checked_, control_.value(), [this](bool on) { peer_->check(on); });
    }
    bool checked_ = false;
};

class TextMirror : public Mirror<TextBox, TextPeer> {
public:
    using Mirror::Mirror;
    // What the player typed the peer shows already.
    void typed(const std::string& text)
    {
        words_ = text;
        control_.set_text(text);
    }

private:
    void mirror(Property p) override
    {
        if (p == Property::text)
            tell(words_, control_.text(), [this](const std::string& s) { peer_->text(s); });
    }
};

class PictureMirror : public Mirror<PictureBox, PictureBoxPeer> {
public:
    PictureMirror(Window::Entry& e, Window& w, std::unique_ptr<PictureBoxPeer> peer)
        : Mirror(e, w, std::move(peer)), rule_(*peer_)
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

class LabelMirror : public Mirror<Label, LabelPeer> {
    using Mirror::Mirror;
    void mirror(Property p) override
    {
        if (p == Property::caption)
            tell(words_, control_.caption(), [this](const std::string& s) { peer_->caption(s); });
    }
};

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
        if (auto* box = dynamic_cast<TextMirror*>(entry_.mirror))
            box->typed(text);
    }
    bool key(Key key, bool repeat) override { return window_.key(entry_, key, repeat); }

private:
    Window::Entry& entry_;
    Window& window_;
    std::optional<Clicks> clicks_;
};

// The backend's peer of the control of `e`, which must be of its kind's class.
template <class S, class P>
std::unique_ptr<Watcher> mirrored(Window::Entry& e, Window& w, Backend& backend)
{
    const std::string name = design::control_name(e.control.name(), e.control.index());
    std::unique_ptr<ControlPeer> made = backend.peer(Making{e.design, name, *e.input, e.access});
    auto* peer = dynamic_cast<P*>(made.get());
    if (!peer)
        throw std::logic_error("the backend made " + name + " no peer of its kind");
    made.release();
    return std::make_unique<S>(e, w, std::unique_ptr<P>(peer));
}

}  // namespace

std::unique_ptr<Input> input_of(Window::Entry& e, Window& window) { return std::make_unique<ControlInput>(e, window); }

std::unique_ptr<Watcher> watcher_of(Window::Entry& e, Window& w, Backend& backend, BaseRuntime& rt)
{
    switch (e.control.kind()) {
    case Kind::command_button: return mirrored<ButtonMirror, ButtonPeer>(e, w, backend);
    case Kind::option_button: return mirrored<OptionMirror, OptionPeer>(e, w, backend);
    case Kind::text_box: return mirrored<TextMirror, TextPeer>(e, w, backend);
    case Kind::picture_box: return mirrored<PictureMirror, PictureBoxPeer>(e, w, backend);
    case Kind::label: return mirrored<LabelMirror, LabelPeer>(e, w, backend);
    case Kind::image: return mirrored<Mirror<ImageBox, ImagePeer>, ImagePeer>(e, w, backend);
    case Kind::line: return mirrored<Mirror<Line, LinePeer>, LinePeer>(e, w, backend);
    case Kind::timer:
        return std::make_unique<TimerRule>(static_cast<Timer&>(e.control), rt, rt.timers(),
                                           [&backend](std::function<void()> woken) { return backend.clock(std::move(woken)); });
    }
    return nullptr;
}

void PictureRule::assigned(const Picture& picture)
{
    if (same_pixels(on_screen_, picture))
        return;
    on_screen_ = picture;
    auto* decoded = dynamic_cast<const Decoded*>(picture.get());
    shown_.picture(decoded ? &decoded->raster : nullptr);
}

}  // namespace forms
