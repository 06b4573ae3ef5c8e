// A property set shows on the control's window at once; a new text runs
// the box's change procedure nested; the load comes before the first show.
#include "suite_fixture.h"

namespace conformance {
namespace {

using forms::CommandButton, forms::OptionButton, forms::TextBox, forms::PictureBox;

struct Mirror {
    const char* name;
    std::function<void(DesignForm&)> set;
    std::function<bool(Driver&)> shows;
};

class MirrorTest : public Backend, public testing::WithParamInterface<Mirror> {};

}  // namespace

TEST_P(MirrorTest, ShowsOnTheWindowAtOnce)
{
    GetParam().set(form);
    // No event was handled between the set and this look.
    EXPECT_TRUE(GetParam().shows(*driver));
}

INSTANTIATE_TEST_SUITE_P(
    Properties, MirrorTest,
    testing::Values(
        Mirror{"caption", [](DesignForm& f) { f.get<CommandButton>("go").set_caption("Stop!"); },
               [](Driver& d) { return d.shown("go").text == "Stop!"; }},
        Mirror{"disabled", [](DesignForm& f) { f.get<CommandButton>("Command1").set_enabled(false); },
               [](Driver& d) { return !d.shown("Command1").enabled; }},
        Mirror{"enabled_again",
               [](DesignForm& f) {
                   f.get<OptionButton>("master").set_enabled(false);
                   f.get<OptionButton>("master").set_enabled(true);
               },
               [](Driver& d) { return d.shown("master").enabled; }},
        Mirror{"hidden", [](DesignForm& f) { f.get<PictureBox>("Picture5").set_visible(false); },
               [](Driver& d) { return !d.shown("Picture5").visible; }},
        Mirror{"shown_again",
               [](DesignForm& f) {
                   f.get<PictureBox>("Picture5").set_visible(false);
                   f.get<PictureBox>("Picture5").set_visible(true);
               },
               [](Driver& d) { return d.shown("Picture5").visible; }},
        Mirror{"value_clears_the_group",
               [](DesignForm& f) {
                   f.get<OptionButton>("beginer").set_value(true);
                   f.get<OptionButton>("master").set_value(true);
               },
               [](Driver& d) {
                   return d.shown("master").checked && !d.shown("beginer").checked && !d.shown("advanced").checked;
               }},
        Mirror{"value_false",
               [](DesignForm& f) {
                   f.get<OptionButton>("advanced").set_value(true);
                   f.get<OptionButton>("advanced").set_value(false);
               },
               [](Driver& d) { return !d.shown("advanced").checked; }},
        Mirror{"text", [](DesignForm& f) { f.get<TextBox>("txt_score").set_text("5000"); },
               [](Driver& d) { return d.shown("txt_score").text == "5000"; }}),
    [](const testing::TestParamInfo<Mirror>& i) { return std::string(i.param.name); });

TEST_F(Backend, DesignValuesShowWhenTheWindowOpens)
{
    EXPECT_EQ(driver->shown("go").text, "Go!");
    EXPECT_EQ(driver->shown("txt_level").text, "0");
    EXPECT_EQ(driver->shown("Text1").text, "1");
    EXPECT_FALSE(driver->shown("Text1").visible);
    EXPECT_TRUE(driver->shown("Picture1").visible);
    for (const char* name : {"beginer", "advanced", "master"})
        EXPECT_FALSE(driver->shown(name).checked) << name;
    // The option buttons' own captions are set, and clipped away.
    EXPECT_EQ(driver->shown("master").text, "master");
}

TEST_F(Backend, NewTextRunsTheChangeNestedSameTextRunsNothing)
{
    auto& score = form.get<TextBox>("txt_score");
    std::vector<std::string> seen;
    score.on_change = [&] { seen.push_back("change to " + score.text() + ", shown " + driver->shown("txt_score").text); };

    score.set_text("5000");
    seen.push_back("set returned");
    score.set_text("5000");

    EXPECT_EQ(seen, (std::vector<std::string>{"change to 5000, shown 5000", "set returned"}));
}

TEST_F(Backend, LockedTextBoxTakesFocusAndSelectionButNoTyping)
{
    auto& score = form.get<TextBox>("txt_score");
    int changes = 0;
    score.on_change = [&] { ++changes; };
    // Tabbed into from the control before it, the box is all selected.
    driver->focus_on("txt_level");
    driver->key(Key::tab);
    for (Key k : {Key::nine, Key::five, Key::backspace, Key::del})
        driver->key(k);
    pump(200);

    EXPECT_EQ(driver->focus(), "txt_score");
    EXPECT_EQ(driver->shown("txt_score").selected, 1) << "\"0\" still selected";
    EXPECT_EQ(driver->shown("txt_score").text, "0");
    EXPECT_EQ(score.text(), "0");
    EXPECT_EQ(changes, 0);
}

TEST_F(Unopened, LoadIsRaisedOnceAtDesignValuesBeforeTheFirstShow)
{
    int loads = 0;
    bool shown_at_load = false;
    std::string level_at_load;
    form.on_load = [&] {
        ++loads;
        shown_at_load = driver->any_window_shown();
        level_at_load = form.get<TextBox>("txt_level").text();
        form.get<TextBox>("txt_level").set_text("1");
    };

    driver->open(form);

    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(shown_at_load);
    EXPECT_EQ(level_at_load, "0");
    EXPECT_TRUE(driver->any_window_shown());
    // What the load set is on screen from the first show on.
    EXPECT_EQ(driver->shown("txt_level").text, "1");
}

}  // namespace conformance
