// The built-in art's PNG files (assets/draw/png_file.cpp writes them), read
// by stb_image: any PNG within the art's largest size, made 8-bit RGBA;
// bytes cut short or spoilt are no picture, or the picture stb_image
// makes of them, never a fault or a read past their end.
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
