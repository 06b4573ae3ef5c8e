// A property set shows on the control's window at once; a new text runs
// the box's change procedure nested; the load comes before the first show.
#include "window_fixture.h"

using forms::CommandButton, forms::OptionButton, forms::TextBox, forms::PictureBox;

struct Mirror {
    const char* name;
    std::function<void(DesignForm&)> set;
    std::function<bool(const std::function<HWND(const char*)>& child)> shows;
};

class MirrorTest : public Win32Window, public testing::WithParamInterface<Mirror> {};

TEST_P(MirrorTest, ShowsOnTheWindowAtOnce)
{
    GetParam().set(form);
    // No message was handled between the set and this look.
    EXPECT_TRUE(GetParam().shows([this](const char* n) { return child(n); }));
}

bool checked(HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }

INSTANTIATE_TEST_SUITE_P(
    Properties, MirrorTest,
    testing::Values(
        Mirror{"caption", [](DesignForm& f) { f.get<CommandButton>("go").set_caption("Stop!"); },
               [](auto& child) { return text_of(child("go")) == L"Stop!"; }},
        Mirror{"disabled", [](DesignForm& f) { f.get<CommandButton>("Command1").set_enabled(false); },
               [](auto& child) { return !IsWindowEnabled(child("Command1")); }},
        Mirror{"enabled_again",
               [](DesignForm& f) {
                   f.get<OptionButton>("master").set_enabled(false);
                   f.get<OptionButton>("master").set_enabled(true);
               },
               [](auto& child) { return IsWindowEnabled(child("master")) != FALSE; }},
        Mirror{"hidden", [](DesignForm& f) { f.get<PictureBox>("Picture5").set_visible(false); },
               [](auto& child) { return !IsWindowVisible(child("Picture5")); }},
        Mirror{"shown_again",
               [](DesignForm& f) {
                   f.get<PictureBox>("Picture5").set_visible(false);
                   f.get<PictureBox>("Picture5").set_visible(true);
               },
               [](auto& child) { return IsWindowVisible(child("Picture5")) != FALSE; }},
        Mirror{"value_clears_the_group",
               [](DesignForm& f) {
                   f.get<OptionButton>("beginer").set_value(true);
                   f.get<OptionButton>("master").set_value(true);
               },
               [](auto& child) {
                   return checked(child("master")) && !checked(child("beginer")) && !checked(child("advanced"));
               }},
        Mirror{"value_false",
               [](DesignForm& f) {
                   f.get<OptionButton>("advanced").set_value(true);
                   f.get<OptionButton>("advanced").set_value(false);
               },
               [](auto& child) { return !checked(child("advanced")); }},
        Mirror{"text", [](DesignForm& f) { f.get<TextBox>("txt_score").set_text("5000"); },
               [](auto& child) { return text_of(child("txt_score")) == L"5000"; }}),
    [](const testing::TestParamInfo<Mirror>& i) { return std::string(i.param.name); });

TEST_F(Win32Window, DesignValuesShowWhenTheWindowOpens)
{
    EXPECT_EQ(text_of(child("go")), L"Go!");
    EXPECT_EQ(text_of(child("txt_level")), L"0");
    EXPECT_EQ(text_of(child("Text1")), L"1");
    EXPECT_FALSE(IsWindowVisible(child("Text1")));
    EXPECT_TRUE(IsWindowVisible(child("Picture1")));
    for (const char* name : {"beginer", "advanced", "master"})
        EXPECT_FALSE(checked(child(name))) << name;
    // The option buttons' own captions are set, and clipped away.
    EXPECT_EQ(text_of(child("master")), L"master");
    EXPECT_TRUE(GetWindowLongW(child("txt_score"), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(GetWindowLongW(child("Text1"), GWL_STYLE) & ES_READONLY);
}

TEST_F(Win32Window, NewTextRunsTheChangeNestedSameTextRunsNothing)
{
    auto& score = form.get<TextBox>("txt_score");
    HWND edit = child("txt_score");
    std::vector<std::string> seen;
    score.on_change = [&] {
        seen.push_back("change to " + score.text() + ", shown " + (text_of(edit) == L"5000" ? "5000" : "other"));
    };

    score.set_text("5000");
    seen.push_back("set returned");
    score.set_text("5000");

    EXPECT_EQ(seen, (std::vector<std::string>{"change to 5000, shown 5000", "set returned"}));
}

TEST_F(Win32Window, LockedTextBoxTakesFocusAndSelectionButNoTyping)
{
    auto& score = form.get<TextBox>("txt_score");
    int changes = 0;
    score.on_change = [&] { ++changes; };
    HWND edit = child("txt_score");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (WORD k : {WORD('9'), WORD('5'), WORD(VK_BACK), WORD(VK_DELETE)})
        key(k);
    pump(200);

    DWORD from = 0, to = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(to - from, 1u) << "\"0\" still selected";
    EXPECT_EQ(text_of(edit), L"0");
    EXPECT_EQ(score.text(), "0");
    EXPECT_EQ(changes, 0);
}

// Text1 is never shown, but a box the player could type into passes the
// text on, and the change runs.
TEST_F(Win32Window, TypedTextComesBackThroughTheControl)
{
    auto& text = form.get<TextBox>("Text1");
    int changes = 0;
    text.on_change = [&] { ++changes; };
    SetWindowTextW(child("Text1"), L"42");
    EXPECT_EQ(text.text(), "42");
    EXPECT_EQ(changes, 1);
}

BOOL CALLBACK any_shown(HWND h, LPARAM shown)
{
    *reinterpret_cast<bool*>(shown) |= IsWindowVisible(h) != FALSE;
    return TRUE;
}

TEST(Win32Load, RaisedOnceAtDesignValuesBeforeTheFirstShow)
{
    forms::win32::Runtime rt{forms::design::form1()};
    DesignForm form;
    int loads = 0;
    bool shown_at_load = false;
    std::string level_at_load;
    form.on_load = [&] {
        ++loads;
        level_at_load = form.get<TextBox>("txt_level").text();
        EnumThreadWindows(GetCurrentThreadId(), any_shown, reinterpret_cast<LPARAM>(&shown_at_load));
    };
    HWND window = rt.open(form);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(level_at_load, "0");
    EXPECT_FALSE(shown_at_load);
    EXPECT_TRUE(IsWindowVisible(window));
}
