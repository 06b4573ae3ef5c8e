// The player's mouse and keys, as the desktop reports them, reach the
// controls as their clicks and double-clicks.
#include "suite_fixture.h"
#include "deliveries.h"

namespace conformance {
namespace {

using forms::Clickable, forms::OptionButton;

class DeliveryTest : public Backend, public testing::WithParamInterface<Delivery> {};

}  // namespace

TEST_P(DeliveryTest, ReachesTheControl)
{
    const Delivery& d = GetParam();
    auto& control = form.get<Clickable>(d.control);
    control.set_enabled(d.enabled);
    int clicks = 0, dblclicks = 0;
    control.on_click = [&] { ++clicks; };
    control.on_dblclick = [&] { ++dblclicks; };

    if (d.gesture == Gesture::click)
        driver->click(middle_of(d.control));
    else
        driver->double_click(middle_of(d.control));

    EXPECT_EQ(clicks, d.clicks);
    EXPECT_EQ(dblclicks, d.dblclicks);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, DeliveryTest, testing::ValuesIn(deliveries),
    [](const testing::TestParamInfo<Delivery>& i) { return std::string(i.param.test); });

TEST_F(Backend, ReleaseOutsideThePressedControlIsNoClick)
{
    int clicks = 0;
    for (const char* name : {"Picture5", "Picture1", "Label3", "Label4"})
        form.get<Clickable>(name).on_click = [&] { ++clicks; };

    for (auto [from, to] : {std::pair{"Picture5", "Picture1"}, std::pair{"Label3", "Label4"}}) {
        driver->press(middle_of(from));
        driver->release(middle_of(to));
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Backend, AClickTakesTheCellsFocus)
{
    driver->click(middle_of("Picture7"));
    EXPECT_EQ(driver->focus(), "Picture7");
}

// Who takes a click where controls meet: the surface's labels lie beneath
// every window, the right and the lower cell in front on a seam.
TEST_F(Backend, StackingDecidesWhoTakesTheClick)
{
    std::string took;
    for (const auto& d : forms::design::form1().controls)
        if (auto* c = dynamic_cast<Clickable*>(form.find(d.name, d.index))) {
            const std::string name = d.name;
            c->on_click = [&took, name] { took = name; };
        }
    struct Seam {
        Point at;
        const char* front;
    };
    for (const Seam& s : {Seam{{184, 88}, "beginer"}, Seam{{185, 88}, "Label3"}, Seam{{184, 136}, "master"},
                          Seam{{64, 30}, "Picture2"}, Seam{{104, 30}, "Picture3"}, Seam{{30, 56}, "Picture4"},
                          Seam{{64, 56}, "Picture5"}, Seam{{144, 136}, "Picture9"}, Seam{{10, 270}, "Label2"}}) {
        took = "nothing";
        driver->click(s.at);
        EXPECT_EQ(took, s.front) << s.at.x << "," << s.at.y;
        pump(300);  // the next click no double-click
    }
}

TEST_F(Backend, StackingDecidesWhichWindowIsInFront)
{
    struct Seam {
        Point at;
        const char* front;
    };
    for (const Seam& s : {Seam{{184, 88}, "beginer"}, Seam{{185, 88}, "the surface"}, Seam{{184, 136}, "master"},
                          Seam{{64, 30}, "Picture2"}, Seam{{104, 30}, "Picture3"}, Seam{{30, 56}, "Picture4"},
                          Seam{{64, 56}, "Picture5"}, Seam{{144, 136}, "Picture9"}, Seam{{10, 270}, "the surface"}})
        EXPECT_EQ(driver->control_at(s.at), s.front) << s.at.x << "," << s.at.y;
    // The shown cells cover the start-up picture entirely.
    for (int y = 16; y < 137; ++y)
        for (int x = 24; x < 145; ++x)
            ASSERT_NE(driver->control_at({x, y}), "the surface") << x << "," << y;
}

// A hidden control takes no click: what lies beneath takes it.
TEST_F(Backend, AHiddenControlTakesNoClick)
{
    int clicks = 0;
    for (const char* name : {"Picture5", "go", "Label3"}) {
        auto& c = form.get<Clickable>(name);
        c.on_click = [&] { ++clicks; };
        c.set_visible(false);
        driver->click(middle_of(name));
        pump(300);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Backend, OptionClickSelectsThroughTheControl)
{
    auto& beginer = form.get<OptionButton>("beginer");
    auto& advanced = form.get<OptionButton>("advanced");
    beginer.set_value(true);
    int clicks = 0;
    advanced.on_click = [&] { ++clicks; };

    driver->click(middle_of("advanced"));
    EXPECT_TRUE(advanced.value());
    EXPECT_FALSE(beginer.value());
    EXPECT_TRUE(driver->shown("advanced").checked);
    EXPECT_FALSE(driver->shown("beginer").checked);

    // The checked one stays checked.  Clicked again at once, it would be a
    // double-click.
    pump(1000);
    driver->click(middle_of("advanced"));
    EXPECT_TRUE(advanced.value());
    EXPECT_TRUE(driver->shown("advanced").checked);
    EXPECT_EQ(clicks, 2);

    // The caption beside it is only a label: it selects nothing.
    driver->click(middle_of("Label5"));
    EXPECT_FALSE(form.get<OptionButton>("master").value());
    EXPECT_TRUE(advanced.value());
}

TEST_F(Backend, DisabledOptionTakesNoClick)
{
    auto& master = form.get<OptionButton>("master");
    master.set_enabled(false);
    driver->click(middle_of("master"));
    EXPECT_FALSE(master.value());
    EXPECT_FALSE(driver->shown("master").checked);
}

TEST_F(Backend, SpaceOnAFocusedButtonClicksIt)
{
    int clicks = 0;
    form.get<forms::CommandButton>("Command3").on_click = [&] { ++clicks; };
    driver->focus_on("Command3");
    driver->key(Key::space);
    driver->pump_until([&] { return clicks > 0; }, 1000);
    EXPECT_EQ(clicks, 1);
}

}  // namespace conformance
