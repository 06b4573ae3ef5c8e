// The BMP files the game shows in its cells, read and decoded once for
// every backend, so that each program plays what the others play and
// refuses what they refuse, for the same reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forms {

// More would take the memory or the time of the game; no cell needs more.
constexpr std::int64_t max_pixels = 16'000'000;

// A decoded picture: every pixel opaque (0xFFRRGGBB), top row first.  What
// a file leaves out (the pixels an RLE file skips, a colour its palette
// lacks) is black.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Decodes the bytes of a BMP file into `raster`.  Returns "" or why they
// are no picture here, in the words the player reads; `raster` is then left
// as it was.
std::string decode_bmp(std::span<const unsigned char> bytes, Raster& raster);

}  // namespace forms
