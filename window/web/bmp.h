// BMP files decoded into plain RGBA pixels, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms::web {

// More would take the memory or the time of the game; no cell needs more.
constexpr std::int64_t max_pixels = 16'000'000;

// Decodes the bytes of a BMP file into `width`, `height` and `rgba`.
// Returns "" or why they are no picture here, in the words the player reads.
std::string decode_bmp(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace forms::web
