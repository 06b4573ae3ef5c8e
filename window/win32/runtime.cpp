#include "runtime.h"

#include "design.h"
#include "message_box.h"
#include "picture.h"
#include "window.h"

namespace forms::win32 {

Runtime::Runtime() { SetProcessDPIAware(); }

Runtime::~Runtime() = default;

HWND Runtime::open(Form& form)
{
    design::apply(form);
    window_ = std::make_unique<Window>(form, [this] { return ticks_held(); }, [this] { end(); });
    if (form.on_load)
        form.on_load();
    ShowWindow(window_->hwnd(), SW_SHOW);
    UpdateWindow(window_->hwnd());
    return window_->hwnd();
}

int Runtime::run(Form& form)
{
    open(form);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

HWND Runtime::window() const { return window_ ? window_->hwnd() : nullptr; }

int Runtime::show_box(const std::string& prompt, Buttons buttons) { return message_box(window(), prompt, buttons); }

Picture Runtime::load_picture(const std::string& file)
{
    std::string why;
    auto bitmap = read_bitmap(file, why);
    if (!bitmap)
        error(why);
    return bitmap;
}

void Runtime::show_error(const std::string& message) { error_box(window(), message); }

}  // namespace forms::win32
