// Any bytes at all through the picture reading that every backend uses:
// either refused with a reason, or a whole picture within the limits with
// every pixel opaque; never a fault, a leak or a hang.
#include "bmp.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    forms::Raster raster;
    const bool refused = !forms::decode_bmp({data, size}, raster).empty();
    const std::int64_t pixels = std::int64_t(raster.width) * raster.height;
    const bool whole = raster.width > 0 && raster.height > 0 && pixels <= forms::max_pixels &&
                       raster.pixels.size() == std::size_t(pixels);
    if (refused == whole)
        std::abort();
    for (std::uint32_t p : raster.pixels)
        if (p >> 24 != 0xFF)
            std::abort();
    return 0;
}
