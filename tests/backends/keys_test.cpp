// The keys' table, kind by kind and key by key, through the desktop's
// own key events: which key clicks the focused control, the arrows among
// the option buttons, and what the others do; and the focus each shows.
#include "suite_fixture.h"

#include "focus_frame.h"

namespace conformance {
namespace {

using forms::Clickable, forms::OptionButton;

struct KeyCase {
    const char* test;
    const char* focused;
    Key key;
    std::vector<std::string> clicked;  // every control clicked, in order
    const char* focus;                 // where the focus is after
    const char* chosen;                // the option whose Value is true, or ""
};

class KeyTest : public Backend, public testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override
    {
        Backend::SetUp();
        for (forms::Control* c : form.controls())
            if (auto* k = dynamic_cast<Clickable*>(c))
                k->on_click = [this, k] { clicked.push_back(k->name()); };
    }
    std::string chosen()
    {
        for (const char* o : {"beginer", "advanced", "master"})
            if (form.get<OptionButton>(o).value())
                return o;
        return "";
    }
    // The key's effects, awaited; a key that does nothing is given time
    // to show that it does nothing.
    void press(Key k, const std::function<bool()>& done)
    {
        driver->key(k);
        if (!driver->pump_until(done, 1000))
            pump(100);
    }
    static const forms::design::Control& design_of(const std::string& name)
    {
        for (const auto& d : forms::design::form1().controls)
            if (d.name == name)
                return d;
        throw std::logic_error("no " + name);
    }
    std::vector<std::string> clicked;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.test; }

}  // namespace

TEST_P(KeyTest, DoesWhatTheTableSays)
{
    const KeyCase& c = GetParam();
    driver->focus_on(c.focused);
    press(c.key, [&] { return clicked.size() >= c.clicked.size() && driver->focus() == c.focus; });

    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(driver->focus(), c.focus);
    EXPECT_EQ(chosen(), c.chosen);
    for (const char* o : {"beginer", "advanced", "master"})
        EXPECT_EQ(driver->shown(o).checked, chosen() == o) << o;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyTest,
    testing::Values(
        // A command button: Space and Enter click it; Escape and the arrows
        // do nothing, nor move the focus.
        KeyCase{"button_space", "go", Key::space, {"go"}, "go", ""},
        KeyCase{"button_enter", "go", Key::enter, {"go"}, "go", ""},
        KeyCase{"button_keypad_enter", "Command1", Key::keypad_enter, {"Command1"}, "Command1", ""},
        KeyCase{"button_escape", "Command3", Key::escape, {}, "Command3", ""},
        KeyCase{"button_down", "Command1", Key::down, {}, "Command1", ""},
        KeyCase{"button_right", "Command2", Key::right, {}, "Command2", ""},
        // An option button: Space chooses it, Enter does nothing; the
        // arrows choose the one before or after, round the group alone.
        KeyCase{"option_space", "advanced", Key::space, {"advanced"}, "advanced", "advanced"},
        KeyCase{"option_enter", "advanced", Key::enter, {}, "advanced", ""},
        KeyCase{"option_escape", "advanced", Key::escape, {}, "advanced", ""},
        KeyCase{"option_down", "beginer", Key::down, {"advanced"}, "advanced", "advanced"},
        KeyCase{"option_right", "advanced", Key::right, {"master"}, "master", "master"},
        KeyCase{"option_up", "master", Key::up, {"advanced"}, "advanced", "advanced"},
        KeyCase{"option_left", "advanced", Key::left, {"beginer"}, "beginer", "beginer"},
        KeyCase{"option_down_wraps", "master", Key::down, {"beginer"}, "beginer", "beginer"},
        KeyCase{"option_up_wraps", "beginer", Key::up, {"master"}, "master", "master"},
        // A cell, in a game of the mouse, takes no key.
        KeyCase{"cell_space", "Picture5", Key::space, {}, "Picture5", ""},
        KeyCase{"cell_enter", "Picture5", Key::enter, {}, "Picture5", ""},
        KeyCase{"cell_down", "Picture5", Key::down, {}, "Picture5", ""},
        // A text box keeps its keys, which click nothing.
        KeyCase{"text_enter", "txt_score", Key::enter, {}, "txt_score", ""},
        KeyCase{"text_space", "txt_level", Key::space, {}, "txt_level", ""}),
    [](const testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.test); });

TEST_F(KeyTest, ArrowsPassOverAnOptionThatCannotTakeTheFocus)
{
    form.get<OptionButton>("advanced").set_enabled(false);
    driver->focus_on("beginer");
    press(Key::down, [&] { return driver->focus() == "master"; });
    EXPECT_EQ(driver->focus(), "master");
    EXPECT_EQ(chosen(), "master");
    press(Key::up, [&] { return driver->focus() == "beginer"; });
    EXPECT_EQ(driver->focus(), "beginer");
    EXPECT_EQ(clicked, (std::vector<std::string>{"master", "beginer"}));
}

// Held down till it repeats, a key clicks once.
TEST_F(KeyTest, AHeldKeyClicksOnce)
{
    for (const char* control : {"go", "master"}) {
        clicked.clear();
        driver->focus_on(control);
        driver->hold(Key::space);
        driver->pump_until([&] { return clicked.size() > 1; }, 300);
        EXPECT_EQ(clicked, std::vector<std::string>{control});
    }
}

// A dotted frame, one pixel of Window Text in two, where the focus frame
// of the control is: nothing else of the window changes as the focus
// comes to it.
TEST_F(KeyTest, AFocusedButtonOrOptionShowsTheFocus)
{
    const Rgb ink = driver->system_colour(8);
    for (const char* name : {"go", "Command1", "beginer", "master"}) {
        SCOPED_TRACE(name);
        driver->focus_on("txt_level");
        pump(100);
        const Shot before = driver->shoot();
        driver->focus_on(name);
        Shot after;
        driver->pump_until([&] { return (after = driver->shoot()).pixels != before.pixels; }, 2000);
        const Rect at = place(name);
        const forms::design::Rect f = *forms::focus_frame(design_of(name).kind, at.width, at.height);
        int dots = 0, wrong = 0;
        // The control's own pixels: the caret of the text box the focus
        // left may blink.
        for (int y = at.y * after.scale; y < (at.y + at.height) * after.scale; ++y)
            for (int x = at.x * after.scale; x < (at.x + at.width) * after.scale; ++x)
                if (forms::focus_dot(f, x / after.scale - at.x, y / after.scale - at.y))
                    ++dots, wrong += after.at(x, y) != ink;
                else
                    wrong += after.at(x, y) != before.at(x, y);
        EXPECT_GT(dots, 0);
        EXPECT_EQ(wrong, 0) << "of the pixels of the control, " << wrong << " not as the focus frame has them";
    }
}

}  // namespace conformance
