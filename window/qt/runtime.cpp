/*
 * Fills in the Qt side of DesktopRuntime: the base class drives the opening and calls the
 * overrides here for the window, the event loop, message boxes and pictures. window_ is empty
 * until build() runs, and open() relies on it being set by the time the shared opening returns.
 */
#include "runtime.h"

#include "look.h"
#include "message_box.h"
#include "picture.h"
#include "window.h"

#include <QApplication>
#include <QDir>

namespace forms::qt {

Runtime::Runtime(const design::Design& design, std::string installed_pictures)
    : DesktopRuntime(design), installed_pictures_(std::move(installed_pictures))
{
    install_look(design);
}

Runtime::~Runtime() = default;

QWidget& Runtime::open(Form& form)
{
    DesktopRuntime::open(form);
    return window_->surface();
}

void Runtime::build(Form& form)
{
    window_ = std::make_unique<Window>(form, *this, [this] { end(); });
}

void Runtime::show() { window_->surface().show(); }

int Runtime::loop() { return QApplication::exec(); }

QWidget* Runtime::window() const { return window_ ? &window_->surface() : nullptr; }

int Runtime::show_box(const std::string& prompt, Buttons buttons, bool fault)
{
    // Before the window is built the parent is null, and the box stands on its own.
    return message_box(window(), design().title, prompt, buttons, fault);
}

Picture Runtime::picture_of(std::string file, Raster raster)
{
    return std::make_shared<const PictureImage>(std::move(file), std::move(raster));
}

// Asked to play the pictures of a folder of the player's, the player needs
// to know where the game's own are.
std::string Runtime::picture_hint(const std::string& file) const
{
    // The hint is given only if the installed folder has this very file and is not already the
    // working folder. Canonical paths see through symbolic links.
    const QDir installed(QString::fromStdString(installed_pictures_));
    if (installed_pictures_.empty() || !installed.exists(QString::fromStdString(file)) ||
        installed.canonicalPath() == QDir::current().canonicalPath())
        return {};
    return "\nThe game's pictures are installed in " + installed_pictures_ +
           ": the game plays them when started without --pictures.";
}

}  // namespace forms::qt
