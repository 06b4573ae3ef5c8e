// The program's end: at once and with status 0 by end() or the close box,
// with status 1 after a run-time error has been shown.
#include "fixture.h"

#include <cstdio>

TEST_F(QtWindow, EndExitsZeroAtOnceWithOutputFlushed)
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

TEST_F(QtWindow, CloseBoxExitsZeroAtOnce)
{
    EXPECT_EXIT(
        {
            window->close();
            std::fputs("ran on after the close", stderr);
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(QtWindow, ErrorIsShownOnStandardErrorAndInABoxOverTheWindowThenExitsOne)
{
    EXPECT_EXIT(
        {
            on_next_box([this](QMessageBox& box) {
                std::fprintf(stderr, "box \"%s\"%s%s: %s\n", qPrintable(box.windowTitle()),
                             box.icon() == QMessageBox::Critical ? ", critical" : "",
                             box.parentWidget() == window ? ", over the window" : "", qPrintable(box.text()));
                press(box, Qt::Key_Return);
            });
            rt.number("lots");
        },
        testing::ExitedWithCode(1),
        "\"lots\" is not a number\n.*box \"MrWuzzet\", critical, over the window: \"lots\" is not a number");
}
