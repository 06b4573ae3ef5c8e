// The forms run time on Qt Widgets: the window, its event loop and the
// run-time services the game relies on.
#pragma once

#include "forms.h"
#include "generator.h"

#include <QWidget>

#include <memory>
#include <string>

namespace forms::qt {

class Window;

class Runtime : public forms::Runtime {
public:
    // Needs the QApplication; installs the classic look for the program.
    // `installed_pictures`, where an install put the pictures, is named to
    // the player when a picture cannot be loaded from the working folder.
    explicit Runtime(std::string installed_pictures = {});
    ~Runtime() override;

    int run(Form& form) override;
    // run() without the event loop: builds the window from the design,
    // raises the form's load and shows the window.
    QWidget& open(Form& form);

    int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) override;
    Picture load_picture(const std::string& file) override;
    void randomize() override;
    float rnd() override;
    [[noreturn]] void end() override;
    [[noreturn]] void error(const std::string& message) override;

private:
    QWidget* window() const;

    std::unique_ptr<Window> window_;
    Generator generator_;
    // Message boxes open now.  The game's procedures are not written to be
    // entered again while one of them waits on a box, so ticks are dropped.
    int boxes_open_ = 0;
    std::string installed_pictures_;
};

}  // namespace forms::qt
