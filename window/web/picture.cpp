#include "picture.h"

namespace forms::web {
namespace {

// 0xFFRRGGBB to the bytes red, green, blue, opaque: the page's memory is
// little-endian.
std::vector<std::uint32_t> rgba_of(const std::vector<std::uint32_t>& decoded)
{
    std::vector<std::uint32_t> pixels = decoded;
    for (std::uint32_t& p : pixels)
        p = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    return pixels;
}

}  // namespace

PictureData::PictureData(std::string file, Raster raster)
    : forms::Decoded(std::move(file), std::move(raster)), rgba(rgba_of(this->raster.pixels))
{
}

}  // namespace forms::web
