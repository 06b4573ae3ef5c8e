#include "fake_runtime.h"

#include "design.h"

#include <algorithm>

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

// Each change journaled, then a timer's told to the timer rule.
class Watcher : public forms::Watcher {
public:
    Watcher(const forms::Control& c, std::vector<std::string>& journal, std::unique_ptr<forms::Watcher> rule)
        : c_(c), journal_(journal), rule_(std::move(rule))
    {
    }
    void changed(forms::Property p) override
    {
        journal_.push_back(label(c_) + "." + property_name(p) + " = " + value_of(c_, p));
        if (rule_)
            rule_->changed(p);
    }

private:
    const forms::Control& c_;
    std::vector<std::string>& journal_;
    std::unique_ptr<forms::Watcher> rule_;
};

}  // namespace

// A timer's clock, which stands still until the test winds it on to the
// wake-up it was asked for.
class Runtime::Clock : public forms::Clock {
public:
    explicit Clock(std::function<void()> woken) : woken_(std::move(woken)) {}
    double now() override { return time_; }
    bool wake_at(double deadline) override
    {
        deadline_ = deadline;
        return armed_ = true;
    }
    void cancel() override { armed_ = false; }
    void wind_on()
    {
        if (!armed_)
            return;
        armed_ = false;
        time_ = std::max(time_, deadline_);
        woken_();
    }

private:
    std::function<void()> woken_;
    double time_ = 0, deadline_ = 0;
    bool armed_ = false;
};

int Runtime::run(forms::Form& form)
{
    forms::design::apply(form, forms::design::form1());
    for (forms::Control* c : form.controls()) {
        std::unique_ptr<forms::Watcher> rule;
        if (auto* t = dynamic_cast<forms::Timer*>(c))
            rule = std::make_unique<forms::TimerRule>(*t, *this, timers_, [this, t](std::function<void()> woken) {
                auto clock = std::make_unique<Clock>(std::move(woken));
                clocks_[t] = clock.get();
                return clock;
            });
        peers_.push_back(std::make_unique<Watcher>(*c, journal, std::move(rule)));
        c->attach(peers_.back().get());
    }
    if (form.on_load)
        form.on_load();
    return 0;
}

int Runtime::msgbox(const std::string& prompt, forms::Buttons buttons)
{
    journal.push_back((buttons == forms::Buttons::ok ? "box " : "ask ") + prompt);
    timers_.box_opened();
    if (while_open)
        while_open(prompt);
    timers_.box_closed();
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
    return std::make_shared<forms::LoadedPicture>(file);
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
    if (const auto it = clocks_.find(&t); it != clocks_.end())
        it->second->wind_on();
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
