// The forms run time on Qt Widgets: the window, its event loop and the
// run-time services the game relies on.
#pragma once

#include "desktop_runtime.h"

#include <QWidget>

#include <memory>
#include <string>

namespace forms::qt {

class Window;

class Runtime : public DesktopRuntime {
public:
    // Needs the QApplication; installs the classic look for the program.
    // `installed_pictures`, where an install put the pictures, is named to
    // the player when a picture cannot be loaded from the working folder.
    explicit Runtime(const design::Design& design, std::string installed_pictures = {});
    ~Runtime() override;

    // The shared opening, handing back the window it showed.
    QWidget& open(Form& form);
    // The window once opened, else null.
    QWidget* window() const;

private:
    void build(Form& form) override;
    void show() override;
    int loop() override;
    int show_box(const std::string& prompt, Buttons buttons, bool fault) override;
    Picture picture_of(std::string file, Raster raster) override;
    std::string picture_hint(const std::string& file) const override;

    std::string installed_pictures_;
    std::unique_ptr<Window> window_;
};

}  // namespace forms::qt
