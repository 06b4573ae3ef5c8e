#include "bmp_maker.h"

#include <algorithm>
#include <fstream>

void put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

namespace {

unsigned red(std::uint32_t c) { return c >> 16 & 0xFF; }
unsigned green(std::uint32_t c) { return c >> 8 & 0xFF; }
unsigned blue(std::uint32_t c) { return c & 0xFF; }

// One row of pixels of colour `c` (palette index `index`), padded to 4 bytes.
Bytes row(const BmpForm& f, int width, std::uint32_t c, int index)
{
    Bytes out;
    if (f.compression == rle8 || f.compression == rle4) {
        // Runs of at most 255 pixels, then the end of the line.
        for (int left = width; left > 0; left -= 255) {
            out.push_back(std::uint8_t(std::min(left, 255)));
            out.push_back(f.compression == rle8 ? std::uint8_t(index) : std::uint8_t(index << 4 | index));
        }
        out.push_back(0);
        out.push_back(0);
        return out;
    }
    unsigned bits = 0, nbits = 0;
    for (int x = 0; x < width; ++x) {
        switch (f.bpp) {
        case 32: out.insert(out.end(), {std::uint8_t(blue(c)), std::uint8_t(green(c)), std::uint8_t(red(c)), 0}); break;
        case 24: out.insert(out.end(), {std::uint8_t(blue(c)), std::uint8_t(green(c)), std::uint8_t(red(c))}); break;
        case 16: {
            // 5-6-5 with bit fields, 5-5-5 without.
            const unsigned v = f.compression == bitfields ? (red(c) >> 3) << 11 | (green(c) >> 2) << 5 | blue(c) >> 3
                                                          : (red(c) >> 3) << 10 | (green(c) >> 3) << 5 | blue(c) >> 3;
            out.insert(out.end(), {std::uint8_t(v & 0xFF), std::uint8_t(v >> 8)});
            break;
        }
        default:
            bits = bits << f.bpp | unsigned(index);
            nbits += f.bpp;
            if (nbits == 8) {
                out.push_back(std::uint8_t(bits));
                bits = nbits = 0;
            }
        }
    }
    if (nbits)
        out.push_back(std::uint8_t(bits << (8 - nbits)));
    while (out.size() % 4)
        out.push_back(0);
    return out;
}

}  // namespace

Bytes make_bmp(const BmpForm& f, int width, int height, std::uint32_t top, std::uint32_t rest)
{
    const bool core = f.header == 12, indexed = f.bpp <= 8;
    const bool masks = f.compression == bitfields;
    const int entry = core ? 3 : 4;
    const std::size_t table = indexed ? std::size_t(1u << f.bpp) * entry : 0;
    // With the 40-byte header the masks follow it; the later ones hold them.
    const std::size_t offset = 14 + f.header + (masks && f.header == 40 ? 12 : 0) + table;

    Bytes pixels;
    for (int i = 0; i < height; ++i) {
        // Bottom-up unless top-down: the file's first row is the picture's last.
        const bool is_top = f.top_down ? i == 0 : i == height - 1;
        const Bytes r = row(f, width, is_top ? top : rest, is_top ? 0 : 1);
        pixels.insert(pixels.end(), r.begin(), r.end());
    }
    if (f.compression == rle8 || f.compression == rle4)
        pixels.insert(pixels.end(), {0, 1});

    Bytes b(offset + pixels.size());
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, std::uint32_t(offset));
    put32(b, 14, std::uint32_t(f.header));
    if (core) {
        put16(b, 18, width);
        put16(b, 20, height);
        put16(b, 22, 1);
        put16(b, 24, f.bpp);
    } else {
        put32(b, 18, std::uint32_t(width));
        put32(b, 22, std::uint32_t(f.top_down ? -height : height));
        put16(b, 26, 1);
        put16(b, 28, f.bpp);
        put32(b, 30, f.compression);
        put32(b, 34, std::uint32_t(pixels.size()));
    }
    if (masks) {
        const bool wide = f.bpp == 32;
        put32(b, 54, wide ? 0xFF0000 : 0xF800);
        put32(b, 58, wide ? 0x00FF00 : 0x07E0);
        put32(b, 62, wide ? 0x0000FF : 0x001F);
        if (f.alpha)
            put32(b, 66, 0xFF000000);
    }
    if (indexed) {
        const std::size_t at = 14 + f.header;
        for (int i = 0; i < 2; ++i) {
            const std::uint32_t c = i == 0 ? top : rest;
            b[at + i * entry] = std::uint8_t(blue(c));
            b[at + i * entry + 1] = std::uint8_t(green(c));
            b[at + i * entry + 2] = std::uint8_t(red(c));
        }
    }
    std::copy(pixels.begin(), pixels.end(), b.begin() + std::ptrdiff_t(offset));
    return b;
}

void write_file(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
