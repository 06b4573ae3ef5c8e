// The program's end: at once and with status 0 by end() or the close box,
// with status 1 after a run-time error has been shown, the ticks held
// while its box is open.
#include "suite_fixture.h"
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

// A tick whose move fails, as with a picture gone: while its error box is
// open no tick comes to read the pictures again and stack a second box.
TEST_F(Backend, AnErrorBoxHoldsTheTicksUntilTheEnd)
{
    EXPECT_EXIT(
        {
            auto& timer = form.get<forms::Timer>("Timer1");
            int ticks = 0;
            timer.on_timer = [&] {
                if (++ticks > 1) {
                    std::fputs("a tick came while the error box was open\n", stderr);
                    std::_Exit(2);
                }
                rt.error("The move cannot be made.");
            };
            driver->on_next_box([this](const Box& box) {
                pump(300);
                std::fprintf(stderr, "box \"%s\"%s: %s\n", box.title.c_str(), box.icon ? ", icon" : "",
                             box.text.c_str());
                return Key::enter;
            });
            timer.set_interval(5);
            timer.set_enabled(true);
            pump(5000);
            std::fputs("no tick came\n", stderr);
            std::_Exit(3);
        },
        testing::ExitedWithCode(1), "The move cannot be made.\n.*box \"MrWuzzet\", icon: The move cannot be made.");
}

}  // namespace conformance
