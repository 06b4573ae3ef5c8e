// What the picture tests ask of the backend under test; each backend's
// tests supply it.
#pragma once

#include "forms.h"

#include <cstdint>
#include <memory>
#include <vector>

// A run time of the backend, whose load_picture is the one under test.
std::unique_ptr<forms::Runtime> make_runtime();

// A loaded picture as the backend will paint it: its size and its pixels,
// 0xAARRGGBB, top row first.
struct Shown {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};
Shown shown(const forms::Image& picture);

// Once the next message box is open, writes on standard error what it
// shows, as `box "TITLE", icon: TEXT` (", no icon" for none), and closes it
// as the player would.
void describe_and_close_next_box();
