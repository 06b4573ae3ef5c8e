// The two pictures at the limits a picture file may reach, each declaring
// 4000 x 4000 pixels: one uncompressed at 24 bits a pixel, 48 MB; one
// run-length coded in under 1 KB.  Made where they are needed, never kept.
#pragma once

#include "bmp_maker.h"

#include <cstdint>

namespace limits {

constexpr int side = 4000;

// The uncompressed one, bottom row first: pixel (x, y) from the top left
// is colour(x, y), a colour that differs along both directions.
std::uint32_t colour(int x, int y);
constexpr std::uint64_t header_bytes = 54;
constexpr std::uint64_t row_bytes = 3 * side;
constexpr std::uint64_t file_bytes = header_bytes + row_bytes * side;
// Byte `at` of its file, so that a test can read it without making it.
unsigned char byte_at(std::uint64_t at);
Bytes uncompressed();

// The run-length one: every row jumped over but the top 41, whose row y
// holds y % 7 + 1 red pixels, then blue far past any cell's edge.
Bytes run_length();
std::uint32_t run_colour(int x, int y);  // of the top 41 rows; the rest are black

}  // namespace limits
