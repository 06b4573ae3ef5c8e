#include "base_runtime.h"

#include "decoded.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

// A picture pixel is a pixel of the design: the largest picture box, in
// pixels at 96 dpi, is all of a picture that the window can show.
CornerLimit shown_by(const design::Design& d)
{
    CornerLimit c{1, 1};
    for (const design::Control& control : d.controls)
        if (control.kind == Kind::picture_box)
            c = {std::max(c.width, design::pixels(control.width)), std::max(c.height, design::pixels(control.height))};
    return c;
}

}  // namespace

BaseRuntime::BaseRuntime(const design::Design& design)
    : design_(design), loads_(shown_by(design), [](std::string file, Raster raster) -> Picture {
          return std::make_shared<const Decoded>(std::move(file), std::move(raster));
      })
{
}

BaseRuntime::~BaseRuntime() = default;

int BaseRuntime::run(Form& form)
{
    open(form);
    return loop();
}

void BaseRuntime::open(Form& form)
{
    design::apply(form, design_);
    window_.emplace(*this, *this);
    window_->build(form);
    if (form.on_load)
        form.on_load();
    show();
    window_->activated();
}

// A Yes/No box answers Yes to Enter and No to Escape; an OK box OK to both.
int BaseRuntime::box(const std::string& prompt, Buttons buttons, bool fault)
{
    const bool ask = buttons == Buttons::yes_no;
    return show_box({design_.title, prompt, buttons, fault, ask ? answer_yes : answer_ok, ask ? answer_no : answer_ok});
}

int BaseRuntime::msgbox(const std::string& prompt, Buttons buttons)
{
    timers_.box_opened();
    if (window_)
        window_->box_opened();
    const int answer = box(prompt, buttons, false);
    if (window_)
        window_->box_closed();
    timers_.box_closed();
    return answer;
}

Picture BaseRuntime::load_picture(const std::string& file)
{
    std::string why;
    Picture picture = loads_.load(file, why);
    if (!picture)
        error(why + (hint_ ? hint_(file) : ""));
    return picture;
}

void BaseRuntime::randomize() { generator_.reseed(clock_micros()); }

float BaseRuntime::rnd() { return generator_.draw(); }

// At once: no destructor, no queued event, no further procedure runs.
void BaseRuntime::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void BaseRuntime::error(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(nullptr);
    timers_.box_opened();  // and it is never closed: the end follows
    box(message, Buttons::ok, true);
    std::_Exit(1);
}

}  // namespace forms
