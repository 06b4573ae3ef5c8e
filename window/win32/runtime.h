// The forms run time on the native Windows API: the window, its event loop
// and the run-time services the game relies on.
#pragma once

#include "forms.h"
#include "generator.h"

#include <windows.h>

#include <memory>

namespace forms::win32 {

class Window;

class Runtime : public forms::Runtime {
public:
    // Makes the program aware of the desktop's real dpi, which the design
    // is scaled by.
    Runtime();
    ~Runtime() override;

    int run(Form& form) override;
    // run() without the event loop: builds the window from the design,
    // raises the form's load and shows the window.
    HWND open(Form& form);

    int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) override;
    Picture load_picture(const std::string& file) override;
    void randomize() override;
    float rnd() override;
    [[noreturn]] void end() override;
    [[noreturn]] void error(const std::string& message) override;

private:
    HWND window() const;

    std::unique_ptr<Window> window_;
    Generator generator_;
    // Message boxes open now.  The game's procedures are not written to be
    // entered again while one of them waits on a box, so ticks are dropped.
    int boxes_open_ = 0;
};

}  // namespace forms::win32
