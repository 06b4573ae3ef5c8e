#include "png.h"

#include "inflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace forms {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t be32(Bytes b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Each chunk's checksum over its type and data: a file spoilt on the way
// is told before its pixels are read.  Of its own, as the web tree has no
// zlib to ask.
std::uint32_t crc32(Bytes b)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : b)
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return ~c;
}

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 8 bits a channel, RGBA, deflate, the standard filters, no interlace.
constexpr std::array<unsigned char, 5> rgba8{8, 6, 0, 0, 0};

}  // namespace

std::optional<Raster> decode_png(Bytes file)
{
    if (file.size() < signature.size() || !std::equal(signature.begin(), signature.end(), file.begin()))
        return std::nullopt;
    Raster r;
    std::vector<unsigned char> stream;
    bool ended = false;
    for (std::size_t at = signature.size(); !ended;) {
        // Length, type, data, checksum: the data is counted so that no
        // length, however large, reads past the end.
        if (file.size() - at < 12 || be32(file, at) > file.size() - at - 12)
            return std::nullopt;
        const std::size_t length = be32(file, at);
        const Bytes typed = file.subspan(at + 4, 4 + length), data = typed.subspan(4);
        if (crc32(typed) != be32(file, at + 8 + length))
            return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        const bool first = at == signature.size();
        at += 12 + length;
        if (first != (type == "IHDR"))
            return std::nullopt;
        if (type == "IHDR") {
            if (length != 13 || !std::equal(rgba8.begin(), rgba8.end(), data.begin() + 8))
                return std::nullopt;
            const std::uint32_t w = be32(data, 0), h = be32(data, 4);
            if (w < 1 || h < 1 || w > max_art_side || h > max_art_side)
                return std::nullopt;
            r.width = int(w);
            r.height = int(h);
        } else if (type == "IDAT") {
            stream.insert(stream.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            return std::nullopt;  // a chunk that must be understood: none of the art's
        }
    }
    // Each row its filter's byte, then its pixels.
    const std::size_t row = 1 + 4 * std::size_t(r.width);
    std::vector<unsigned char> rows(row * r.height);
    if (!inflate(stream, rows))
        return std::nullopt;
    r.pixels.resize(std::size_t(r.width) * r.height);
    for (int y = 0; y < r.height; ++y) {
        const unsigned char* p = rows.data() + y * row;
        if (*p++ != 0)
            return std::nullopt;  // filtered: the art program never filters
        for (int x = 0; x < r.width; ++x, p += 4)
            r.pixels[std::size_t(y) * r.width + x] = std::uint32_t(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
    }
    return r;
}

}  // namespace forms
