// The click rule: the raw mouse of each kind of control made into its
// clicks and double-clicks, as every backend feeds it.
#include "clicks.h"
#include "design_form.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::Clicks;

// One row of the table: `mouse` is the gesture played on the control named `control`, once its
// enabled state is set, and the last two are how often each handler must run. `test` becomes part
// of the name gtest registers, so it must be unique and hold only letters, digits and underscores.
struct Case {
    const char* test;
    const char* control;
    bool enabled;
    std::function<void(Clicks&)> mouse;
    int clicks, dblclicks;
};

void click(Clicks& c)
{
    c.press();
    c.release(true);
}

// The second press goes in through second_press(), not press(). The same four steps give one click
// and one double-click on "Picture5", but two clicks and no double-click on "go".
void double_click(Clicks& c)
{
    click(c);
    c.second_press();
    c.release(true);
}

// In "mouse_taken_away" the release still says true, so only the lost() before it can cancel the
// click. The two disabled rows cover both ways in: raw presses and a finished clicked().
const Case cases[] = {
    {"cell_click", "Picture5", true, click, 1, 0},
    {"cell_double_click", "Picture5", true, double_click, 1, 1},
    {"label_double_click", "Label2", true, double_click, 1, 1},
    {"option_double_click", "master", true, double_click, 1, 1},
    {"button_double_click", "go", true, double_click, 2, 0},
    {"released_elsewhere", "Picture5", true, [](Clicks& c) { c.press(); c.release(false); }, 0, 0},
    {"mouse_taken_away", "Label3", true, [](Clicks& c) { c.press(); c.lost(); c.release(true); }, 0, 0},
    {"release_without_press", "Picture1", true, [](Clicks& c) { c.release(true); }, 0, 0},
    {"toolkit_button_click", "go", true, [](Clicks& c) { c.clicked(); }, 1, 0},
    {"disabled_cell", "Picture1", false, double_click, 0, 0},
    {"disabled_button", "Command1", false, [](Clicks& c) { c.clicked(); }, 0, 0},
};

class ClickRule : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ClickRule, MakesTheClicksOfTheKind)
{
    const Case& k = GetParam();
    DesignForm form;
    auto& control = form.get<forms::Clickable>(k.control);
    control.set_enabled(k.enabled);
    int clicks = 0, dblclicks = 0;
    // The handlers count by reference and are set before the gesture is played, so a click that
    // comes too early or twice shows in the totals.
    control.on_click = [&] { ++clicks; };
    control.on_dblclick = [&] { ++dblclicks; };
    Clicks rule(control);
    k.mouse(rule);
    EXPECT_EQ(clicks, k.clicks);
    EXPECT_EQ(dblclicks, k.dblclicks);
}

INSTANTIATE_TEST_SUITE_P(Mouse, ClickRule, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.test); });

TEST(ClickRule, AnOptionButtonsClickSetsItsValueFirst)
{
    DesignForm form;
    auto& beginer = form.get<forms::OptionButton>("beginer");
    auto& master = form.get<forms::OptionButton>("master");
    // Set true first, so that its false at the end proves that the click on the other option
    // cleared it.
    beginer.set_value(true);
    bool value_at_click = false;
    master.on_click = [&] { value_at_click = master.value(); };
    Clicks rule(master);
    rule.clicked();
    EXPECT_TRUE(value_at_click);
    EXPECT_FALSE(beginer.value());
}
