#include "png_file.h"

#include "deflate_matches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// PNG counts in big-endian, unlike the DIB parts.
void put32_be(Bytes& out, std::uint32_t v)
{
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

std::uint32_t crc32(Bytes::const_iterator first, Bytes::const_iterator last)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (; first != last; ++first) {
        c = table[(c ^ *first) & 0xff] ^ (c >> 8);
    }
    return c ^ 0xffffffffu;
}

std::uint32_t adler32(const Bytes& data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// The checksum covers the type and the data, not the length.
void put_chunk(Bytes& out, std::string_view type, const Bytes& data)
{
    put32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32_be(out, crc32(out.begin() + static_cast<std::ptrdiff_t>(start), out.end()));
}

// A zlib stream of stored blocks, each at most 65535 bytes.
Bytes zlib_stored(const Bytes& data)
{
    Bytes out{0x78, 0x01};  // deflate, 32K window; no preset dictionary
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(data.size() - at, 0xffff);
        const bool last = at + n == data.size();
        out.push_back(last ? 1 : 0);  // BFINAL, and block type 00: stored
        put16(out, static_cast<std::uint32_t>(n));
        put16(out, static_cast<std::uint32_t>(~n & 0xffff));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < data.size());
    put32_be(out, adler32(data));
    return out;
}

// A zlib stream of one block that codes repeated strings as matches.
Bytes zlib_matches(const Bytes& data)
{
    Bytes out{0x78, 0x01};
    const Bytes block = deflate_matches(data);
    out.insert(out.end(), block.begin(), block.end());
    put32_be(out, adler32(data));
    return out;
}

std::uint8_t channel(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Bytes png(const Canvas& picture, Bytes (*zlib)(const Bytes&))
{
    const int w = picture.width();
    const int h = picture.height();
    Bytes header;
    put32_be(header, w);
    put32_be(header, h);
    // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    Bytes pixels;
    for (int y = 0; y < h; ++y) {
        pixels.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) {
            const std::uint8_t alpha = channel(picture.opacity(x, y) * 255);
            // Clear pixels carry no colour, so the file depends on what shows only.
            const Rgb c = alpha ? picture.colour(x, y) : Rgb{};
            pixels.insert(pixels.end(), {channel(c.r), channel(c.g), channel(c.b), alpha});
        }
    }

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib(pixels));
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace

Bytes png_file(const Canvas& picture) { return png(picture, zlib_stored); }

Bytes packed_png_file(const Canvas& picture) { return png(picture, zlib_matches); }
