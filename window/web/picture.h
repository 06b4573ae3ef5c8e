// The pictures the game loads at run time, as the page draws them.
#pragma once

#include "forms.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms::web {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, int width, int height, std::vector<std::uint32_t> rgba)
        : forms::Image(std::move(file)), width(width), height(height), rgba(std::move(rgba))
    {
    }
    const int width, height;
    // A pixel a word, top row first, its bytes in memory red, green, blue
    // and alpha, as the page's canvas takes them.
    const std::vector<std::uint32_t> rgba;
};

// Reads `file` from the working folder in the page's file system.  On
// failure returns null and puts into `error` the sentence for the player.
std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error);

}  // namespace forms::web
