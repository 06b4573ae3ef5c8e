// The keyboard focus: where it starts, the tab order, moved on from a
// control disabled or hidden, and given back after a box.
#include "suite_fixture.h"

namespace conformance {

class Focus : public Backend {
protected:
    std::vector<std::string> tabbing(int times, Key key = Key::tab)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < times; ++i) {
            const std::string before = driver->focus();
            driver->key(key);
            driver->pump_until([&] { return driver->focus() != before; }, 1000);
            seen.push_back(driver->focus());
        }
        return seen;
    }
};

TEST_F(Unopened, FocusStartsOnGoWithTheCellsHiddenAndFollowsTheTabOrder)
{
    // As the game's load leaves them.
    form.on_load = [&] {
        for (int n = 1; n <= 9; ++n)
            form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    };
    driver->open(form);
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        const std::string before = driver->focus();
        order.push_back(before);
        driver->key(Key::tab);
        driver->pump_until([&] { return driver->focus() != before; }, 1000);
    }
    // Text1 is hidden; labels and images never take the focus.
    EXPECT_EQ(order, (std::vector<std::string>{"go", "txt_level", "txt_score", "Command1", "beginer", "advanced",
                                               "master", "Command2", "Command3", "go"}));
}

TEST_F(Focus, CellsTakeTheFocusInTheirTabOrderAndShiftTabGoesBack)
{
    driver->focus_on("Command3");
    EXPECT_EQ(tabbing(10), (std::vector<std::string>{"Picture1", "Picture2", "Picture3", "Picture4", "Picture5",
                                                     "Picture6", "Picture7", "Picture8", "Picture9", "go"}));
    EXPECT_EQ(tabbing(3, Key::shift_tab), (std::vector<std::string>{"Picture9", "Picture8", "Picture7"}));
}

TEST_F(Focus, MovesOnWhenItsControlIsDisabledOrHidden)
{
    driver->focus_on("Command1");
    form.get<forms::CommandButton>("Command1").set_enabled(false);
    EXPECT_EQ(driver->focus(), "beginer");
    form.get<forms::OptionButton>("beginer").set_visible(false);
    EXPECT_EQ(driver->focus(), "advanced");
}

TEST_F(Focus, ComesBackToItsControlAfterAMessageBox)
{
    driver->focus_on("Command2");
    driver->on_next_box([](const Box&) { return Key::enter; });
    rt.msgbox("level 2");
    driver->pump_until([&] { return driver->focus() == "Command2"; }, 2000);
    EXPECT_EQ(driver->focus(), "Command2");
}

}  // namespace conformance
