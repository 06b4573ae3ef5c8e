#include "png.h"

#include <climits>
#include <cstdint>
#include <memory>

// stb_image (libstb-dev), built here with the PNG reading alone, from
// memory: its own inflate, so that every tree reads the art alike with
// no zlib of its own.  A file larger than the art's largest is refused
// before its pixels are made.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS forms::max_art_side
#include <stb_image.h>

namespace forms {

std::optional<Raster> decode_png(std::span<const unsigned char> file)
{
    if (file.size() > std::size_t(INT_MAX))
        return std::nullopt;
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> rgba(
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &channels, 4), stbi_image_free);
    if (!rgba)
        return std::nullopt;
    Raster r{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    const unsigned char* p = rgba.get();
    for (std::uint32_t& pixel : r.pixels) {
        pixel = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        p += 4;
    }
    return r;
}

}  // namespace forms
