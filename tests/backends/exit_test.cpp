// The program's end: at once and with status 0 by end() or the close box,
// with status 1 after a run-time error has been shown.
#include "backend.h"
#include "exits.h"

#include <cstdio>
#include <cstdlib>

namespace conformance {

TEST_F(Backend, EndExitsZeroAtOnceWithOutputFlushed)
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

TEST_F(Backend, CloseBoxExitsZeroAtOnce)
{
    EXPECT_EXIT(
        {
            driver->close();
            std::fputs("ran on after the close", stderr);
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Backend, ErrorIsShownOnStandardErrorAndInABoxOverTheWindowThenExitsOne)
{
    EXPECT_EXIT(
        {
            driver->on_next_box([](const Box& box) {
                std::fprintf(stderr, "box \"%s\"%s%s: %s\n", box.title.c_str(), box.icon ? ", icon" : "",
                             box.over_window ? ", over the window" : "", box.text.c_str());
                return Key::enter;
            });
            rt.number("lots");
        },
        testing::ExitedWithCode(1),
        "\"lots\" is not a number\n.*box \"MrWuzzet\", icon, over the window: \"lots\" is not a number");
}

}  // namespace conformance
