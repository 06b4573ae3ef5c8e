// A desktop that refuses the game its windows: a run-time error, shown and
// ended with status 1 as any other, not a failure past the program's end.
#include "suite_fixture.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace conformance {
namespace {

struct Refusal {
    const char* name;
    bool child;  // the controls' windows, else the game's own
    const char* said;
};

Refusal refused;

// The message box, of the system's dialog class, and what is in it.
bool in_a_box(const CREATESTRUCTW& made)
{
    wchar_t parent[16] = L"";
    if (made.hwndParent)
        GetClassNameW(made.hwndParent, parent, 16);
    return HIWORD(reinterpret_cast<UINT_PTR>(made.lpszClass)) == 0 || std::wstring(parent) == L"#32770";
}

// Refuses each window of the kind the case names, but the box's.
LRESULT CALLBACK refuse(int code, WPARAM w, LPARAM l)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(l)->lpcs;
        if (!in_a_box(made) && ((made.style & WS_CHILD) != 0) == refused.child)
            return 1;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

class RefusedWindow : public Unopened, public testing::WithParamInterface<Refusal> {};

}  // namespace

TEST_P(RefusedWindow, IsARunTimeError)
{
    EXPECT_EXIT(
        {
            refused = GetParam();
            driver->on_next_box([](const Box& box) {
                std::fprintf(stderr, "box \"%s\"%s: %s\n", box.title.c_str(), box.icon ? ", icon" : "",
                             box.text.c_str());
                return Key::enter;
            });
            SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId());
            driver->open(form);
            std::fputs("opened", stderr);
            std::exit(2);
        },
        testing::ExitedWithCode(1), std::string(GetParam().said) + "\n.*box \"MrWuzzet\", icon: " + GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedWindow,
    testing::Values(Refusal{"Window", false, "The game.s window cannot be made: the desktop refuses it."},
                    Refusal{"Control", true, "A control of the game.s window cannot be made: the desktop refuses it."}),
    [](const testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

}  // namespace conformance
