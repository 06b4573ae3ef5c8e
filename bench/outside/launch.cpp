/*
 * Forks the program, then follows it through X events on one shared display connection.
 * open_display has to come first: it proves the DAMAGE extension is there and silences X errors,
 * and watch relies on both. The constructor starts the child, lets watch run the event loop, and
 * only then takes the two times. From then on pid_ marks a child still to be reaped, which either
 * close or the destructor does.
 */
#include "launch.h"

#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
// Watching and closing each get their own ten seconds; the message in next_event spells the figure
// out, so change both together.
constexpr auto patience = std::chrono::seconds(10);

// Xlib's default handler ends the process on an error, such as a request about a window that has
// just vanished.
int ignore(Display*, XErrorEvent*) { return 0; }

std::string title_of(Display* d, Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length is in 32-bit units, so at most 1024 bytes of title are read. A window without the
    // property gives an empty string.
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 256, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return title;
}

void next_event(Display* d, XEvent& e, Clock::time_point deadline)
{
    // XPending comes before the poll because events Xlib has already read into its queue would not
    // wake the socket.
    while (!XPending(d)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            throw std::runtime_error("no window was painted within ten seconds");
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
    XNextEvent(d, &e);
}

// The time on the processor of every thread of the process, to the
// nanosecond (the first field of each thread's schedstat).
double cpu_seconds(pid_t pid)
{
    double total = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream in(task.path() / "schedstat");
        // Stays 0, adding nothing, if the thread ends before its file can be read.
        long long ns = 0;
        in >> ns;
        total += double(ns) * 1e-9;
    }
    return total;
}

}  // namespace

Display* open_display()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        throw std::runtime_error("cannot open the X display");
    int event, error;
    if (!XDamageQueryExtension(d, &event, &error))
        throw std::runtime_error("the X server has no DAMAGE extension");
    XSetErrorHandler(ignore);
    return d;
}

Launch::Launch(Display* display, const Program& program) : display_(display)
{
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Whatever earlier programs left in the queue is no concern of this one.
    XSync(display_, True);

    std::vector<char*> argv;
    // The pointers borrow the strings of `program`, which outlives the fork.
    for (const std::string& a : program.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
        // A child that cannot start leaves by _exit, without running the parent's exit handlers;
        // the parent learns of it only when watch times out.
        if (::chdir(program.folder.c_str()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + program.argv[0]);
    // A constructor that throws gets no destructor call, so the child is killed and reaped here.
    try {
        watch(program.title);
    } catch (...) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        throw;
    }
    // Taken before /proc is read, so that reading adds nothing to it.
    seconds_ = std::chrono::duration<double>(Clock::now() - start).count();
    cpu_seconds_ = cpu_seconds(pid_);
}

Launch::~Launch()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Counts the pixels of the window that the program has drawn, from the
// damage the X server reports, until none is left.
void Launch::watch(const std::string& title)
{
    int damage_event, damage_error;
    XDamageQueryExtension(display_, &damage_event, &damage_error);
    // Set once, so a program that keeps drawing cannot extend it.
    const auto deadline = Clock::now() + patience;
    std::vector<bool> drawn;
    std::size_t left = 0;
    while (!window_ || left > 0) {
        XEvent e;
        next_event(display_, e, deadline);
        if (e.type == CreateNotify) {
            // Watched from its making on, so no drawing can slip by.  The
            // server drops the watch with the window.
            XDamageCreate(display_, e.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (e.type == MapNotify && !window_ && title_of(display_, e.xmap.window) == title) {
            window_ = e.xmap.window;
            XWindowAttributes a;
            XGetWindowAttributes(display_, window_, &a);
            width_ = a.width;
            height_ = a.height;
            drawn.assign(std::size_t(width_) * height_, false);
            left = drawn.size();
        } else if (e.type == damage_event + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (!window_ || d.drawable != window_)
                continue;
            // Clipped to the window: in a width of 400, damage at x 390 of width 20 counts columns
            // 390 to 399.
            const int x0 = std::max(0, int(d.area.x)), x1 = std::min(width_, d.area.x + d.area.width);
            const int y0 = std::max(0, int(d.area.y)), y1 = std::min(height_, d.area.y + d.area.height);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (!drawn[std::size_t(y) * width_ + x]) {
                        drawn[std::size_t(y) * width_ + x] = true;
                        --left;
                    }
        }
    }
}

long Launch::close()
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window_, False, NoEventMask, &e);
    XFlush(display_);

    const auto deadline = Clock::now() + patience;
    rusage usage{};
    // Returns 0 while the child runs; the call that reaps it fills in `usage`.
    while (::wait4(pid_, nullptr, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the program did not end when its window was closed");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Once reaped, the number may be reused, so the destructor must not signal it. After a timeout
    // it stays set, and the destructor kills the child.
    pid_ = -1;
    return usage.ru_maxrss;
}

}  // namespace bench
