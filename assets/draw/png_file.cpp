#include "png_file.h"


#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace {

// PNG counts in big-endian, unlike the DIB parts.
void put32_be(Bytes& out, std::uint32_t v)
{
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// The checksum covers the type and the data, not the length.
void put_chunk(Bytes& out, std::string_view type, const Bytes& data)
{
    put32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32_be(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A zlib stream at zlib's best, the same bytes at every build of the art.
Bytes deflated(const Bytes& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib cannot deflate the pixels");
    out.resize(size);
    return out;
}

std::uint8_t channel(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Bytes png(const Canvas& picture)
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
    put_chunk(out, "IDAT", deflated(pixels));
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace

Bytes png_file(const Canvas& picture) { return png(picture); }
