// The message box: the toolkit's modal box over the game window, titled
// "MrWuzzet", no icon, and the player's keys answer it.
#include "suite_fixture.h"

namespace conformance {
namespace {

using forms::Buttons;

struct Answer {
    const char* test;
    Buttons buttons;
    Key key;
    int answer;
};

class AnswerTest : public Backend, public testing::WithParamInterface<Answer> {};

}  // namespace

TEST_P(AnswerTest, KeyAnswersTheBox)
{
    const Answer& a = GetParam();
    Box seen;
    driver->on_next_box([&](const Box& box) {
        seen = box;
        return a.key;
    });

    const int answer = rt.msgbox("Leave Mr. Wuzzet Alone !?", a.buttons);

    EXPECT_EQ(answer, a.answer);
    EXPECT_EQ(seen.title, "MrWuzzet");
    EXPECT_EQ(seen.text, "Leave Mr. Wuzzet Alone !?");
    EXPECT_FALSE(seen.icon);
    const auto want = a.buttons == Buttons::ok ? std::vector<std::string>{"OK"} : std::vector<std::string>{"Yes", "No"};
    EXPECT_EQ(seen.buttons, want);
    EXPECT_TRUE(seen.over_window);
    EXPECT_TRUE(seen.window_blocked) << "modal: the window takes no input while it waits";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerTest,
    testing::Values(Answer{"ok_enter", Buttons::ok, Key::enter, forms::answer_ok},
                    Answer{"ok_escape", Buttons::ok, Key::escape, forms::answer_ok},
                    Answer{"ok_space", Buttons::ok, Key::space, forms::answer_ok},
                    Answer{"yes_no_enter", Buttons::yes_no, Key::enter, forms::answer_yes},
                    Answer{"yes_no_keypad_enter", Buttons::yes_no, Key::keypad_enter, forms::answer_yes},
                    Answer{"yes_no_escape", Buttons::yes_no, Key::escape, forms::answer_no},
                    Answer{"yes_no_y", Buttons::yes_no, Key::y, forms::answer_yes},
                    Answer{"yes_no_n", Buttons::yes_no, Key::n, forms::answer_no}),
    [](const testing::TestParamInfo<Answer>& i) { return std::string(i.param.test); });

}  // namespace conformance
