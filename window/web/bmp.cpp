/*
 * Checks a BMP file's headers, colour table and pixel rows against its length, then writes each
 * pixel as red, green, blue and an opaque alpha. Each length check covers the reads that follow
 * it, so their order matters. The outputs count only when the result is empty: a palette index
 * past the table is found after they have been changed.
 */
#include "bmp.h"

#include <cstdlib>

namespace forms::web {
namespace {

const std::string not_bmp = "it is not a BMP picture";
const std::string cut_short = "the file is cut short";
const std::string too_large = "the picture is too large";
const std::string unreadable = "it is not a readable BMP picture";

std::uint32_t u16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

}  // namespace

// The uncompressed pictures that paint programs write: 1, 4, 8, 24 and 32
// bits a pixel, rows from the bottom or from the top.
std::string decode_bmp(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint8_t>& rgba)
{
    const std::size_t size = bytes.size();
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return not_bmp;
    if (size < 18)
        return cut_short;
    // The second header begins with its own length, which tells its layout: 12 for the one with
    // 16-bit sizes, 40 or more for the one with signed 32-bit sizes.
    const std::uint32_t header = u32(bytes, 14);
    const bool core = header == 12;
    if (!(core || header >= 40) || header > 124)
        return unreadable;
    if (size < 14 + header)
        return cut_short;

    std::int64_t w, h;
    std::uint32_t planes, bpp, compression = 0, used = 0;
    if (core) {
        w = u16(bytes, 18);
        h = u16(bytes, 20);
        planes = u16(bytes, 22);
        bpp = u16(bytes, 24);
    } else {
        w = std::int32_t(u32(bytes, 18));
        h = std::int32_t(u32(bytes, 22));
        planes = u16(bytes, 26);
        bpp = u16(bytes, 28);
        compression = u32(bytes, 30);
        used = u32(bytes, 46);
    }
    if (planes != 1 || w <= 0 || h == 0)
        return unreadable;
    // In 64 bits the product of two 32-bit sizes cannot overflow.
    if (w * std::llabs(h) > max_pixels)
        return too_large;
    // A 32-bit picture with its masks in the header is laid out as a plain one.
    if (!(compression == 0 || (compression == 3 && bpp == 32)) ||
        !(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32))
        return unreadable;

    const std::uint32_t most = bpp <= 8 ? 1u << bpp : 0;
    // A count of 0 stands for the full table, so 16 entries at 4 bits a pixel.
    const std::uint32_t colours = bpp > 8 ? 0 : used ? used : most;
    const std::size_t entry = core ? 3 : 4, table_at = 14 + header;
    if (colours > most)
        return unreadable;
    if (table_at + colours * entry > size)
        return cut_short;
    const std::size_t offset = u32(bytes, 10);
    if (offset < table_at)
        return unreadable;
    // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
    // 4 gives 12 bytes.
    const std::size_t stride = (std::size_t(w) * bpp + 31) / 32 * 4, rows = std::size_t(std::llabs(h));
    // The offset is compared first, or size - offset could wrap around.
    if (offset > size || stride * rows > size - offset)
        return cut_short;

    width = int(w);
    height = int(rows);
    rgba.assign(std::size_t(width) * height * 4, 255);
    for (std::size_t y = 0; y < rows; ++y) {
        // A positive height means the file starts with the bottom row, so output row 0 is file row
        // rows - 1.
        const unsigned char* row = &bytes[offset + stride * (h > 0 ? rows - 1 - y : y)];
        std::uint8_t* out = &rgba[y * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            const unsigned char* bgr;
            if (bpp <= 8) {
                // The leftmost pixel sits in the high bits: at 4 bits, pixel 1 is in byte 0 with a
                // shift of 8 - 4 - 4 = 0.
                const unsigned index = row[x * bpp / 8] >> (8 - bpp - x * bpp % 8) & (most - 1);
                if (index >= colours)
                    return unreadable;
                bgr = &bytes[table_at + index * entry];
            } else {
                bgr = &row[x * (bpp / 8)];
            }
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
        }
    }
    return {};
}

}  // namespace forms::web
