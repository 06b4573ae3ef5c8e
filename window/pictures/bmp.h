// The BMP files the game shows in its cells, read and decoded once for
// every backend, so that each program plays what the others play and
// refuses what they refuse, for the same reason.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace forms {

// More would take the memory or the time of the game; no cell needs more.
constexpr std::int64_t max_pixels = 16'000'000;

// A decoded picture, 0xAARRGGBB, top row first: a cell picture's every
// pixel opaque, the built-in art's with its own alpha (art.h).  What a
// file leaves out (the pixels an RLE file skips, a colour its palette
// lacks) is black.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// How much of a picture's top-left corner is wanted, at least 1 x 1: a
// cell shows no more, so a move costs the same whatever the size of the
// files.
struct CornerLimit {
    int width = std::numeric_limits<int>::max(), height = std::numeric_limits<int>::max();
};

// A file of a cell picture's size is read whole at once; of a larger one,
// what its headers may take and then only the corner's part of each row.
constexpr std::uint64_t whole_file_bytes = 64 << 10;

// A picture file as the decoder reads it: its size, known without reading
// it, and the bytes of any part of it, so that a large file is read only
// where its corner lies.
class PictureBytes {
public:
    virtual ~PictureBytes() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `into` from byte `at` on (at + into.size() <= size()), or says
    // why not in the words the player reads.
    virtual std::string read(std::uint64_t at, std::span<unsigned char> into) = 0;
};

// Decodes `file` into `raster`, no more of it than `corner`.  Returns "" or
// why it is no picture here, in the words the player reads; `raster` is
// then left as it was.  Every check is made on the whole file, shown or not.
std::string decode_bmp(PictureBytes& file, Raster& raster, CornerLimit corner = {});
// The same of bytes at hand.
std::string decode_bmp(std::span<const unsigned char> bytes, Raster& raster, CornerLimit corner = {});

}  // namespace forms
