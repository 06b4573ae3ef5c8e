// The player's mouse, through the desktop's own input queue, reaches the
// controls as their clicks and double-clicks.
#include "deliveries.h"
#include "window_fixture.h"

using forms::Clickable, forms::OptionButton;

class DeliveryTest : public Win32Window, public testing::WithParamInterface<Delivery> {};

TEST_P(DeliveryTest, ReachesTheControl)
{
    const Delivery& d = GetParam();
    auto& control = dynamic_cast<Clickable&>(*form.find(d.control));
    control.set_enabled(d.enabled);
    int clicks = 0, dblclicks = 0;
    control.on_click = [&] { ++clicks; };
    control.on_dblclick = [&] { ++dblclicks; };

    if (d.gesture == Gesture::click)
        click_at(window, middle_of(d.control));
    else
        double_click_at(window, middle_of(d.control));

    EXPECT_EQ(clicks, d.clicks);
    EXPECT_EQ(dblclicks, d.dblclicks);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, DeliveryTest, testing::ValuesIn(deliveries),
    [](const testing::TestParamInfo<Delivery>& i) { return std::string(i.param.test); });

TEST_F(Win32Window, ReleaseOutsideThePressedControlIsNoClick)
{
    int clicks = 0;
    for (const char* name : {"Picture5", "Picture1", "Label3", "Label4"})
        dynamic_cast<Clickable&>(*form.find(name)).on_click = [&] { ++clicks; };

    for (auto [from, to] : {std::pair{"Picture5", "Picture1"}, std::pair{"Label3", "Label4"}}) {
        move_to(window, middle_of(from));
        left_down();
        pump(50);
        move_to(window, middle_of(to));
        left_up();
        pump(150);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Win32Window, AClickTakesTheCellsFocus)
{
    click_at(window, middle_of("Picture7"));
    EXPECT_EQ(name_of(window, GetFocus()), "Picture7");
}

// Who takes a click where controls meet: the surface's labels lie beneath
// every window, the right and the lower cell in front on a seam.
TEST_F(Win32Window, StackingDecidesWhoTakesTheClick)
{
    std::string took;
    for (const auto& d : forms::design::form1().controls)
        if (auto* c = dynamic_cast<Clickable*>(form.find(d.name, d.index))) {
            const std::string name = d.name;
            c->on_click = [&took, name] { took = name; };
        }
    struct Seam {
        POINT at;
        const char* front;
    };
    for (const Seam& s : {Seam{{184, 88}, "beginer"}, Seam{{185, 88}, "Label3"}, Seam{{184, 136}, "master"},
                          Seam{{64, 30}, "Picture2"}, Seam{{104, 30}, "Picture3"}, Seam{{30, 56}, "Picture4"},
                          Seam{{64, 56}, "Picture5"}, Seam{{144, 136}, "Picture9"}, Seam{{10, 270}, "Label2"}}) {
        took = "nothing";
        click_at(window, s.at);
        EXPECT_EQ(took, s.front) << s.at.x << "," << s.at.y;
    }
}

TEST_F(Win32Window, OptionClickSelectsThroughTheControl)
{
    auto& beginer = form.get<OptionButton>("beginer");
    auto& advanced = form.get<OptionButton>("advanced");
    beginer.set_value(true);
    int clicks = 0;
    advanced.on_click = [&] { ++clicks; };
    auto checked = [this](const char* name) { return SendMessageW(child(name), BM_GETCHECK, 0, 0) == BST_CHECKED; };

    click_at(window, middle_of("advanced"));
    EXPECT_TRUE(advanced.value());
    EXPECT_FALSE(beginer.value());
    EXPECT_TRUE(checked("advanced"));
    EXPECT_FALSE(checked("beginer"));

    // The checked one stays checked.  Clicked again at once, it would be a
    // double-click.
    pump(int(GetDoubleClickTime()) + 100);
    click_at(window, middle_of("advanced"));
    EXPECT_TRUE(advanced.value());
    EXPECT_TRUE(checked("advanced"));
    EXPECT_EQ(clicks, 2);

    // The caption beside it is only a label: it selects nothing.
    click_at(window, middle_of("Label5"));
    EXPECT_FALSE(form.get<OptionButton>("master").value());
    EXPECT_TRUE(advanced.value());
}

TEST_F(Win32Window, DisabledOptionTakesNoClick)
{
    auto& master = form.get<OptionButton>("master");
    master.set_enabled(false);
    click_at(window, middle_of("master"));
    EXPECT_FALSE(master.value());
    EXPECT_EQ(SendMessageW(child("master"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32Window, SpaceOnAFocusedButtonClicksIt)
{
    int clicks = 0;
    form.get<forms::CommandButton>("Command3").on_click = [&] { ++clicks; };
    SetFocus(child("Command3"));
    key(VK_SPACE);
    pump_until([&] { return clicks > 0; }, 1000);
    EXPECT_EQ(clicks, 1);
}
