// The binding and the opening, as every backend has them: the controls
// made in the making order, each peer shown the whole control before it
// is attached, every peer detached when the window goes; the design
// applied, the load raised before the first show.
#include "binding.h"
#include "design_form.h"
#include "stub_desktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using forms::Property;

// Every peer's news, in order, as "<control> <property>".
class Journal {
public:
    std::vector<std::string> lines;

    forms::Binding::Maker maker()
    {
        return [this](forms::Control& c, const forms::design::Control&) {
            lines.push_back("made " + c.name());
            return std::make_unique<Told>(c, lines);
        };
    }

private:
    class Told : public forms::Peer {
    public:
        Told(const forms::Control& c, std::vector<std::string>& lines) : c_(c), lines_(lines) {}
        void changed(Property p) override { lines_.push_back(c_.name() + " " + std::to_string(int(p))); }

    private:
        const forms::Control& c_;
        std::vector<std::string>& lines_;
    };
};

}  // namespace

TEST(Binding, MakesEveryControlInTheMakingOrderEachToldOfEveryProperty)
{
    DesignForm form;
    Journal journal;
    forms::Binding binding(form, forms::design::form1(), journal.maker());

    std::vector<std::string> want;
    for (const auto* d : forms::design::making_order(forms::design::form1())) {
        want.push_back(std::string("made ") + d->name);
        for (Property p : forms::every_property)
            want.push_back(std::string(d->name) + " " + std::to_string(int(p)));
    }
    EXPECT_EQ(journal.lines, want);

    journal.lines.clear();
    form.get<forms::CommandButton>("go").set_caption("Stop!");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"go " + std::to_string(int(Property::caption))}))
        << "attached: a set reaches the peer at once";
}

TEST(Binding, DetachesEveryPeerWhenItGoes)
{
    DesignForm form;
    Journal journal;
    {
        forms::Binding binding(form, forms::design::form1(), journal.maker());
    }
    journal.lines.clear();
    // With a peer left attached, these would reach a freed one.
    for (forms::Control* c : form.controls()) {
        c->set_visible(false);
        c->set_enabled(false);
    }
    form.get<forms::TextBox>("txt_score").set_text("5000");
    EXPECT_TRUE(journal.lines.empty());
}

TEST(Binding, AWindowThatOutlivesItsFormLeavesTheControlsAlone)
{
    Journal journal;
    auto form = std::make_unique<DesignForm>();
    forms::Binding binding(*form, forms::design::form1(), journal.maker());
    form.reset();
    // The binding goes now: a detach would reach the freed controls.
}

struct Scrap : forms::Form {
    forms::CommandButton go{*this, "go"};
};

TEST(Binding, AFormWithoutTheDesignsControlsIsRefused)
{
    Scrap form;
    Journal journal;
    EXPECT_THROW(forms::Binding(form, forms::design::form1(), journal.maker()), std::logic_error);
}

TEST(Opening, AppliesTheDesignBuildsRaisesTheLoadThenShows)
{
    DesignForm form;
    form.get<forms::TextBox>("txt_level").set_text("7");
    StubDesktop rt;
    std::string level_at_load;
    form.on_load = [&] {
        rt.seen.push_back("load");
        level_at_load = form.get<forms::TextBox>("txt_level").text();
    };
    rt.open(form);
    EXPECT_EQ(rt.seen, (std::vector<std::string>{"build", "load", "show"}));
    EXPECT_EQ(level_at_load, "0") << "the design's value";
}

TEST(Opening, RunOpensThenRunsTheLoop)
{
    DesignForm form;
    StubDesktop rt;
    EXPECT_EQ(rt.run(form), 0);
    EXPECT_EQ(rt.seen, (std::vector<std::string>{"build", "show"}));
}
