// A million random events, any order, checking after each what must always
// hold.  The seed is printed; MONKEY_SEED replays it.  A failure prints the
// shortest list of events that still breaks the rule.
#include "fake_runtime.h"
#include "form1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace {

enum class Act { click, dblclick, choose, tick };

struct Event {
    Act act;
    int control;  // index into the form's controls
    int answer;   // for a question the event may raise
    float draw;   // for a move the event may raise
};

std::string describe(const Form1& form, const Event& e)
{
    static const char* acts[] = {"click", "dblclick", "choose", "tick"};
    const forms::Control* c = form.controls()[e.control];
    std::ostringstream s;
    s << acts[int(e.act)] << ' ' << c->name();
    if (c->index() >= 0)
        s << '(' << c->index() << ')';
    s << " answer " << (e.answer == forms::answer_yes ? "yes" : "no") << " draw " << e.draw;
    return s.str();
}

// What must hold between any two events; empty when all is well.
std::string broken_rule(Form1& f)
{
    const int chosen = f.beginer.value() + f.advanced.value() + f.master.value();
    if (chosen != 1)
        return std::to_string(chosen) + " difficulties selected";
    if (f.lives < 0 || f.lives > 3)
        return "lives " + std::to_string(f.lives);
    if (f.psila1.visible() != (f.lives >= 1) || f.psila2.visible() != (f.lives >= 2) ||
        f.psila3.visible() != (f.lives >= 3))
        return "the markers do not show " + std::to_string(f.lives) + " lives";
    const double score = std::stod(f.txt_score.text());
    if (score < 0 || score >= 400000 || std::fmod(score, 5000) != 0)
        return "score " + f.txt_score.text();
    const std::string& caption = f.go.caption();
    if (caption != "Go!" && caption != "Stop!")
        return "go reads " + caption;
    const bool running = caption == "Stop!";
    if (!running && f.Timer1.enabled())
        return "the timer runs with no game";
    if (f.Command1.enabled() == running)
        return "Help is enabled exactly while a game runs";
    int wuzzets = 0;
    for (int n = 1; n <= 9; ++n)
        wuzzets += f.cell(n).picture()->file == "wuzzet.bmp";
    if (wuzzets > 1)
        return std::to_string(wuzzets) + " Wuzzets";
    if (f.target != 0 && f.cell(f.target).picture()->file != "wuzzet.bmp")
        return "cell " + std::to_string(f.target) + " scores without a Wuzzet";
    return "";
}

// A fresh program that plays the events; says where a rule broke.
struct Replay {
    std::unique_ptr<fake::Runtime> rt;
    std::unique_ptr<Form1> form;

    void restart()
    {
        form.reset();
        rt = std::make_unique<fake::Runtime>();
        form = std::make_unique<Form1>(*rt);
        rt->run(*form);
    }

    // The rule the event broke, if any.  A program ended by "exit" starts anew.
    std::string play(const Event& e)
    {
        rt->answers = {e.answer};
        rt->draws = {e.draw};
        forms::Control* c = form->controls()[e.control];
        try {
            switch (e.act) {
            case Act::click: if (auto* k = dynamic_cast<forms::Clickable*>(c)) rt->click(*k); break;
            case Act::dblclick: if (auto* k = dynamic_cast<forms::Clickable*>(c)) rt->dblclick(*k); break;
            case Act::choose: if (auto* o = dynamic_cast<forms::OptionButton*>(c)) rt->choose(*o); break;
            case Act::tick: rt->tick(form->Timer1); break;
            }
        } catch (const fake::Ended& ended) {
            if (ended.status != 0)
                return std::string("run-time error: ") + ended.what();
            restart();
            return "";
        }
        rt->journal.clear();
        return broken_rule(*form);
    }

    // Whether the events, from a fresh start, break a rule.
    bool fails(const std::vector<Event>& events)
    {
        restart();
        for (const Event& e : events)
            if (!play(e).empty())
                return true;
        return false;
    }
};

// Drops chunks of events, ever smaller, while the rest still fails.
std::vector<Event> shrink(std::vector<Event> events, Replay& r)
{
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2)
        for (std::size_t at = 0; at + chunk <= events.size();) {
            std::vector<Event> fewer(events.begin(), events.begin() + at);
            fewer.insert(fewer.end(), events.begin() + at + chunk, events.end());
            if (r.fails(fewer))
                events = std::move(fewer);
            else
                at += chunk;
        }
    return events;
}

}  // namespace

TEST(Monkey, AMillionRandomEventsKeepTheGameSound)
{
    const char* env = std::getenv("MONKEY_SEED");
    const std::uint64_t seed = env ? std::strtoull(env, nullptr, 10) : std::random_device{}();
    std::cout << "MONKEY_SEED=" << seed << '\n';
    std::mt19937_64 chance(seed);

    Replay r;
    r.restart();
    const int controls = int(r.form->controls().size());
    std::vector<Event> since_start;  // the events this program instance has seen
    for (int i = 0; i < 1'000'000; ++i) {
        // Ticks are the commonest event, as in play; the rest spread over every control.
        const int roll = int(chance() % 10);
        const Act act = roll < 4 ? Act::tick : roll < 8 ? Act::click : roll < 9 ? Act::dblclick : Act::choose;
        const Event e{act, int(chance() % controls), chance() % 2 ? forms::answer_yes : forms::answer_no,
                      float(chance() >> 40) / float(1 << 24)};
        since_start.push_back(e);
        const forms::Form* before = r.form.get();
        const std::string broken = r.play(e);
        if (!broken.empty()) {
            const auto shortest = shrink(since_start, r);
            std::ostringstream list;
            for (const Event& s : shortest)
                list << "  " << describe(*r.form, s) << '\n';
            FAIL() << "after event " << i << ": " << broken << "\nseed " << seed << ", shortest events:\n"
                   << list.str();
        }
        if (r.form.get() != before)
            since_start.clear();
    }
}
