#include "runtime.h"

#include "design.h"
#include "message_box.h"
#include "picture.h"
#include "window.h"

#include <cstdio>
#include <cstdlib>

namespace forms::win32 {

Runtime::Runtime() { SetProcessDPIAware(); }

Runtime::~Runtime() = default;

HWND Runtime::open(Form& form)
{
    design::apply(form);
    window_ = std::make_unique<Window>(form, [this] { return boxes_open_ > 0; }, [this] { end(); });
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

int Runtime::msgbox(const std::string& prompt, Buttons buttons)
{
    ++boxes_open_;
    int answer = message_box(window(), prompt, buttons);
    --boxes_open_;
    return answer;
}

Picture Runtime::load_picture(const std::string& file)
{
    std::string why;
    auto bitmap = read_bitmap(file, why);
    if (!bitmap)
        error(why);
    return bitmap;
}

void Runtime::randomize() { generator_.reseed(clock_micros()); }

float Runtime::rnd() { return generator_.draw(); }

// At once: no destructor, no queued message, no further procedure runs.
void Runtime::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void Runtime::error(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(nullptr);
    ++boxes_open_;
    error_box(window(), message);
    std::_Exit(1);
}

}  // namespace forms::win32
