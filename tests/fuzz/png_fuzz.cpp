// Any bytes at all through the built-in art's PNG reading: either no
// picture, or one within the art's limits with every pixel there; never a
// fault, a read past the end, a leak or a hang.
#include "png.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto r = forms::decode_png({data, size});
    if (r && (r->width < 1 || r->height < 1 || r->width > forms::max_art_side || r->height > forms::max_art_side ||
              r->pixels.size() != std::size_t(r->width) * r->height))
        std::abort();
    return 0;
}
