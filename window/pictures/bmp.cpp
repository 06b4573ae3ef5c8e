#include "bmp.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace forms {
namespace {

using Bytes = std::span<const unsigned char>;

const char* const not_bmp = "it is not a BMP picture";
const char* const cut_short = "the file is cut short";
const char* const too_large = "the picture is too large";
const char* const no_pixels = "the picture has no pixels";
const char* const unreadable = "it is not a readable BMP picture";

enum Compression : std::uint32_t { rgb = 0, rle8 = 1, rle4 = 2, bitfields = 3 };

constexpr std::uint32_t black = 0xFF000000;

std::uint32_t u16(Bytes b, std::size_t at) { return b[at] | std::uint32_t(b[at + 1]) << 8; }
std::uint32_t u32(Bytes b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

std::uint32_t opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return black | r << 16 | g << 8 | b; }

// One colour of a 16- or 32-bit pixel, scaled to 8 bits whatever its mask.
class Channel {
public:
    explicit Channel(std::uint32_t mask) : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), top_(mask >> shift_) {}
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t v = (pixel & mask_) >> shift_;
        // Eight bits, the commonest, need no scaling: three divisions a
        // pixel spared.
        if (top_ == 255)
            return v;
        // Rounded to the nearest, as a 5-bit 3 is 24.7 of 255: 25.
        return top_ ? std::uint32_t((std::uint64_t(v) * 255 + top_ / 2) / top_) : 0;
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t top_;
};

struct Header {
    std::int64_t width = 0, height = 0;  // a negative height: the top row comes first
    std::uint32_t bpp = 0, compression = rgb;
    std::uint32_t masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};  // red, green, blue; an alpha mask is not read
    std::size_t table_at = 0, entry = 4, colours = 0, offset = 0;
    bool runs() const { return compression == rle8 || compression == rle4; }
    std::uint64_t stride() const { return (std::uint64_t(width) * bpp + 31) / 32 * 4; }
};

// What the headers, the masks and the palette may take, read first of a
// file too large to be read whole.
constexpr std::size_t header_bytes = 14 + 124 + 12 + 256 * 4;

// Every field is checked against the bytes the file really has before
// anything is read by it: the `head` at hand, of a file of `size` bytes.
std::string read_header(Bytes b, std::uint64_t size, Header& h)
{
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M')
        return not_bmp;
    if (b.size() < 18)
        return cut_short;
    // The oldest header, 12 bytes long, has 16-bit sizes, no compression and
    // 3-byte colours; the later ones share the first 40 bytes.
    const std::uint32_t header_size = u32(b, 14);
    const bool core = header_size == 12;
    if (!(core || header_size == 40 || header_size == 52 || header_size == 56 || header_size == 108 ||
          header_size == 124))
        return unreadable;
    if (b.size() < 14 + header_size)
        return cut_short;
    std::uint32_t used = 0;
    if (core) {
        h.width = u16(b, 18);
        h.height = u16(b, 20);
        h.bpp = u16(b, 24);
        h.entry = 3;
    } else {
        h.width = std::int32_t(u32(b, 18));
        h.height = std::int32_t(u32(b, 22));
        h.bpp = u16(b, 28);
        h.compression = u32(b, 30);
        used = u32(b, 46);
    }
    if (h.width < 0)
        return unreadable;
    if (h.width == 0 || h.height == 0)
        return no_pixels;
    if (h.width * std::llabs(h.height) > max_pixels)
        return too_large;

    const std::uint32_t bpp = h.bpp;
    const bool fits = h.compression == rgb ? bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32
                      : h.compression == rle8      ? bpp == 8 && h.height > 0
                      : h.compression == rle4      ? bpp == 4 && h.height > 0
                      : h.compression == bitfields ? bpp == 16 || bpp == 32
                                                   : false;
    if (!fits || (core && bpp > 24))
        return unreadable;

    // The masks of a bit-field picture follow a 40-byte header and lie
    // inside the larger ones: at 54 either way.
    const bool masked = h.compression == bitfields;
    h.table_at = 14 + header_size + (masked && header_size == 40 ? 12 : 0);
    if (b.size() < h.table_at)
        return cut_short;
    if (masked)
        h.masks[0] = u32(b, 54), h.masks[1] = u32(b, 58), h.masks[2] = u32(b, 62);
    else if (bpp == 16)
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;

    const std::size_t most = bpp <= 8 ? std::size_t(1) << bpp : 0;
    h.colours = bpp > 8 ? 0 : used ? used : most;
    if (h.colours > most)
        return unreadable;
    // The pixels follow the headers, the masks and the colours, which are
    // then all in the head.
    h.offset = u32(b, 10);
    if (h.offset < h.table_at + h.colours * h.entry)
        return unreadable;
    if (h.offset > size)
        return cut_short;
    if (h.runs())
        return {};
    // Every row, though the last may lack its padding.
    const std::uint64_t bits = std::uint64_t(h.width) * bpp;
    if (std::uint64_t(std::llabs(h.height) - 1) * h.stride() + (bits + 7) / 8 > size - h.offset)
        return cut_short;
    return {};
}

class Palette {
public:
    Palette(Bytes b, const Header& h)
    {
        for (std::size_t i = 0; i < h.colours; ++i) {
            const unsigned char* c = &b[h.table_at + i * h.entry];
            colours_.push_back(opaque(c[2], c[1], c[0]));
        }
    }
    std::uint32_t operator[](std::uint32_t index) const { return index < colours_.size() ? colours_[index] : black; }

private:
    std::vector<std::uint32_t> colours_;
};

// One row of the corner, `width` pixels from `in` into `out`; chosen once
// for the picture, not at each pixel, since a move decodes ten corners.
using RowDecoder = void (*)(const unsigned char* in, std::uint32_t* out, std::size_t width, const Header& h,
                            const Palette& palette);

void row_24(const unsigned char* in, std::uint32_t* out, std::size_t width, const Header&, const Palette&)
{
    std::size_t x = 0;
    // Blue, green, red and the next pixel's first byte, read as one word:
    // the colour as it is kept, once the fourth byte is made opaque.  The
    // last pixel is read alone, since its row may end the file.
    if constexpr (std::endian::native == std::endian::little)
        for (; x + 1 < width; ++x, in += 3) {
            std::uint32_t word;
            std::memcpy(&word, in, sizeof word);
            out[x] = black | word;
        }
    for (; x < width; ++x, in += 3)
        out[x] = opaque(in[2], in[1], in[0]);
}

template <unsigned bpp>
void row_masked(const unsigned char* in, std::uint32_t* out, std::size_t width, const Header& h, const Palette&)
{
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    for (std::size_t x = 0; x < width; ++x, in += bpp / 8) {
        std::uint32_t p = in[0] | in[1] << 8;
        if constexpr (bpp == 32)
            p |= in[2] << 16 | std::uint32_t(in[3]) << 24;
        out[x] = opaque(red(p), green(p), blue(p));
    }
}

template <unsigned bpp>
void row_indexed(const unsigned char* in, std::uint32_t* out, std::size_t width, const Header&, const Palette& palette)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::size_t bit = x * bpp;
        out[x] = palette[in[bit / 8] >> (8 - bpp - bit % 8) & ((1u << bpp) - 1)];
    }
}

RowDecoder row_decoder(unsigned bpp)
{
    switch (bpp) {
    case 24: return row_24;
    case 16: return row_masked<16>;
    case 32: return row_masked<32>;
    case 8: return row_indexed<8>;
    case 4: return row_indexed<4>;
    default: return row_indexed<1>;
    }
}

// `b` holds the corner's rows, `stride` bytes apart, from the first the
// file stores.
void decode_rows(Bytes b, std::size_t stride, const Header& h, const Palette& palette, Raster& r)
{
    const RowDecoder decode = row_decoder(h.bpp);
    for (int row = 0; row < r.height; ++row)
        decode(b.data() + std::size_t(h.height < 0 ? row : r.height - 1 - row) * stride,
               &r.pixels[std::size_t(row) * r.width], std::size_t(r.width), h, palette);
}

// Runs of one colour, and literal stretches, from the start of `b`; a
// line's end, the picture's end and a jump leave the pixels they pass over
// black.  Every code is read, but only the pixels of the corner are kept.
std::string decode_runs(Bytes b, const Header& h, const Palette& palette, Raster& r)
{
    const bool four = h.compression == rle4;
    std::size_t at = 0;
    std::int64_t x = 0, y = 0;  // y counts the rows from the bottom, as the file does
    // `n` pixels from x on, the i-th of colour `index(i)`; those outside
    // the corner are passed over.
    auto put = [&](unsigned n, auto index) {
        const std::int64_t row = h.height - 1 - y;  // from the top
        const std::int64_t shown = row < r.height ? std::clamp<std::int64_t>(r.width - x, 0, n) : 0;
        std::uint32_t* out = shown ? &r.pixels[std::size_t(row) * r.width + std::size_t(x)] : nullptr;
        for (std::int64_t i = 0; i < shown; ++i)
            out[i] = palette[index(unsigned(i))];
        x += n;
    };
    while (y < h.height) {
        if (b.size() - at < 2)
            return cut_short;
        const unsigned n = b[at], code = b[at + 1];
        at += 2;
        if (n > 0) {
            put(n, [&](unsigned i) { return four ? (i % 2 ? code & 15 : code >> 4) : code; });
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            if (b.size() - at < 2)
                return cut_short;
            x += b[at];
            y += b[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = four ? (code + 1) / 2 : code;
            if (b.size() - at < bytes)
                return cut_short;
            const unsigned char* in = &b[at];
            put(code, [&](unsigned i) { return four ? (i % 2 ? in[i / 2] & 15u : unsigned(in[i / 2]) >> 4) : in[i]; });
            // Each stretch is padded to a whole 16-bit word.
            at += std::min(b.size() - at, bytes + bytes % 2);
        }
    }
    return {};
}

// Bytes at hand, read as a file.
class Held : public PictureBytes {
public:
    explicit Held(Bytes bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::string read(std::uint64_t at, std::span<unsigned char> into) override
    {
        std::copy_n(bytes_.begin() + std::ptrdiff_t(at), into.size(), into.begin());
        return {};
    }

private:
    Bytes bytes_;
};

}  // namespace

std::string decode_bmp(PictureBytes& file, Raster& raster, CornerLimit corner)
{
    const std::uint64_t size = file.size();
    std::vector<unsigned char> head(std::size_t(size <= whole_file_bytes ? size : header_bytes));
    if (std::string why = file.read(0, head); !why.empty())
        return why;
    Header h;
    if (std::string why = read_header(head, size, h); !why.empty())
        return why;
    const Palette palette(head, h);
    Raster r{int(std::min<std::int64_t>(h.width, corner.width)),
             int(std::min<std::int64_t>(std::llabs(h.height), corner.height)), {}};
    const std::size_t pixels = std::size_t(r.width) * r.height;

    const bool whole = head.size() == size;
    std::vector<unsigned char> held;
    if (h.runs()) {
        // What the runs pass over stays black.
        r.pixels.assign(pixels, black);
        // Its rows cannot be found without reading those before them.
        if (!whole) {
            held.resize(std::size_t(size - h.offset));
            if (std::string why = file.read(h.offset, held); !why.empty())
                return why;
        }
        if (std::string why = decode_runs(whole ? Bytes(head).subspan(h.offset) : Bytes(held), h, palette, r);
            !why.empty())
            return why;
    } else {
        // Every pixel is decoded over.
        r.pixels.resize(pixels);
        // The corner's rows are the file's last when its bottom row comes
        // first.
        const std::uint64_t from = h.offset + (h.height > 0 ? std::uint64_t(h.height - r.height) : 0) * h.stride();
        if (whole) {
            decode_rows(Bytes(head).subspan(std::size_t(from)), std::size_t(h.stride()), h, palette, r);
        } else {
            // Of each row only what the corner shows.
            const std::size_t row = (std::size_t(r.width) * h.bpp + 7) / 8;
            held.resize(row * std::size_t(r.height));
            for (std::size_t k = 0; k < std::size_t(r.height); ++k)
                if (std::string why = file.read(from + k * h.stride(), {held.data() + k * row, row}); !why.empty())
                    return why;
            decode_rows(held, row, h, palette, r);
        }
    }
    raster = std::move(r);
    return {};
}

std::string decode_bmp(Bytes bytes, Raster& raster, CornerLimit corner)
{
    Held file(bytes);
    return decode_bmp(file, raster, corner);
}

}  // namespace forms
