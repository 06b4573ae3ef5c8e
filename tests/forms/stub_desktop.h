// A run time with the shared core and no toolkit: its window is the
// binding alone, its boxes answer at once and say what they showed.
#pragma once

#include "binding.h"
#include "desktop_runtime.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

class StubDesktop : public forms::DesktopRuntime {
public:
    explicit StubDesktop(forms::Binding::Maker make = nullptr)
        : DesktopRuntime(forms::design::form1()), make_(std::move(make))
    {
    }
    // Runs while a box is open.
    std::function<void()> while_open;
    std::vector<std::string> seen;  // "build", "show", "box <prompt>"

private:
    void build(forms::Form& form) override
    {
        seen.push_back("build");
        if (make_)
            binding_.emplace(form, design(), make_);
    }
    void show() override { seen.push_back("show"); }
    int loop() override { return 0; }
    int show_box(const std::string& prompt, forms::Buttons, bool fault) override
    {
        if (fault) {
            std::fprintf(stderr, "box: %s\n", prompt.c_str());
            return forms::answer_ok;
        }
        seen.push_back("box " + prompt);
        if (while_open)
            while_open();
        return forms::answer_ok;
    }

    forms::Picture picture_of(std::string file, forms::Raster) override
    {
        return std::make_shared<forms::Image>(std::move(file));
    }

    forms::Binding::Maker make_;
    std::optional<forms::Binding> binding_;
};
