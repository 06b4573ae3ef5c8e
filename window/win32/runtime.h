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
    explicit Runtime(const design::Design& design);
    ~Runtime() override;

    // The shared opening, handing back the window it showed.
    HWND open(Form& form);
    // The window once opened, else null.
    HWND window() const;

private:
    void build(Form& form) override;
    void show() override;
    int loop() override;
    int show_box(const std::string& prompt, Buttons buttons, bool fault) override;
    Picture picture_of(std::string file, Raster raster) override;

    std::unique_ptr<Window> window_;
};

}  // namespace forms::win32
