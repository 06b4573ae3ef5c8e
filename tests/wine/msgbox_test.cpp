// The message box: the desktop's own modal box over the game window,
// titled "MrWuzzet", no icon, and the player's keys answer it.
#include "window_fixture.h"

using forms::Buttons;

namespace {

// The prompt: the box's static text that is no icon.
std::wstring prompt_of(HWND box)
{
    for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[16];
        if (GetClassNameW(h, cls, 16) && lstrcmpiW(cls, L"Static") == 0 && !text_of(h).empty())
            return text_of(h);
    }
    return {};
}

}  // namespace

struct Answer {
    const char* test;
    Buttons buttons;
    WORD key;
    int answer;
};

class AnswerTest : public Win32Window, public testing::WithParamInterface<Answer> {};

TEST_P(AnswerTest, KeyAnswersTheBox)
{
    const Answer& a = GetParam();
    std::wstring title, text;
    std::vector<std::wstring> buttons;
    bool icon = true, owner_disabled = false;
    HWND owner = nullptr;
    on_next_box([&](HWND box) {
        title = text_of(box);
        text = prompt_of(box);
        buttons = buttons_of(box);
        icon = has_icon(box);
        owner = GetWindow(box, GW_OWNER);
        owner_disabled = !IsWindowEnabled(window);
        key(a.key);
    });

    const int answer = rt.msgbox("Leave Mr. Wuzzet Alone !?", a.buttons);

    EXPECT_EQ(answer, a.answer);
    EXPECT_EQ(title, L"MrWuzzet");
    EXPECT_EQ(text, L"Leave Mr. Wuzzet Alone !?");
    EXPECT_FALSE(icon);
    const std::vector<std::wstring> want =
        a.buttons == Buttons::ok ? std::vector<std::wstring>{L"OK"} : std::vector<std::wstring>{L"&Yes", L"&No"};
    EXPECT_EQ(buttons, want);
    EXPECT_EQ(owner, window);
    EXPECT_TRUE(owner_disabled) << "modal: the window takes no input while it waits";
    EXPECT_TRUE(IsWindowEnabled(window)) << "and takes it again after";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerTest,
    testing::Values(Answer{"ok_enter", Buttons::ok, VK_RETURN, forms::answer_ok},
                    Answer{"ok_escape", Buttons::ok, VK_ESCAPE, forms::answer_ok},
                    Answer{"ok_space", Buttons::ok, VK_SPACE, forms::answer_ok},
                    Answer{"yes_no_enter", Buttons::yes_no, VK_RETURN, forms::answer_yes},
                    Answer{"yes_no_escape", Buttons::yes_no, VK_ESCAPE, forms::answer_no},
                    Answer{"yes_no_y", Buttons::yes_no, 'Y', forms::answer_yes},
                    Answer{"yes_no_n", Buttons::yes_no, 'N', forms::answer_no}),
    [](const testing::TestParamInfo<Answer>& i) { return std::string(i.param.test); });

// The game's numbers are the desktop's own: IDYES and IDNO.
static_assert(forms::answer_ok == IDOK && forms::answer_yes == IDYES && forms::answer_no == IDNO);
