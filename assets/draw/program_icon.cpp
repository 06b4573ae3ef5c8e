#include "program_icon.h"

#include <algorithm>
#include <cmath>

#include "icon_directory.h"
#include "pictures.h"

namespace {

// Small icons for lists and title bars at 96 to 240 dpi, larger ones for
// the desktop and the tiles; the largest first by custom.
constexpr int sizes[] = {256, 64, 48, 40, 32, 24, 20, 16};

std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Colour rows with their alpha, then the mask a shell without alpha uses.
Bytes image(const Canvas& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    const int mask_row = row_bytes(w, 1);
    Bytes out;
    // The height counts the colour plane and the mask stacked together.
    put_info_header(out, w, h * 2, 32, (w * 4 + mask_row) * h);
    Bytes mask;
    for (int y = h - 1; y >= 0; --y) {
        mask.resize(mask.size() + mask_row, 0);
        const std::size_t m0 = mask.size() - mask_row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t alpha = channel(picture.opacity(x, y) * 255);
            // Clear pixels carry no colour, so the file depends on what shows only.
            const Rgb c = alpha ? picture.colour(x, y) : Rgb{};
            out.insert(out.end(), {channel(c.b), channel(c.g), channel(c.r), alpha});
            if (!alpha) {
                mask[m0 + x / 8] |= 0x80 >> (x % 8);
            }
        }
    }
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

}  // namespace

Bytes program_icon_file()
{
    std::vector<IconImage> images;
    for (int size : sizes) {
        images.push_back({size, image(globe_icon(size))});
    }
    return icon_file(images, 0, 32);
}
