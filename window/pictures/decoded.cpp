/*
 * Compares two pictures by identity first, then by their decoded size and pixels.
 */
#include "decoded.h"

namespace forms {

bool same_pixels(const Picture& a, const Picture& b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return !a && !b;
    auto* x = dynamic_cast<const Decoded*>(a.get());
    auto* y = dynamic_cast<const Decoded*>(b.get());
    // Rasters of 2 by 3 and 3 by 2 can hold equal pixels, so the size is compared too.
    return x && y && x->raster.width == y->raster.width && x->raster.height == y->raster.height &&
           x->raster.pixels == y->raster.pixels;
}

}  // namespace forms
