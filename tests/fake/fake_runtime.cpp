#include "fake_runtime.h"

#include "design.h"

namespace fake {
namespace {

std::string label(const forms::Control& c)
{
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

std::string value_of(const forms::Control& c, forms::Property p)
{
    using forms::Property;
    switch (p) {
    case Property::enabled: return std::to_string(c.enabled());
    case Property::visible: return std::to_string(c.visible());
    case Property::caption:
        if (auto* b = dynamic_cast<const forms::CommandButton*>(&c)) return b->caption();
        if (auto* o = dynamic_cast<const forms::OptionButton*>(&c)) return o->caption();
        return static_cast<const forms::Label&>(c).caption();
    case Property::value: return std::to_string(static_cast<const forms::OptionButton&>(c).value());
    case Property::text: return static_cast<const forms::TextBox&>(c).text();
    case Property::interval: return std::to_string(static_cast<const forms::Timer&>(c).interval());
    case Property::picture: {
        const auto& pic = static_cast<const forms::PictureBox&>(c).picture();
        return pic ? pic->file : "none";
    }
    }
    return "?";
}

const char* property_name(forms::Property p)
{
    using forms::Property;
    switch (p) {
    case Property::caption: return "caption";
    case Property::enabled: return "enabled";
    case Property::visible: return "visible";
    case Property::value: return "value";
    case Property::text: return "text";
    case Property::interval: return "interval";
    case Property::picture: return "picture";
    }
    return "?";
}

class Peer : public forms::Peer {
public:
    Peer(const forms::Control& c, std::vector<std::string>& journal) : c_(c), journal_(journal) {}
    void changed(forms::Property p) override
    {
        journal_.push_back(label(c_) + "." + property_name(p) + " = " + value_of(c_, p));
    }

private:
    const forms::Control& c_;
    std::vector<std::string>& journal_;
};

}  // namespace

int Runtime::run(forms::Form& form)
{
    forms::design::apply(form, forms::design::form1());
    for (forms::Control* c : form.controls()) {
        peers_.push_back(std::make_unique<Peer>(*c, journal));
        c->attach(peers_.back().get());
    }
    if (form.on_load)
        form.on_load();
    return 0;
}

int Runtime::msgbox(const std::string& prompt, forms::Buttons buttons)
{
    journal.push_back((buttons == forms::Buttons::ok ? "box " : "ask ") + prompt);
    if (while_open)
        while_open(prompt);
    if (buttons == forms::Buttons::ok)
        return forms::answer_ok;
    if (answers.empty())
        throw std::logic_error("no answer scripted for \"" + prompt + "\"");
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

forms::Picture Runtime::load_picture(const std::string& file)
{
    journal.push_back("load " + file);
    if (unreadable.count(file))
        error("cannot read " + file);
    return std::make_shared<forms::Image>(file);
}

float Runtime::rnd()
{
    if (draws.empty())
        throw std::logic_error("no draw scripted");
    float r = draws.front();
    draws.pop_front();
    return r;
}

void Runtime::end() { throw Ended(0, "end"); }

void Runtime::error(const std::string& message) { throw Ended(1, message); }

// A hidden control is under no mouse; the rest is the layer's click rule.
forms::Clicks* Runtime::clicks(forms::Clickable& c)
{
    if (!c.visible())
        return nullptr;
    return &clicks_.try_emplace(&c, c).first->second;
}

void Runtime::click(forms::Clickable& c)
{
    if (forms::Clicks* rule = clicks(c)) {
        rule->press();
        rule->release(true);
    }
}

void Runtime::choose(forms::OptionButton& o)
{
    if (forms::Clicks* rule = clicks(o))
        rule->clicked();
}

void Runtime::dblclick(forms::Clickable& c)
{
    if (forms::Clicks* rule = clicks(c)) {
        rule->second_press();
        rule->release(true);
    }
}

void Runtime::tick(forms::Timer& t)
{
    if (t.enabled())
        t.tick();
}

std::vector<std::string> Runtime::since(std::size_t mark, const std::string& prefix) const
{
    std::vector<std::string> out;
    for (std::size_t i = mark; i < journal.size(); ++i)
        if (journal[i].compare(0, prefix.size(), prefix) == 0)
            out.push_back(journal[i]);
    return out;
}

}  // namespace fake
