// The binding and the opening, as every backend has them: the controls
// made in the making order, each peer shown the whole control before it
// is attached, every peer detached when the window goes; the design
// applied, the load raised before the first show.
#include "binding.h"
#include "design_form.h"
#include "null/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using forms::Property;

const char* name_of(Property p)
{
    switch (p) {
    case Property::caption: return "Caption";
    case Property::enabled: return "Enabled";
    case Property::visible: return "Visible";
    case Property::value: return "Value";
    case Property::text: return "Text";
    case Property::interval: return "Interval";
    case Property::picture: return "Picture";
    }
    return "?";
}

// A control as the design names it: "Label1(2)" for a member of an array.
std::string name_of(const forms::Control& c)
{
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// Every peer's news, in order, as "<control> <property>".
class Journal {
public:
    std::vector<std::string> lines;

    forms::Binding::Maker maker()
    {
        return [this](forms::Control& c, const forms::design::Control&) {
            lines.push_back("made " + name_of(c));
            return std::make_unique<Told>(c, lines);
        };
    }

private:
    class Told : public forms::Watcher {
    public:
        Told(const forms::Control& c, std::vector<std::string>& lines) : c_(c), lines_(lines) {}
        void changed(Property p) override { lines_.push_back(name_of(c_) + " " + name_of(p)); }

    private:
        const forms::Control& c_;
        std::vector<std::string>& lines_;
    };
};

}  // namespace

// The making order of the window's design: its surface first (the labels,
// images and lines, and the timer, as the design lists them), then every
// other control by its place in the tab order.
const std::vector<std::string> making_order{
    "Timer1", "Label2", "startup", "Line6", "Line5", "Line4", "Line3", "Line2", "Label5", "Label4", "Label3",
    "Label1(2)", "Label1(1)", "psila3", "psila2", "psila1", "Label1(0)", "Line1",
    "Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9",
    "go", "txt_level", "txt_score", "Text1", "Command1", "beginer", "advanced", "master", "Command2", "Command3",
};

TEST(Binding, MakesEveryControlInTheMakingOrderEachToldOfEveryProperty)
{
    DesignForm form;
    Journal journal;
    forms::Binding binding(form, forms::design::form1(), journal.maker());

    std::vector<std::string> want;
    for (const std::string& name : making_order) {
        want.push_back("made " + name);
        for (const char* property : {"Caption", "Enabled", "Visible", "Value", "Text", "Interval", "Picture"})
            want.push_back(name + " " + property);
    }
    ASSERT_EQ(making_order.size(), forms::design::form1().controls.size()) << "every control has its place";
    EXPECT_EQ(journal.lines, want);

    journal.lines.clear();
    form.get<forms::CommandButton>("go").set_caption("Stop!");
    EXPECT_EQ(journal.lines, std::vector<std::string>{"go Caption"}) << "attached: a set reaches the peer at once";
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

// The design's controls in storage the test keeps: once they are gone it
// is filled with a mark, and a write to a gone control shows in it.
class KeptForm : public forms::Form {
public:
    static constexpr unsigned char mark = 0xA5;

    KeptForm()
    {
        using forms::Kind;
        for (const auto& d : forms::design::form1().controls) {
            if (made_.size() == std::size(slots_))
                throw std::logic_error("more controls than the form has room for");
            void* at = slots_[made_.size()];
            switch (d.kind) {
            case Kind::command_button: made_.push_back(new (at) forms::CommandButton(*this, d.name, d.index)); break;
            case Kind::option_button: made_.push_back(new (at) forms::OptionButton(*this, d.name, d.index)); break;
            case Kind::text_box: made_.push_back(new (at) forms::TextBox(*this, d.name, d.index)); break;
            case Kind::picture_box: made_.push_back(new (at) forms::PictureBox(*this, d.name, d.index)); break;
            case Kind::label: made_.push_back(new (at) forms::Label(*this, d.name, d.index)); break;
            case Kind::image: made_.push_back(new (at) forms::ImageBox(*this, d.name, d.index)); break;
            case Kind::line: made_.push_back(new (at) forms::Line(*this, d.name, d.index)); break;
            case Kind::timer: made_.push_back(new (at) forms::Timer(*this, d.name, d.index)); break;
            }
        }
    }
    ~KeptForm() override
    {
        for (forms::Control* c : made_)
            c->~Control();
        std::memset(slots_, mark, sizeof slots_);
    }
    static bool untouched()
    {
        return std::all_of(&slots_[0][0], &slots_[0][0] + sizeof slots_, [](unsigned char b) { return b == mark; });
    }

private:
    static constexpr std::size_t room = std::max({sizeof(forms::CommandButton), sizeof(forms::OptionButton),
                                                  sizeof(forms::TextBox), sizeof(forms::PictureBox), sizeof(forms::Label),
                                                  sizeof(forms::ImageBox), sizeof(forms::Line), sizeof(forms::Timer)});
    alignas(std::max_align_t) static inline unsigned char slots_[64][room];
    std::vector<forms::Control*> made_;
};

TEST(Binding, AWindowThatOutlivesItsFormLeavesTheControlsAlone)
{
    Journal journal;
    {
        auto form = std::make_unique<KeptForm>();
        forms::Binding binding(*form, forms::design::form1(), journal.maker());
        form.reset();
    }
    EXPECT_TRUE(KeptForm::untouched()) << "the binding wrote to the controls of a form that was gone";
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
    forms::null::Runtime rt{forms::design::form1()};
    std::vector<std::string> seen;
    std::string level_at_load;
    form.on_load = [&] {
        const auto& s = rt.form_window();
        seen.push_back(std::string("load: ") + (s.elements().empty() ? "unbuilt" : "built") +
                       (s.shown ? ", shown" : ", hidden"));
        level_at_load = form.get<forms::TextBox>("txt_level").text();
    };
    rt.open(form);
    EXPECT_EQ(seen, (std::vector<std::string>{"load: built, hidden"}));
    EXPECT_TRUE(rt.form_window().shown);
    EXPECT_EQ(level_at_load, "0") << "the design's value";
}

TEST(Opening, RunOpensThenRunsTheLoop)
{
    DesignForm form;
    forms::null::Runtime rt{forms::design::form1()};
    EXPECT_EQ(rt.run(form), 0);
    EXPECT_TRUE(rt.form_window().shown);
}
