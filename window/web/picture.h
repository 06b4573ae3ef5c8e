// The pictures the game loads at run time: BMP files read from the game's
// working folder in the page's file system, anew on every load.
#pragma once

#include "forms.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms::web {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, int width, int height, std::vector<std::uint8_t> rgba)
        : forms::Image(std::move(file)), width(width), height(height), rgba(std::move(rgba))
    {
    }
    const int width, height;
    const std::vector<std::uint8_t> rgba;  // top row first
};

// Reads `file` from the working folder.  On failure returns null and puts
// into `error` why, for the player.
std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error);

}  // namespace forms::web
