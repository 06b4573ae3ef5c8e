#include "bmp_maker.h"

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

struct Format {
    int header, bpp;
    std::uint32_t compression;
    bool top_down, core, masks;
};

Format format_of(Layout l)
{
    switch (l) {
    case Layout::rgb24: return {40, 24, BI_RGB, false, false, false};
    case Layout::rgb24_top_down: return {40, 24, BI_RGB, true, false, false};
    case Layout::rgb32: return {40, 32, BI_RGB, false, false, false};
    case Layout::bitfields32: return {40, 32, BI_BITFIELDS, false, false, true};
    case Layout::rgb16: return {40, 16, BI_RGB, false, false, false};
    case Layout::indexed8: return {40, 8, BI_RGB, false, false, false};
    case Layout::indexed4: return {40, 4, BI_RGB, false, false, false};
    case Layout::indexed1: return {40, 1, BI_RGB, false, false, false};
    case Layout::rle8: return {40, 8, BI_RLE8, false, false, false};
    case Layout::rle4: return {40, 4, BI_RLE4, false, false, false};
    case Layout::core24: return {12, 24, BI_RGB, false, true, false};
    case Layout::v5_rgb24: return {124, 24, BI_RGB, false, false, false};
    }
    return {};
}

// One row of pixels of colour `c` (palette index `index`), padded to 4 bytes.
Bytes row(const Format& f, int width, COLORREF c, int index)
{
    Bytes out;
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
        // Runs of at most 255 pixels, then the end of the line.
        for (int left = width; left > 0; left -= 255) {
            out.push_back(std::uint8_t(std::min(left, 255)));
            out.push_back(f.compression == BI_RLE8 ? std::uint8_t(index) : std::uint8_t(index << 4 | index));
        }
        out.push_back(0);
        out.push_back(0);
        return out;
    }
    unsigned bits = 0, nbits = 0;
    for (int x = 0; x < width; ++x) {
        switch (f.bpp) {
        case 32: out.insert(out.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0}); break;
        case 24: out.insert(out.end(), {GetBValue(c), GetGValue(c), GetRValue(c)}); break;
        case 16: {
            const unsigned v = (GetRValue(c) >> 3) << 10 | (GetGValue(c) >> 3) << 5 | GetBValue(c) >> 3;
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

Bytes make_bmp(Layout layout, int width, int height, COLORREF top, COLORREF rest)
{
    const Format f = format_of(layout);
    const bool indexed = f.bpp <= 8;
    const int entry = f.core ? 3 : 4;
    const std::size_t table = indexed ? std::size_t(1u << f.bpp) * entry : 0;
    const std::size_t offset = 14 + f.header + (f.masks ? 12 : 0) + table;

    Bytes pixels;
    for (int i = 0; i < height; ++i) {
        // Bottom-up unless top-down: the file's first row is the picture's last.
        const bool is_top = f.top_down ? i == 0 : i == height - 1;
        const Bytes r = row(f, width, is_top ? top : rest, is_top ? 0 : 1);
        pixels.insert(pixels.end(), r.begin(), r.end());
    }
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4)
        pixels.insert(pixels.end(), {0, 1});

    Bytes b(offset + pixels.size());
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, std::uint32_t(offset));
    put32(b, 14, std::uint32_t(f.header));
    if (f.core) {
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
    if (f.masks) {
        put32(b, 54, 0xFF0000);
        put32(b, 58, 0x00FF00);
        put32(b, 62, 0x0000FF);
    }
    if (indexed) {
        const std::size_t at = 14 + f.header;
        for (int i = 0; i < 2; ++i) {
            const COLORREF c = i == 0 ? top : rest;
            b[at + i * entry] = GetBValue(c);
            b[at + i * entry + 1] = GetGValue(c);
            b[at + i * entry + 2] = GetRValue(c);
        }
    }
    std::copy(pixels.begin(), pixels.end(), b.begin() + offset);
    return b;
}

void write_file(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
