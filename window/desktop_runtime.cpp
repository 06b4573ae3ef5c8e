#include "desktop_runtime.h"

#include "timer_rule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

// A picture pixel is a pixel of the design: the largest picture box, in
// pixels at 96 dpi, is all of a picture that the window can show.
Corner shown_by(const design::Design& d)
{
    Corner c{1, 1};
    for (const design::Control& control : d.controls)
        if (control.kind == Kind::picture_box)
            c = {std::max(c.width, design::pixels(control.width)), std::max(c.height, design::pixels(control.height))};
    return c;
}

}  // namespace

DesktopRuntime::DesktopRuntime(const design::Design& design)
    : design_(design), loads_(shown_by(design), [this](std::string file, Raster raster) {
          return picture_of(std::move(file), std::move(raster));
      })
{
}

int DesktopRuntime::run(Form& form)
{
    open(form);
    return loop();
}

void DesktopRuntime::open(Form& form)
{
    design::apply(form, design_);
    build(form);
    if (form.on_load)
        form.on_load();
    show();
}

int DesktopRuntime::msgbox(const std::string& prompt, Buttons buttons)
{
    ++boxes_open_;
    int answer = show_box(prompt, buttons, false);
    if (--boxes_open_ == 0)
        for (TimerPeer* timer : timers_)
            timer->boxes_closed();
    return answer;
}

Picture DesktopRuntime::load_picture(const std::string& file)
{
    std::string why;
    Picture picture = loads_.load(file, why);
    if (!picture)
        error(why + picture_hint(file));
    return picture;
}

void DesktopRuntime::randomize() { generator_.reseed(clock_micros()); }

float DesktopRuntime::rnd() { return generator_.draw(); }

// At once: no destructor, no queued event, no further procedure runs.
void DesktopRuntime::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void DesktopRuntime::error(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(nullptr);
    ++boxes_open_;  // and it is never closed: the end follows
    show_box(message, Buttons::ok, true);
    std::_Exit(1);
}

}  // namespace forms
