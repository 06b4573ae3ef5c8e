/*
 * Builds BMP files byte by byte in memory, in many header sizes, depths and compressions, so that
 * a decoder's result can be compared with known colours. The public makers describe a picture as a
 * function from position to pixel; file_of encodes it row by row, then lays out header, masks,
 * palette and pixels around the result. Rows of run-length forms take their own path through
 * put_runs. patterned_colour uses the same formula as the patterned files, so it gives the colour
 * expected at a position without reading the file.
 */
#include "bmp_maker.h"

#include <algorithm>
#include <fstream>
#include <functional>

// Low byte first, as BMP files store numbers: 0x1234 becomes 34 12. Both bytes must already exist
// in the buffer, and higher bits of the value are dropped.
void put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

// A negative height passed as unsigned comes out in two's complement: -2 is written as FE FF FF
// FF.
void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

namespace {

unsigned red(std::uint32_t c) { return c >> 16 & 0xFF; }
unsigned green(std::uint32_t c) { return c >> 8 & 0xFF; }
unsigned blue(std::uint32_t c) { return c & 0xFF; }

// A pixel as a file holds it: its colour, or its index in the palette.
struct Pixel {
    // Depths of 16 bits and more use the colour; palette and run-length forms use the index, which
    // must fit the depth.
    std::uint32_t colour;
    int index;
};
using PixelAt = std::function<Pixel(int x)>;

void put_runs(Bytes& out, const BmpForm& f, int width, const PixelAt& at)
{
    const bool four = f.compression == rle4;
    // A 4-bit run byte names two colours that alternate, so the index goes into both halves: 3
    // becomes 0x33.
    auto code = [&](int x) { return four ? std::uint8_t(at(x).index << 4 | at(x).index) : std::uint8_t(at(x).index); };
    // A row of a single colour is written wholly as runs, 300 pixels as 255 and 45. Other rows
    // become literal stretches, so both encodings can be exercised.
    bool one_colour = true;
    for (int x = 1; x < width; ++x)
        one_colour = one_colour && at(x).index == at(0).index;
    for (int x = 0; x < width;) {
        const int left = width - x;
        // After a zero byte the counts 0, 1 and 2 mean end of line, end of picture and a jump. One
        // or two leftover pixels are therefore written as runs of one.
        if (one_colour || left < 3) {
            // Runs of at most 255 pixels; a stretch needs three.
            const int n = one_colour ? std::min(left, 255) : 1;
            out.insert(out.end(), {std::uint8_t(n), code(x)});
            x += n;
            continue;
        }
        // Stretches of pixels as they are, each padded to a 16-bit word.
        const int n = std::min(left, 254);
        // The limit of 254 is even, so a full 4-bit stretch ends on a whole byte. A mixed row of
        // 256 pixels gives a stretch of 254 and two runs of one.
        out.insert(out.end(), {0, std::uint8_t(n)});
        const std::size_t from = out.size();
        for (int i = 0; i < n; ++i) {
            const auto index = std::uint8_t(at(x + i).index);
            if (!four)
                out.push_back(index);
            else if (i % 2 == 0)
                out.push_back(std::uint8_t(index << 4));
            else
                out.back() |= index;
        }
        // Counted from the stretch's first data byte: five 4-bit pixels take three bytes and get
        // one more.
        if ((out.size() - from) % 2)
            out.push_back(0);
        x += n;
    }
    out.insert(out.end(), {0, 0});  // the end of the line
}

// One row of pixels, padded to 4 bytes.
Bytes row(const BmpForm& f, int width, const PixelAt& at)
{
    Bytes out;
    // Run-length rows end with their own marker and must not get the 4-byte padding below, which a
    // decoder would read as codes.
    if (f.compression == rle8 || f.compression == rle4) {
        put_runs(out, f, width, at);
        return out;
    }
    unsigned bits = 0, nbits = 0;
    for (int x = 0; x < width; ++x) {
        const auto [c, index] = at(x);
        switch (f.bpp) {
        // The fourth byte stays 0, even in a file that declares an alpha mask.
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
            // The leftmost pixel ends in the highest bits: 4-bit indices 1 and 2 make 0x12. The
            // count meets 8 exactly because the depths used here divide it.
            bits = bits << f.bpp | unsigned(index);
            nbits += f.bpp;
            if (nbits == 8) {
                out.push_back(std::uint8_t(bits));
                bits = nbits = 0;
            }
        }
    }
    // A part-filled last byte is moved up to its high end: the 1-bit pixels 1, 0, 1 give 0xA0.
    if (nbits)
        out.push_back(std::uint8_t(bits << (8 - nbits)));
    while (out.size() % 4)
        out.push_back(0);
    return out;
}

// The file of a picture whose pixel (x, y), from the top left, `at` gives,
// with `palette` as its colours.
Bytes file_of(const BmpForm& f, int width, int height, const std::function<Pixel(int x, int y)>& at,
              const std::vector<std::uint32_t>& palette)
{
    // The 12-byte header is the old form, with 16-bit sizes and palette entries of three bytes
    // instead of four.
    const bool core = f.header == 12, indexed = f.bpp <= 8;
    const bool masks = f.compression == bitfields;
    const int entry = core ? 3 : 4;
    // Room for every index of the depth, even when the palette passed in is shorter; the palette
    // must not be longer. An 8-bit file takes 1024 bytes here, or 768 with the 12-byte header.
    const std::size_t table = indexed ? std::size_t(1u << f.bpp) * entry : 0;
    // With the 40-byte header the masks follow it; the later ones hold them.
    const std::size_t offset = 14 + f.header + (masks && f.header == 40 ? 12 : 0) + table;

    Bytes pixels;
    for (int i = 0; i < height; ++i) {
        // Bottom-up unless top-down: the file's first row is the picture's last.
        const int y = f.top_down ? i : height - 1 - i;
        const Bytes r = row(f, width, [&](int x) { return at(x, y); });
        pixels.insert(pixels.end(), r.begin(), r.end());
    }
    // The end of the picture, written once after the last row's end of line.
    if (f.compression == rle8 || f.compression == rle4)
        pixels.insert(pixels.end(), {0, 1});

    // Starts as zeros, so fields not set below, such as the resolution and the number of colours
    // used, stay 0; for the latter that means a full palette.
    Bytes b(offset + pixels.size());
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, std::uint32_t(offset));
    put32(b, 14, std::uint32_t(f.header));
    // This header has no sign for a top-down picture, so that order needs one of the longer
    // headers.
    if (core) {
        put16(b, 18, width);
        put16(b, 20, height);
        put16(b, 22, 1);
        put16(b, 24, f.bpp);
    } else {
        put32(b, 18, std::uint32_t(width));
        // A negative height tells the reader that the first row stored is the top one.
        put32(b, 22, std::uint32_t(f.top_down ? -height : height));
        put16(b, 26, 1);
        put16(b, 28, f.bpp);
        put32(b, 30, f.compression);
        put32(b, 34, std::uint32_t(pixels.size()));
    }
    // Byte 54 comes right after a 40-byte header and is also where the longer headers keep their
    // masks, so the same writes serve both. The 16-bit masks match the 5-6-5 packing in row().
    if (masks) {
        const bool wide = f.bpp == 32;
        put32(b, 54, wide ? 0xFF0000 : 0xF800);
        put32(b, 58, wide ? 0x00FF00 : 0x07E0);
        put32(b, 62, wide ? 0x0000FF : 0x001F);
        // Byte 66 belongs to the longer headers. After a 40-byte header the pixels start there,
        // and the copy at the end writes over it.
        if (f.alpha)
            put32(b, 66, 0xFF000000);
    }
    if (indexed) {
        const std::size_t at = 14 + f.header;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            b[at + i * entry] = std::uint8_t(blue(palette[i]));
            b[at + i * entry + 1] = std::uint8_t(green(palette[i]));
            b[at + i * entry + 2] = std::uint8_t(red(palette[i]));
        }
    }
    std::copy(pixels.begin(), pixels.end(), b.begin() + std::ptrdiff_t(offset));
    return b;
}

// The pattern's pixel number, counted along rows a cell wide: within a
// cell's corner every index of a 256-colour palette comes up.
int pattern_number(int x, int y) { return x + 41 * y; }

// Index 3 gives 0x8003FC. Indices from 0 to 255 all give different colours, and the fixed red
// keeps them from being black.
std::uint32_t palette_colour(int index) { return 0x800000 | std::uint32_t(index) << 8 | std::uint32_t(255 - index); }

}  // namespace

Bytes make_bmp(const BmpForm& f, int width, int height, std::uint32_t top, std::uint32_t rest)
{
    // Each row has one colour, so run-length forms of this picture contain runs only. Two indices
    // are enough for a 1-bit file.
    return file_of(f, width, height, [&](int, int y) { return y == 0 ? Pixel{top, 0} : Pixel{rest, 1}; }, {top, rest});
}

std::uint32_t patterned_colour(const BmpForm& f, int x, int y)
{
    const int n = pattern_number(x, y);
    // At 4 bits, x 5 and y 1 give number 46, index 14 and the colour 0x800EF1.
    if (f.bpp <= 8)
        return palette_colour(n % (1 << f.bpp));
    if (f.bpp == 16) {
        // Each channel full or none, which 5 and 6 bits hold exactly; never black.
        const int k = n % 7 + 1;
        // Number 9 gives 3, so green and blue are full: 0x00FFFF.
        return (k & 4 ? 0xFF0000u : 0) | (k & 2 ? 0x00FF00u : 0) | (k & 1 ? 0x0000FFu : 0);
    }
    // An odd factor: numbers apart give colours apart.
    return std::uint32_t(n) * 0x9E3779 & 0xFFFFFF;
}

Bytes patterned_bmp(const BmpForm& f, int width, int height)
{
    std::vector<std::uint32_t> palette;
    if (f.bpp <= 8)
        for (int i = 0; i < 1 << f.bpp; ++i)
            palette.push_back(palette_colour(i));
    // Without a palette the index is not used, and a divisor of 1 simply makes it 0.
    const int colours = f.bpp <= 8 ? 1 << f.bpp : 1;
    return file_of(f, width, height,
                   [&](int x, int y) { return Pixel{patterned_colour(f, x, y), pattern_number(x, y) % colours}; },
                   palette);
}

Bytes patterned_past(const BmpForm& f, std::uint64_t bytes)
{
    constexpr int rows = 64;
    // Rounding down and adding one makes the uncompressed pixel data exceed the size asked for:
    // 1,000,000 bytes at 24 bits give a width of 5209 and, with padding, 1,000,192 bytes.
    return patterned_bmp(f, int(bytes * 8 / (std::uint64_t(f.bpp) * rows)) + 1, rows);
}

const std::vector<NamedForm>& every_kind()
{
    // Built at the first call and kept for the whole run, so references to it stay valid. The
    // values are positional, which is why the top-down entries must name their compression.
    static const std::vector<NamedForm> kinds{
        {"info_1", {40, 1}},
        {"info_4", {40, 4}},
        {"info_4_top_down", {40, 4, rgb, true}},
        {"info_8", {40, 8}},
        {"core_8", {12, 8}},
        {"h124_8", {124, 8}},
        {"info_16", {40, 16}},
        {"bitfields_16", {40, 16, bitfields}},
        {"core_24", {12, 24}},
        {"info_24", {40, 24}},
        {"info_24_top_down", {40, 24, rgb, true}},
        {"info_32", {40, 32}},
        {"bitfields_32", {40, 32, bitfields}},
        {"rle8", {40, 8, rle8}},
        {"rle4", {40, 4, rle4}},
    };
    return kinds;
}

void write_file(const std::string& name, const Bytes& bytes)
{
    // Binary mode keeps a byte of 0x0A from being turned into two on Windows, and an existing file
    // is replaced.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
