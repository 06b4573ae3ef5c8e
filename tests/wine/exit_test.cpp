// The program's end: at once and with status 0 by end() or the close box,
// with status 1 after a run-time error has been shown.
#include "window_fixture.h"

#include <cstdio>

TEST_F(Win32Window, EndExitsZeroAtOnceWithOutputFlushed)
{
    EXPECT_EXIT(
        {
            // Held in the buffer until flushed.
            static char buffer[256];
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("written before the end", stderr);
            rt.end();
        },
        testing::ExitedWithCode(0), "written before the end");
}

TEST_F(Win32Window, CloseBoxExitsZeroAtOnce)
{
    EXPECT_EXIT(
        {
            SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            std::fputs("ran on after the close", stderr);
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Win32Window, ErrorIsShownOnStandardErrorAndInABoxOverTheWindowThenExitsOne)
{
    EXPECT_EXIT(
        {
            on_next_box([this](HWND box) {
                std::fprintf(stderr, "box \"%ls\"%s%s\n", text_of(box).c_str(), has_icon(box) ? ", icon" : "",
                             GetWindow(box, GW_OWNER) == window ? ", over the window" : "");
                key(VK_RETURN);
            });
            rt.number("lots");
        },
        testing::ExitedWithCode(1), "\"lots\" is not a number\n.*box \"MrWuzzet\", icon, over the window");
}
