// Any bytes at all through the picture reading that every backend uses:
// either refused with a reason, or a whole picture within the limits with
// every pixel opaque; never a fault, a leak or a hang.  A cell's corner of
// the same bytes is refused alike, and is the whole picture cut down.
#include "bmp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Small enough that the corpus's pictures are cut in both directions.
constexpr forms::CornerLimit corner{5, 4};

bool is_corner_of(const forms::Raster& part, const forms::Raster& whole)
{
    if (part.width != std::min(whole.width, corner.width) || part.height != std::min(whole.height, corner.height))
        return false;
    for (int y = 0; y < part.height; ++y)
        if (!std::equal(part.pixels.begin() + y * part.width, part.pixels.begin() + (y + 1) * part.width,
                        whole.pixels.begin() + std::ptrdiff_t(y) * whole.width))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    forms::Raster raster;
    const std::string why = forms::decode_bmp({data, size}, raster);
    const bool refused = !why.empty();
    const std::int64_t pixels = std::int64_t(raster.width) * raster.height;
    const bool whole = raster.width > 0 && raster.height > 0 && pixels <= forms::max_pixels &&
                       raster.pixels.size() == std::size_t(pixels);
    if (refused == whole)
        std::abort();
    for (std::uint32_t p : raster.pixels)
        if (p >> 24 != 0xFF)
            std::abort();
    forms::Raster part;
    if (forms::decode_bmp({data, size}, part, corner) != why || (!refused && !is_corner_of(part, raster)))
        std::abort();
    return 0;
}
