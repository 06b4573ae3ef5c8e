// The built-in art's PNG files as the art program writes them (assets/draw/
// png_file.cpp): 8-bit RGBA, not interlaced, every row unfiltered.  That
// is all this reads: any other PNG, and bytes cut short or spoilt, are no
// picture, never a fault or a read past their end.
#pragma once

#include "bmp.h"

#include <optional>
#include <span>

namespace forms {

// The largest side a picture of the art may have: its largest, the
// start-up picture at four times its size, is 560 pixels wide.
constexpr int max_art_side = 1024;

// The picture as 0xAARRGGBB, top row first, or none.
std::optional<Raster> decode_png(std::span<const unsigned char> file);

}  // namespace forms
