// A program started under the benchmark's eyes on the X display: timed from
// the moment it is started to its window's first frame, the moment each
// pixel of the window has been drawn by the program, and closed as a
// desktop's close box closes it.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

struct Program {
    std::vector<std::string> argv;
    std::string folder;  // where it runs
    std::string title;   // of the window it opens
};

// The display of $DISPLAY, with X errors ignored: windows come and go
// while they are watched.
Display* open_display();

class Launch {
public:
    // Starts `program` and returns once its window has been painted whole;
    // throws when that takes more than ten seconds.
    Launch(Display* display, const Program& program);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    // Kills the program if it is still running.
    ~Launch();

    double seconds_to_frame() const { return seconds_; }
    // The processor time the program's threads had spent by then, which
    // other programs on the machine do not lengthen.
    double cpu_seconds_to_frame() const { return cpu_seconds_; }
    Window window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    pid_t pid() const { return pid_; }

    // Closes the window and waits for the program to end; returns its peak
    // resident memory in KiB, as the kernel counts it for `time -v`.
    long close();

private:
    void watch(const std::string& title);

    Display* display_;
    pid_t pid_ = -1;
    Window window_ = 0;
    int width_ = 0, height_ = 0;
    double seconds_ = 0, cpu_seconds_ = 0;
};

}  // namespace bench
