// The forms run time on the native Windows API: the window, its event loop
// and the run-time services the game relies on.
#pragma once

#include "desktop_runtime.h"

#include <windows.h>

#include <memory>

namespace forms::win32 {

class Window;

class Runtime : public DesktopRuntime {
public:
    // Makes the program aware of the desktop's real dpi, which the design
    // is scaled by.
    Runtime();
    ~Runtime() override;

    int run(Form& form) override;
    // run() without the event loop: builds the window from the design,
    // raises the form's load and shows the window.
    HWND open(Form& form);

    Picture load_picture(const std::string& file) override;

private:
    int show_box(const std::string& prompt, Buttons buttons) override;
    void show_error(const std::string& message) override;
    HWND window() const;

    std::unique_ptr<Window> window_;
};

}  // namespace forms::win32
