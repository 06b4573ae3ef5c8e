// The keyboard focus: where it starts, the tab order, moved on from a
// control disabled or hidden, never onto a greyed one nor by a click on a
// label or an image, and given back after a box.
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

// As a game leaves them: Help and the options greyed, the cells shown.
TEST_F(Focus, TabPassesOverDisabledControls)
{
    for (const char* name : {"Command1", "beginer", "advanced", "master"})
        form.get<forms::Control>(name).set_enabled(false);
    driver->focus_on("txt_score");
    EXPECT_EQ(tabbing(3), (std::vector<std::string>{"Command2", "Command3", "Picture1"}));
    EXPECT_EQ(tabbing(4, Key::shift_tab), (std::vector<std::string>{"Command3", "Command2", "txt_score", "txt_level"}));
}

// Go's click greys Help and the options and shows the cells: the focus
// stays on Go.
TEST_F(Focus, StaysWhereItIsWhenAnotherControlIsDisabledOrHidden)
{
    driver->focus_on("go");
    form.get<forms::Control>("Command1").set_enabled(false);
    form.get<forms::Control>("master").set_enabled(false);
    form.get<forms::Control>("Picture1").set_visible(false);
    form.get<forms::Control>("txt_level").set_visible(false);
    pump(100);
    EXPECT_EQ(driver->focus(), "go");
}

// Labels and images take clicks, never the focus.
TEST_F(Focus, StaysWhereItIsAtAClickOnALabelOrAnImage)
{
    driver->focus_on("advanced");
    for (auto [name, index] : {std::pair{"Label3", -1}, std::pair{"Label1", 1}, std::pair{"psila1", -1}}) {
        driver->click(middle_of(name, index));
        pump(300);
        EXPECT_EQ(driver->focus(), "advanced") << name;
    }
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
