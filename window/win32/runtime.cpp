#include "runtime.h"

#include "message_box.h"
#include "bitmap.h"
#include "ticker.h"
#include "window.h"

namespace forms::win32 {

Runtime::Runtime(const design::Design& design) : DesktopRuntime(design) {}

Runtime::~Runtime() = default;

HWND Runtime::open(Form& form)
{
    DesktopRuntime::open(form);
    return window_->hwnd();
}

void Runtime::build(Form& form)
{
    window_ = std::make_unique<Window>(form, *this, [this] { end(); });
}

void Runtime::show()
{
    ShowWindow(window_->hwnd(), SW_SHOW);
    UpdateWindow(window_->hwnd());
}

int Runtime::loop() { return run_messages(); }

HWND Runtime::window() const { return window_ ? window_->hwnd() : nullptr; }

int Runtime::show_box(const std::string& prompt, Buttons buttons, bool fault)
{
    return message_box(window(), design().title, prompt, buttons, fault);
}

Picture Runtime::picture_of(std::string file, Raster raster)
{
    return std::make_shared<const Dib>(std::move(file), std::move(raster));
}

}  // namespace forms::win32
