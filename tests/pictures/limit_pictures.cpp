/*
 * Makes two BMP files of side x side pixels by patching the header of a 1 x 1 one. colour()
 * decides the 24-bit pixels, which byte_at() works out one byte at a time and uncompressed()
 * writes in one pass, taking its header from byte_at(). run_length() codes the other file, and
 * run_colour() must change with it.
 */
#include "limit_pictures.h"

namespace limits {
namespace {

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF;
constexpr int top_rows = 41;

}  // namespace

std::uint32_t colour(int x, int y) { return std::uint32_t(x * 5 & 0xFF) << 16 | std::uint32_t(y * 7 & 0xFF) << 8 | ((x + y) & 0xFF); }

unsigned char byte_at(std::uint64_t at)
{
    static const Bytes header = [] {
        Bytes h = make_bmp({40, 24}, 1, 1, 0, 0);
        h.resize(header_bytes);
        put32(h, 2, std::uint32_t(file_bytes));
        put32(h, 18, side);
        put32(h, 22, side);
        put32(h, 34, std::uint32_t(file_bytes - header_bytes));
        return h;
    }();
    if (at < header_bytes)
        return header[at];
    // A row of 12000 bytes is a multiple of 4, so it needs no padding. Byte 54 is pixel byte 0: x
    // 0, y 3999, blue.
    const std::uint64_t pixel = at - header_bytes;
    const int y = side - 1 - int(pixel / row_bytes), x = int(pixel % row_bytes / 3);
    return std::uint8_t(colour(x, y) >> (8 * (pixel % 3)));  // blue, green, red
}

Bytes uncompressed()
{
    Bytes b(file_bytes);
    for (std::uint64_t at = 0; at < header_bytes; ++at)
        b[at] = byte_at(at);
    unsigned char* out = b.data() + header_bytes;
    for (int row = 0; row < side; ++row)
        for (int x = 0; x < side; ++x) {
            const std::uint32_t c = colour(x, side - 1 - row);
            *out++ = std::uint8_t(c);
            *out++ = std::uint8_t(c >> 8);
            *out++ = std::uint8_t(c >> 16);
        }
    return b;
}

std::uint32_t run_colour(int x, int y)
{
    if (y >= top_rows)
        return 0;
    return x < y % 7 + 1 ? red : blue;
}

Bytes run_length()
{
    Bytes b = make_bmp({40, 8, rle8}, 1, 1, red, blue);
    b.resize(14 + 40 + 2 * 4);
    put32(b, 10, std::uint32_t(b.size()));
    put32(b, 18, side);
    put32(b, 22, side);
    put32(b, 46, 2);  // two colours: red, blue
    // Jumps up the rows below the top ones, at most 255 at a time.
    for (int left = side - top_rows; left > 0; left -= 255)
        b.insert(b.end(), {0, 2, 0, std::uint8_t(left < 255 ? left : 255)});
    // The 3959 rows skipped, in 15 jumps of 255 and one of 134, leave the decoder at y 40. Each
    // row is then its red, 510 blue and an end of line.
    for (int y = top_rows - 1; y >= 0; --y)
        b.insert(b.end(), {std::uint8_t(y % 7 + 1), 0, 255, 1, 255, 1, 0, 0});
    b.insert(b.end(), {0, 1});
    // The sizes are known only now: 456 bytes in all, 394 of them runs.
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 34, std::uint32_t(b.size() - 62));
    return b;
}

}  // namespace limits
