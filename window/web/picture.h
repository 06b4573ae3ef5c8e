// A picture the game loaded, as the page's canvas draws it.
#pragma once

#include "decoded.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms::web {

class PictureData : public forms::Decoded {
public:
    PictureData(std::string file, Raster raster);
    // A pixel a word, top row first, its bytes in memory red, green, blue
    // and alpha, as the canvas's image data holds them.
    const std::vector<std::uint32_t> rgba;
};

}  // namespace forms::web
