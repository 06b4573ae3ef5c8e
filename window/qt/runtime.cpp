#include "runtime.h"

#include "design.h"
#include "look.h"
#include "message_box.h"
#include "picture.h"
#include "window.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace forms::qt {

Runtime::Runtime(std::string installed_pictures) : installed_pictures_(std::move(installed_pictures))
{
    install_look();
}

Runtime::~Runtime() = default;

QWidget& Runtime::open(Form& form)
{
    design::apply(form);
    window_ = std::make_unique<Window>(form, [this] { return boxes_open_ > 0; }, [this] { end(); });
    if (form.on_load)
        form.on_load();
    QWidget& w = window_->surface();
    w.show();
    return w;
}

int Runtime::run(Form& form)
{
    open(form);
    return QApplication::exec();
}

QWidget* Runtime::window() const { return window_ ? &window_->surface() : nullptr; }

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
    if (!bitmap) {
        // Started from a folder of its own, the player needs to know where
        // the pictures are.
        const QDir installed(QString::fromStdString(installed_pictures_));
        if (!installed_pictures_.empty() && installed.exists(QString::fromStdString(file)) &&
            installed.canonicalPath() != QDir::current().canonicalPath())
            why += "\nThe game's pictures are installed in " + installed_pictures_ +
                   ": start the game from its menu entry, or in that folder.";
        error(why);
    }
    return bitmap;
}

void Runtime::randomize() { generator_.reseed(clock_micros()); }

float Runtime::rnd() { return generator_.draw(); }

// At once: no destructor, no queued event, no further procedure runs.
void Runtime::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void Runtime::error(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(nullptr);
    ++boxes_open_;  // and it is never closed: the end follows
    error_box(window(), message);
    std::_Exit(1);
}

}  // namespace forms::qt
